#ifndef QUORVEL_HELPFILE_H
#define QUORVEL_HELPFILE_H

#include <X11/Xresource.h>

// Reading a help file into a resource database.
class HelpFile {
public:
    // The resources of the help file at path, a CR LF or a lone CR line end
    // read as a newline (a file written on another system keeps its
    // continued values);
    // null when there is no regular file of a sane size to read. A file holding a NUL byte, where
    // the resource reader would silently stop, is not taken: null, and nulAt
    // is the byte's offset (otherwise -1).
    static XrmDatabase read(const char *path, long &nulAt);
};

#endif
