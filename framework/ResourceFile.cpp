/*
 * Reads a size-limited regular file and hands its text, with line ends turned into LF, to the X
 * resource parser.
 */
#include "framework/ResourceFile.h"

#include "framework/core/RegularFile.h"

XrmDatabase ResourceFile::read(const char *path, int *err)
{
    std::string text;
    int e = RegularFile::read(path, text, LIMIT);
    if (err)
        *err = e;
    return e ? nullptr : parse(text);
}

XrmDatabase ResourceFile::parse(const std::string &text)
{
    std::string lines;
    lines.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); i++) {
        // A lone CR becomes LF and the CR of CR LF is dropped: "a\r\nb\rc" gives "a\nb\nc".
        if (text[i] != '\r')
            lines += text[i];
        else if (i + 1 == text.size() || text[i + 1] != '\n')
            lines += '\n';
    }
    if (lines.empty() || lines.back() != '\n')
        lines += '\n';
    XrmInitialize();
    return XrmGetStringDatabase(lines.c_str());
}
