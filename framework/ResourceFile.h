#ifndef QUORVEL_RESOURCEFILE_H
#define QUORVEL_RESOURCEFILE_H

#include <X11/Xresource.h>

// X resource files the program reads (the settings file, a project's help
// file): as XrmGetFileDatabase reads them, but opened as RegularFile opens
// every file, so that a FIFO or a device in their place is not read.
class ResourceFile {
public:
    // The most a resource file may hold; a larger one is not read.
    static const unsigned long LIMIT = 64ul << 20;

    // The resources of the file at path, or null when it is missing, not a
    // regular file, larger than LIMIT or unreadable.
    static XrmDatabase read(const char *path);
};

#endif
