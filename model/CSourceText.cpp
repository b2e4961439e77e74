/*
 * Turns raw text into C source: escaped string literals, one literal per line of a text, and
 * identifiers from file names. The loops read bytes as unsigned so that bytes above 0x7e compare
 * as large values.
 */
#include "model/CSourceText.h"

#include <cstdio>
#include <cstring>

namespace {

bool identifierChar(unsigned char c, bool first)
{
    if (c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    return !first && c >= '0' && c <= '9';
}

const char *simpleEscape(unsigned char c)
{
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    default: return nullptr;
    }
}

}  // namespace

std::string cStringLiteral(const char *text)
{
    std::string literal = "\"";
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++) {
        if (const char *escape = simpleEscape(*p)) {
            literal += escape;
        } else if (*p == '?' && literal.back() == '?') {
            literal += "\\?";  // "??x" would be a trigraph to a strict compiler
        } else if (*p < 0x20 || *p > 0x7e) {
            char octal[5];
            // Always three digits, so a digit that follows in the text cannot extend the escape:
            // the byte 0xe9 gives \351.
            std::snprintf(octal, sizeof octal, "\\%03o", *p);
            literal += octal;
        } else {
            literal += static_cast<char>(*p);
        }
    }
    return literal + "\"";
}

std::string cStringLiteralLines(const std::string &text)
{
    std::string out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // end lies past the newline, so "ab\ncd" gives the pieces "ab\n" and "cd", each its own
        // literal on its own source line.
        end = end == std::string::npos ? text.size() : end + 1;
        if (!out.empty())
            out += "\n";
        out += "    " + cStringLiteral(text.substr(start, end - start).c_str());
        start = end;
    }
    return out.empty() ? "    \"\"" : out;
}

std::string cIdentifierOfFile(const char *path)
{
    const char *slash = std::strrchr(path, '/');
    const char *base = slash ? slash + 1 : path;
    std::string identifier;
    for (const char *p = base; *p; p++)
        identifier += identifierChar(*p, identifier.empty()) ? *p : '_';
    return identifier;
}
