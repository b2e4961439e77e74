#include "help/HelpText.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "framework/core/ReplaceAll.h"

namespace {

// Blanks where a line may be broken. Only ASCII ones: isspace in a Latin-1
// locale would take 0xA0, which inside UTF-8 is part of a character.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// A byte that continues a UTF-8 sequence takes no column of its own.
bool continues(char c) { return ((unsigned char)c & 0xC0) == 0x80; }

}  // namespace

char *myReplace(char *text, const char *from, const char *to)
{
    if (!*from || !strstr(text, from))
        return text;
    char *result = replaceAll(text, from, to);
    if (!result)
        abort();
    free(text);
    return result;
}

void makeItNice(char *text, int width)
{
    int count = 0;
    char *lastBlank = nullptr;
    for (char *p = text; *p; p++) {
        if (*p == '\n') {
            count = 0;
            lastBlank = nullptr;
            continue;
        }
        if (continues(*p))
            continue;
        if (count >= width) {
            if (isBlank(*p)) {
                *p = '\n';
                count = 0;
                lastBlank = nullptr;
                continue;
            }
            if (lastBlank) {
                *lastBlank = '\n';
                count = 0;
                for (char *q = lastBlank + 1; q < p; q++)
                    count += !continues(*q);
                lastBlank = nullptr;
            }
        }
        count++;
        if (isBlank(*p))
            lastBlank = p;
    }
}

namespace {

// The length of the valid UTF-8 sequence at p, or 0 (no overlong forms,
// surrogates or values beyond U+10FFFF).
int utf8Length(const unsigned char *p)
{
    int n = p[0] < 0x80 ? 1 : p[0] >= 0xC2 && p[0] <= 0xDF ? 2 : p[0] >= 0xE0 && p[0] <= 0xEF ? 3
                                                              : p[0] >= 0xF0 && p[0] <= 0xF4 ? 4 : 0;
    for (int i = 1; i < n; i++)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    if ((p[0] == 0xE0 && p[1] < 0xA0) || (p[0] == 0xED && p[1] > 0x9F) || (p[0] == 0xF0 && p[1] < 0x90) ||
        (p[0] == 0xF4 && p[1] > 0x8F))
        return 0;
    return n;
}

}  // namespace

std::string utf8Text(const char *text)
{
    std::string out;
    for (const unsigned char *p = (const unsigned char *)text; *p;) {
        if (int n = utf8Length(p)) {
            out.append((const char *)p, n);
            p += n;
            continue;
        }
        out += (char)(0xC0 | (*p >> 6));
        out += (char)(0x80 | (*p & 0x3F));
        p++;
    }
    return out;
}

bool wrapsSlowly(const char *text)
{
    // About a tenth of a second on a slow display: one run of 1,400
    // characters, or many shorter ones; a run that fits on a line of the
    // widget costs nothing to speak of.
    const double limit = 2e6, fits = 200;
    double cost = 0, run = 0;
    for (const char *p = text;; p++) {
        if (!*p || *p == ' ' || *p == '\t' || *p == '\n') {
            cost += run > fits ? run * run : 0;
            run = 0;
            if (!*p)
                return cost > limit;
        } else if (!continues(*p)) {
            run++;
        }
    }
}

const char *findStrings(const char *text, const char *search, char caseSensitive)
{
    for (const char *start = text; *start; start++) {
        size_t i = 0;
        for (; search[i] && start[i]; i++) {
            unsigned char a = (unsigned char)start[i], b = (unsigned char)search[i];
            if (a != b && (caseSensitive || tolower(a) != tolower(b)))
                break;
        }
        if (!search[i])
            return start;
    }
    return nullptr;
}
