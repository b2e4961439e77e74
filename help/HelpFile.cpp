#include "help/HelpFile.h"

#include <string>

#include "framework/ResourceFile.h"
#include "framework/core/RegularFile.h"

XrmDatabase HelpFile::read(const char *path, long &nulAt)
{
    nulAt = -1;
    // Opened as every file the program reads: a FIFO or a device is refused.
    std::string text;
    if (RegularFile::read(path, text, ResourceFile::LIMIT) != 0)
        return nullptr;
    size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        nulAt = (long)nul;
        return nullptr;
    }
    return ResourceFile::parse(text);
}
