#ifndef QUORVEL_RESOURCEFILE_H
#define QUORVEL_RESOURCEFILE_H

#include <string>

#include <X11/Xresource.h>

// X resource texts the program reads (the settings file, a project's help
// file, its own resource lines): every one reaches the resource parser
// through parse. Files are opened as RegularFile opens every file, so that
// a FIFO or a device in their place is not read.
class ResourceFile {
public:
    // The most a resource file may hold; a larger one is not read.
    static const unsigned long LIMIT = 64ul << 20;

    // The resources of the file at path, or null when it is missing, not a
    // regular file, larger than LIMIT or unreadable; err, when given, then
    // receives RegularFile::read's errno value (EFBIG for a larger file).
    static XrmDatabase read(const char *path, int *err = nullptr);
    // The resources of text, whose lines may end with LF, CR LF or CR
    // alone. The parser is given LF line ends only and a last line that
    // ends: a line ended by CR alone crashes it in a UTF-8 locale, and a
    // backslash before CR LF continues a value only once the CR is gone.
    static XrmDatabase parse(const std::string &text);
};

#endif
