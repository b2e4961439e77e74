#ifndef QUORVEL_YSCANNER_H
#define QUORVEL_YSCANNER_H

#include <cstddef>

// Scanner of the design files over a text held whole in memory. It looks at
// each byte a bounded number of times, so scanning is linear in the size of
// the text whatever its tokens: a token is never scanned again, and once a
// string is found to have no end, every later double quote is known to have
// none either.
//
// Tokens: the sixteen keywords, "{", "}", strings and names; the text of a
// string (quotes dropped, backslash-quote read as a quote) or of a name is
// kept in yreader::buffer. Comments ("!" to the end of the line), blanks,
// tabs and newlines give nothing; every other byte outside a string, and the
// quote of a string that does not end, is copied to standard output.
class YScanner {
public:
    // text holds size bytes (NUL bytes included) and must outlive the scanner.
    YScanner(const char *text, size_t size);

    // The next token as the parser numbers it; 0 at the end of the text.
    int next();
    // The line (from 1) on which the last token returned starts; at the
    // end of the text, the last line.
    unsigned line() const;

private:
    int word();
    // A string starting at the quote at pos; false when it does not end.
    bool string();
    void skipComment();

    const char *begin;
    const char *pos;
    const char *end;
    const char *tokenStart;
    // No string opened at or after this point ends (null: none seen so far).
    const char *unterminatedFrom = nullptr;
};

#endif
