/*
 * Derives the names of a help file's identifier header and of its exports from the help file's own
 * name.
 */
#include "help/HelpFileNames.h"

#include <cstring>

bool helpHeaderName(const char *file, char *header, size_t size)
{
    std::string name = file;
    size_t slash = name.rfind('/');
    for (size_t i = slash == std::string::npos ? 0 : slash + 1; i < name.size(); i++)
        if (name[i] == '.')
            name[i] = '_';
    name += ".h";
    if (name.size() >= size)
        return false;
    memcpy(header, name.c_str(), name.size() + 1);
    return true;
}

std::string exportFileName(const char *name, HelpExport::Format format)
{
    static const char *const suffixes[] = {".txt", ".tex", ".html"};
    std::string result = name;
    // A slash after the last dot means the last component has no dot: "doc/help.hlp" in latex
    // gives "doc/help.tex", while "a.b/help" stays as it is.
    size_t dot = result.find_last_of("./");
    if (dot == std::string::npos || result[dot] != '.')
        return result;
    return result.substr(0, dot) + suffixes[format];
}
