/*
 * Turns a design file held in memory into the token numbers the parser reads, and hands the text
 * of names and strings to the reader state. next dispatches on each byte to word, string or
 * skipComment, which move pos forward. tokenStart marks where the last token began, so that line
 * can count the newlines before it.
 */
#include "designfile/YScanner.h"

#include <cstdio>
#include <cstring>

#include "YParser.h"
#include "designfile/YReaderState.h"

namespace {

struct Keyword {
    const char *word;
    size_t length;
    int token;
};

// The length comes from the array size at compile time, so no strlen runs while scanning.
template <size_t N>
constexpr Keyword keyword(const char (&word)[N], int token)
{
    return {word, N - 1, token};
}

const Keyword keywords[] = {
    keyword("WIDGET", WIDGET),       keyword("NAME", NAME),         keyword("CLASS", CLASS),
    keyword("INTERFACE", INTERFACE), keyword("MODULE", MODULE),     keyword("METHOD", METHOD),
    keyword("STARTUP", STARTUP),     keyword("LANG", LANG),         keyword("PALETTE", PALETTE),
    keyword("QUICKHELP", QUICKHELP), keyword("MANAGED", MANAGED),   keyword("VIEWDATA", VIEWDATA),
    keyword("HELPFILE", HELPFILE),   keyword("HELPID", HELPID),     keyword("SOURCEDIR", SOURCEDIR),
};

// The one keyword that is not a run of letters.
const char paletteInfo[] = "PALETTE_INFO";

// ASCII letters only, whatever the locale: digits and '_' end a word.
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

YScanner::YScanner(const char *text, size_t size) : begin(text), pos(text), end(text + size), tokenStart(text) {}

unsigned YScanner::line() const
{
    unsigned n = 1;
    for (const char *c = begin; (c = static_cast<const char *>(memchr(c, '\n', tokenStart - c))); c++)
        n++;
    return n;
}

int YScanner::next()
{
    while (pos < end) {
        char c = *pos;
        // Set before each byte, so once blanks and comments are skipped it points at the token's
        // first byte.
        tokenStart = pos;
        if (isLetter(c))
            return word();
        if (c == '"' && string())
            return STRING;
        switch (c) {
        case '{':
            pos++;
            return BRACKET_OPEN;
        case '}':
            pos++;
            return BRACKET_CLOSE;
        case '!':
            skipComment();
            break;
        case ' ':
        case '\t':
        case '\n':
            pos++;
            break;
        default:  // a stray byte, also the quote of a string without an end
            putchar_unlocked(c);
            pos++;
        }
    }
    tokenStart = end;
    return 0;
}

int YScanner::word()
{
    const char *start = pos;
    while (pos < end && isLetter(*pos))
        pos++;
    size_t length = pos - start;
    const size_t infoLength = sizeof paletteInfo - 1;
    // Checked before the table because '_' ends the letter run, which would otherwise read as
    // "PALETTE". The match is a prefix, so "PALETTE_INFOX" gives PALETTE_INFO and then the name X.
    if (size_t(end - start) >= infoLength && memcmp(start, paletteInfo, infoLength) == 0) {
        pos = start + infoLength;
        return PALETTE_INFO;
    }
    for (const Keyword &k : keywords)
        if (k.length == length && memcmp(k.word, start, length) == 0)
            return k.token;
    yreader::keepText(start, length);
    return RES_NAME;
}

bool YScanner::string()
{
    if (unterminatedFrom && pos >= unterminatedFrom)
        return false;
    // Ends at the next quote that is not directly behind a backslash.
    for (const char *q = pos + 1; q < end; q++) {
        q = static_cast<const char *>(memchr(q, '"', end - q));
        if (!q)
            break;
        // q is at least pos + 1, so q[-1] stays inside the text. In "a\"b" the escaped quote is
        // passed over and the string ends at the last quote.
        if (q[-1] != '\\') {
            yreader::keepString(pos + 1, q - pos - 1);
            pos = q + 1;
            return true;
        }
    }
    unterminatedFrom = pos;
    return false;
}

void YScanner::skipComment()
{
    const char *newline = static_cast<const char *>(memchr(pos, '\n', end - pos));
    // Stops on the newline, not after it, so next consumes it as a blank.
    pos = newline ? newline : end;
}
