#ifndef QUORVEL_AUTOSAVEFOLDER_H
#define QUORVEL_AUTOSAVEFOLDER_H

#include <cstddef>

// The private folder that the autosave child saves the project into. Others
// may share the temporary folder, so only a folder that is the user's alone
// is written into.
class AutosaveFolder {
public:
    // "<TMPDIR>/qvl-<low 16 bits of the user id>" into name (size bytes),
    // "/tmp" standing for an unset or empty TMPDIR. False when it does not
    // fit.
    static bool name(char *name, size_t size);

    // Appends to path (size bytes) the folder of one project inside the
    // user's: "/<base name>-<16 hex digits>", the base name of projectFile
    // (cut to 64 bytes) and a 64-bit FNV-1a hash of projectFile, which must
    // be absolute. Projects of one base name in different folders, or
    // running at the same time, so never share files. False, path left
    // alone, when it does not fit.
    static bool addProjectFolder(char *path, size_t size, const char *projectFile);

    // Finds the folder to use, starting from the name in path (size bytes):
    // an entry that is not a real folder (a file, a symbolic link) owned by
    // the user and writable by nobody else is passed over by appending "a"
    // to the name; a name that does not exist is created as a folder with
    // mode 0700. True with path naming the folder; false, with one line on
    // standard error, when a query or the creation fails or the name grows
    // beyond size.
    static bool prepare(char *path, size_t size);

private:
    // Whether the entry at path is a folder for the user alone; errno is
    // set when the entry cannot be queried.
    static bool isPrivateFolder(const char *path, bool &exists);
};

#endif
