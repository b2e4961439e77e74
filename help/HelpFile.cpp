#include "help/HelpFile.h"

#include <cstdio>
#include <string>

XrmDatabase HelpFile::read(const char *path, long &nulAt)
{
    nulAt = -1;
    FILE *file = fopen(path, "rb");
    if (!file)
        return nullptr;
    std::string text;
    char buffer[8192];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    bool failed = ferror(file);
    fclose(file);
    if (failed)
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
