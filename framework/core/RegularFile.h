#ifndef QUORVEL_REGULARFILE_H
#define QUORVEL_REGULARFILE_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <sys/types.h>

// The one way the program opens a file to read it: only a regular file is
// read, and opening it never waits. A FIFO would hold the open until some
// writer comes and a device may never end, either of which freezes the
// whole program, so both are refused.
class RegularFile {
public:
    // path opened for reading, or null with err set: the errno value of the
    // failing call, EISDIR for a folder, EINVAL for anything else that is
    // not a regular file. size, when given, receives the file's size.
    static FILE *open(const char *path, int &err, off_t *size = nullptr);

    // The whole content of path into text (replaced). Answers 0 or an errno
    // value as open does, EFBIG for a file of more than limit bytes, or the
    // errno value of a failing read; text is then left empty.
    static int read(const char *path, std::string &text, std::size_t limit);
};

#endif
