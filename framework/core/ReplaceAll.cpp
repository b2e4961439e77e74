/*
 * Counts the matches first to size the result exactly, then copies the stretches between matches
 * with text in their place.
 */
#include "framework/core/ReplaceAll.h"

#include <cstdlib>
#include <cstring>

char *replaceAll(const char *s, const char *pattern, const char *text)
{
    size_t patternLen = strlen(pattern);
    size_t textLen = strlen(text);
    size_t count = 0;
    // The count resumes after each match, as the copy loop does, so both passes see the same
    // non-overlapping matches.
    if (patternLen > 0)
        for (const char *p = strstr(s, pattern); p; p = strstr(p + patternLen, pattern))
            count++;

    // Example: s "aXbX", pattern "X", text "yz" gives count 2 and length 4 - 2 + 4 = 6, for
    // "ayzbyz".
    size_t length = strlen(s) - count * patternLen + count * textLen;
    char *out = static_cast<char *>(malloc(length + 1));
    if (!out)
        return nullptr;
    char *o = out;
    const char *from = s;
    if (patternLen > 0)
        for (const char *p = strstr(from, pattern); p; p = strstr(from, pattern)) {
            memcpy(o, from, p - from);
            o += p - from;
            memcpy(o, text, textLen);
            o += textLen;
            from = p + patternLen;
        }
    strcpy(o, from);
    return out;
}
