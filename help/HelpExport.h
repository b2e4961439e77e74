#ifndef QUORVEL_HELPEXPORT_H
#define QUORVEL_HELPEXPORT_H

#include <cstdio>
#include <string>

class HelpNode;
class HelpPrinter;

// Writes the titles and texts of a help document (no links, identifiers or
// ids) for reading or printing outside the program: plain text with
// numbered, underlined headings; HTML with one heading per section; a LaTeX
// document with a title page, a table of contents and sections by depth.
// Nodes are written in pre-order with a stack of its own, so a document of
// any depth exports.
class HelpExport {
public:
    enum Format { plainText, latex, html };

    HelpExport(FILE *file, Format format) : file(file), format(format) {}

    // Writes top and its subtree. parentNumber is the section number of
    // top's parent (null or empty: top is numbered by its index alone, or
    // not at all when it has no parent), used by plain text and HTML; depth
    // is top's depth, used by LaTeX, where depth 0 writes the document's
    // frame around the tree. Answers 0 or the errno value of the first
    // failing write.
    int write(HelpNode *top, const char *parentNumber, int depth);

    // The document from root written to path in the format, whole or not at
    // all: 0 or the errno value of the failure, an old file then unchanged.
    static int save(HelpNode *root, Format format, const char *path);

    // A title or text as it goes into each format before wrapping: HTML
    // with &, < and > as character references and each newline as a line
    // break tag; LaTeX with its special characters escaped and newlines
    // made into paragraph commands. The result is from malloc.
    static char *htmlText(const char *text);
    static char *latexText(const char *text);

private:
    void node(HelpPrinter &out, HelpNode *node, const std::string &number, int depth);
    void plainTextNode(HelpPrinter &out, HelpNode *node, const std::string &number);
    void htmlNode(HelpPrinter &out, HelpNode *node, const std::string &number);
    void latexNode(HelpPrinter &out, HelpNode *node, int depth);
    void wrapped(HelpPrinter &out, char *text);

    FILE *file;
    Format format;
};

#endif
