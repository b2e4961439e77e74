/*
 * Keeps one process-wide folder path in a function-local string; setDataFolder copies into it and
 * getDataFile joins file names onto it.
 */
#include "model/DataFolder.h"

namespace {

std::string &folder()
{
    static std::string path;
    return path;
}

}  // namespace

void setDataFolder(const char *path)
{
    folder() = path ? path : "";
}

const char *getDataFolder()
{
    return folder().c_str();
}

std::string getDataFile(const char *name)
{
    std::string path = folder();
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path + name;
}
