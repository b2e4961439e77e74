#ifndef QUORVEL_CSOURCETEXT_H
#define QUORVEL_CSOURCETEXT_H

#include <string>

// Source-code forms of resource texts, so that generated code compiles and
// means what the value means.

// text as a C string literal, quotes included: quote, backslash, the second
// of two question marks (no trigraph) and the control characters are
// escaped, and every byte outside printable ASCII is written as a
// three-digit octal escape (a digit that follows cannot join it).
std::string cStringLiteral(const char *text);

// A text of lines as C string literals, one a line, each indented by four
// blanks and holding its line's break; "" (quotes included) for an empty
// text. Generated sources hold resource texts this way, a line of the text
// a line of the source.
std::string cStringLiteralLines(const std::string &text);

// The C identifier of a file's compiled-in data: its base name with every
// character that cannot stand there turned into "_" (icons/Logo.xpm gives
// Logo_xpm).
std::string cIdentifierOfFile(const char *path);

#endif
