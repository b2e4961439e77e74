#ifndef QUORVEL_HELPFILEWRITER_H
#define QUORVEL_HELPFILEWRITER_H

#include <cstdio>

#include "help/HelpPrinter.h"

class HelpNode;

// Writes a help document back as a help resource file, five resources per
// node, and as a header that defines each section's identifier as its id.
// Nodes are written in pre-order with a stack of their own, so a document of
// any depth is written.
class HelpFileWriter {
public:
    // What write and save answer for a document whose help file would be
    // larger than a help file that is read: it would not open again.
    static constexpr int TOO_BIG = HelpPrinter::PAST_LIMIT;

    // top's subtree as a help resource file and as an identifier header; 0,
    // the errno value of the first failing write, or TOO_BIG.
    static int write(HelpNode *top, FILE *file);
    static int writeHeader(HelpNode *top, FILE *file);
    // The same as files at path, written whole or not at all: 0 or what
    // write answers, the old file then left as it was.
    static int save(HelpNode *top, const char *path);
    static int saveHeader(HelpNode *top, const char *path);

    // With buffer null, length becomes a size that holds the escaped value
    // and its NUL; otherwise the escaped value is written into buffer.
    static void getResourceText(const char *value, char *buffer, unsigned long &length);

private:
    static void writeOwn(HelpPrinter &out, HelpNode *node);
    static void writeValue(HelpPrinter &out, HelpNode *node, const char *resource, const char *value);
};

#endif
