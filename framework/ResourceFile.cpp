#include "framework/ResourceFile.h"

#include <string>

#include "framework/core/RegularFile.h"

XrmDatabase ResourceFile::read(const char *path)
{
    std::string text;
    if (RegularFile::read(path, text, LIMIT) != 0)
        return nullptr;
    return XrmGetStringDatabase(text.c_str());
}
