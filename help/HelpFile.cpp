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
    // A backslash before CR LF continues a value only once the CR is gone.
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            lines += text[i];
    XrmInitialize();
    return XrmGetStringDatabase(lines.c_str());
}
