#ifndef QUORVEL_HEADERINFO_H
#define QUORVEL_HEADERINFO_H

#include <string>

#include "codegen/Ltmpl.h"

// A toolkit header that the interface's code includes (key HEADER); the
// text is borrowed from the class catalogue.
class HeaderInfo {
public:
    explicit HeaderInfo(const char *header) : header(header) {}

    void fillout(Ltmpl &t) const;
    const char *getHeader() const { return header; }

private:
    const char *header;
};

// A pixmap file compiled into the interface's code: keys HEADER (the file
// as designed), INDEX (its place among the interface's pixmaps, from 0) and
// ARRAY (the name of the array the file declares). The text is copied.
class LocalHeaderInfo {
public:
    LocalHeaderInfo(const char *header, unsigned index) : header(header), index(std::to_string(index)) {}

    void fillout(Ltmpl &t) const;
    const char *getHeader() const { return header.c_str(); }
    const std::string &getIndex() const { return index; }
    // The array's name, read from the file before the code is made.
    void setArray(const std::string &name) { array = name; }

private:
    std::string header;
    std::string index;
    std::string array;
};

#endif
