/*
 * Joins a folder and a file name into a path.
 */
#include "codegen/ListExpansion.h"

#include <cstring>

std::string joinPath(const char *folder, const char *name)
{
    std::string path(folder);
    // An empty folder gives the name alone.
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + name;
}
