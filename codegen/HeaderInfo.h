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

// A pixmap file compiled into the interface's code (key HEADER); the text
// is copied.
class LocalHeaderInfo {
public:
    explicit LocalHeaderInfo(const char *header) : header(header) {}

    void fillout(Ltmpl &t) const;
    const char *getHeader() const { return header.c_str(); }

private:
    std::string header;
};

#endif
