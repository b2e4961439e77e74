#include "model/LprojectPaths.h"

#include <cstring>
#include <string>

#include "framework/core/FileNames.h"

namespace LprojectPaths {

namespace {

bool store(char *dest, std::size_t size, const std::string &text)
{
    if (text.size() + 1 > size)
        return false;
    std::memcpy(dest, text.c_str(), text.size() + 1);
    return true;
}

std::string folderOf(const char *path)
{
    const char *slash = path ? std::strrchr(path, '/') : nullptr;
    return slash ? std::string(path, slash + 1 - path) : std::string();
}

std::string baseOf(const char *path)
{
    std::string base = path ? path : "";
    size_t slash = base.rfind('/');
    // A '/' in the first character stays, as getBasename has it.
    if (slash != std::string::npos && slash > 0)
        base.erase(0, slash + 1);
    return base;
}

// Stores name with "." and suffix added unless it ends in them; false,
// dest untouched, when that does not fit in size characters.
bool storeWithSuffix(char *dest, std::size_t size, const std::string &name, const char *suffix)
{
    std::string held(size, '\0');
    if (!store(&held[0], size, name))
        return false;
    withSuffix(&held[0], size, suffix);
    std::string result = held.c_str();
    std::string ending = std::string(".") + suffix;
    if (result.size() < ending.size() || result.compare(result.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    return store(dest, size, result);
}

// The file of a project's part named name saved to path: null: in the
// folder of projectFile; empty: in the current folder; ending with '/': in
// that folder; otherwise path itself.
std::string besideProject(const char *path, const char *projectFile, const char *name)
{
    if (!path)
        return folderOf(projectFile) + name;
    if (!*path)
        return name;
    if (path[std::strlen(path) - 1] == '/')
        return std::string(path) + name;
    return path;
}

// path made absolute with cwd; as it stands when cwd is unknown.
std::string absolute(const char *path, const char *cwd)
{
    if (path[0] == '/' || !cwd || !*cwd)
        return path;
    std::string out = cwd;
    if (out.back() != '/')
        out += '/';
    return out + path;
}

// The file an entry of the project file projectFile names: an absolute
// entry as it stands, else the entry in the project's folder.
bool fromEntry(char *dest, std::size_t size, const char *entry, const char *projectFile)
{
    if (entry[0] == '/')
        return store(dest, size, entry);
    return store(dest, size, folderOf(projectFile) + entry);
}

}  // namespace

bool join(char *dest, std::size_t size, const char *folder, const char *name)
{
    return store(dest, size, std::string(folder ? folder : "") + (name ? name : ""));
}

bool projectTarget(char *dest, std::size_t size, const char *path, const char *filename)
{
    if (!path || !*path)
        return store(dest, size, filename ? filename : "");
    std::string target;
    if (path[std::strlen(path) - 1] == '/')
        target = std::string(path) + baseOf(filename);
    else
        target = path;
    return storeWithSuffix(dest, size, target, "prj");
}

bool interfaceTarget(char *dest, std::size_t size, const char *path, const char *projectFile,
                     const char *name)
{
    return storeWithSuffix(dest, size, besideProject(path, projectFile, name), "i");
}

bool paletteTarget(char *dest, std::size_t size, const char *path, const char *projectFile,
                   const char *name)
{
    bool whole = name && name[0] == '/' && (!path || !*path || path[std::strlen(path) - 1] == '/');
    return storeWithSuffix(dest, size, whole ? name : besideProject(path, projectFile, name), "pal");
}

bool paletteSource(char *dest, std::size_t size, const char *entry, const char *projectFile)
{
    return fromEntry(dest, size, entry, projectFile);
}

bool interfaceSource(char *dest, std::size_t size, const char *entry, const char *projectFile)
{
    return store(dest, size, folderOf(projectFile) + baseOf(entry));
}

bool helpFileFromEntry(char *dest, std::size_t size, const char *entry, const char *projectFile)
{
    return fromEntry(dest, size, entry, projectFile);
}

bool helpFileEntry(char *dest, std::size_t size, const char *helpFile, const char *folder, const char *cwd)
{
    std::string file = absolute(helpFile, cwd);
    std::string inside = absolute(folder ? folder : "", cwd);
    if (file.compare(0, inside.size(), inside) == 0 && file.size() > inside.size())
        return store(dest, size, file.substr(inside.size()));
    return store(dest, size, file);
}

bool programFilename(char *dest, std::size_t size, const char *filename)
{
    std::string name = baseOf(filename);
    for (char &c : name)
        if (std::strchr(" $():", c))
            c = '_';
    return store(dest, size, name);
}

}  // namespace LprojectPaths
