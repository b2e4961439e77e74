/*
 * Builds and checks autosave folder names. name gives the per-user folder under the temporary
 * folder, addProjectFolder appends one project's part, and prepare turns a name into a usable
 * folder. The order LApp::saveToAutosaveFolder uses is name once, then prepare, addProjectFolder
 * and prepare again, so both levels are checked.
 */
#include "application/AutosaveFolder.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool AutosaveFolder::name(char *name, size_t size)
{
    const char *tmp = getenv("TMPDIR");
    if (!tmp || !*tmp)
        tmp = "/tmp";
    int length = snprintf(name, size, "%s/qvl-%d", tmp, (int)(getuid() & 0xffff));
    // snprintf returns the length it would have written, so a value of size or more means the name
    // was cut.
    return length >= 0 && (size_t)length < size;
}

bool AutosaveFolder::addProjectFolder(char *path, size_t size, const char *projectFile)
{
    uint64_t hash = 14695981039346656037ULL;
    for (const char *p = projectFile; *p; p++)
        hash = (hash ^ (unsigned char)*p) * 1099511628211ULL;
    const char *slash = strrchr(projectFile, '/');
    const char *base = slash ? slash + 1 : projectFile;
    size_t length = strlen(path);
    int added = snprintf(path + length, size - length, "/%.64s-%016" PRIx64, base, hash);
    // On truncation the partial suffix is cut back off, leaving path as it was before the call.
    if (added < 0 || (size_t)added >= size - length) {
        path[length] = '\0';
        return false;
    }
    return true;
}

bool AutosaveFolder::isPrivateFolder(const char *path, bool &exists)
{
    struct stat status;
    // lstat does not follow a symbolic link, so a link, even one to a folder, fails S_ISDIR and is
    // passed over.
    exists = lstat(path, &status) == 0;
    return exists && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
           !(status.st_mode & (S_IWGRP | S_IWOTH));
}

bool AutosaveFolder::prepare(char *path, size_t size)
{
    // Each pass queries the name again, so a folder that mkdir just made is still checked by
    // isPrivateFolder before it is used.
    for (;;) {
        bool exists = false;
        if (isPrivateFolder(path, exists))
            return true;
        if (exists) {
            size_t length = strlen(path);
            if (length + 2 > size) {
                fprintf(stderr, "Error: no autosave folder: '%s' cannot be used.\n", path);
                return false;
            }
            // Example: "/tmp/qvl-1000", owned by another user, becomes "/tmp/qvl-1000a", then
            // "/tmp/qvl-1000aa", until a name is private or missing.
            path[length] = 'a';
            path[length + 1] = '\0';
            continue;
        }
        // exists is false only when lstat failed, so errno here is the one that lstat left.
        if (errno != ENOENT) {
            perror("lstat");
            return false;
        }
        // Another process may make the name between the query and here:
        // then it is queried again.
        if (mkdir(path, 0700) != 0 && errno != EEXIST) {
            perror("mkdir");
            return false;
        }
    }
}
