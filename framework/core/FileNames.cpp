#include "framework/core/FileNames.h"

#include <cstdio>
#include <cstring>

namespace {

// Index of the suffix dot of name, or 0 when the name has none: the search
// runs from the last character back to the second and stops at a '/'.
std::size_t suffixDot(const char *name)
{
    for (std::size_t i = std::strlen(name); i-- > 1;) {
        if (name[i] == '/')
            return 0;
        if (name[i] == '.')
            return i;
    }
    return 0;
}

// Writes "." and suffix at name + at when that fits in size with the NUL.
bool appendSuffix(char *name, std::size_t at, unsigned long size, const char *suffix)
{
    std::size_t length = std::strlen(suffix);
    if (at + length + 2 > size)
        return false;
    name[at] = '.';
    std::memcpy(name + at + 1, suffix, length + 1);
    return true;
}

}  // namespace

void withSuffix(char *name, unsigned long size, const char *suffix)
{
    if (!name || !suffix)
        return;
    std::size_t dot = suffixDot(name);
    if (dot && std::strcmp(name + dot + 1, suffix) == 0)
        return;
    appendSuffix(name, std::strlen(name), size, suffix);
}

void changeSuffix(char *name, unsigned long size, const char *suffix)
{
    if (!name || !suffix)
        return;
    std::size_t dot = suffixDot(name);
    // Cut only together with the new suffix: a name cut but not extended
    // would name yet another file.
    appendSuffix(name, dot ? dot : std::strlen(name), size, suffix);
}

void withoutSuffix(char *name)
{
    if (!name)
        return;
    if (std::size_t dot = suffixDot(name))
        name[dot] = '\0';
}

void getBasename(char *path)
{
    if (!path)
        return;
    for (std::size_t i = std::strlen(path); i-- > 1;) {
        if (path[i] == '/') {
            std::memmove(path, path + i + 1, std::strlen(path + i + 1) + 1);
            return;
        }
    }
}

void getPath(const char *path, char *dest, unsigned long size)
{
    if (!path || !dest)
        return;
    const char *slash = std::strrchr(path, '/');
    std::size_t length = slash ? slash + 1 - path : 0;
    if (length + 1 > size) {
        std::fputs("Warning: getPath()\n", stderr);
        return;
    }
    std::memcpy(dest, path, length);
    dest[length] = '\0';
}
