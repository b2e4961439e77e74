/*
 * One pass either only counts the escaped length or also writes the copy, so a caller can size a
 * buffer with a null dest and then call again.
 */
#include "framework/core/ReplaceForRF.h"

#include <cstring>

void replaceForRF(const char *text, char *dest, unsigned long &size)
{
    if (!text) {
        if (!dest)
            size = 1;
        else if (size > 0)
            dest[0] = '\0';
        return;
    }
    unsigned long out = 0;
    bool leading = true;
    for (const char *p = text; *p; ++p) {
        const char *piece;
        unsigned long n;
        if (*p == '\n') {
            piece = "\\n";
            n = 2;
        } else if (*p == '\\') {
            piece = "\\\\";
            n = 2;
        } else if ((*p == ' ' || *p == '\t') && leading) {
            piece = *p == ' ' ? "\\ " : "\\\t";
            n = 2;
        } else {
            piece = p;
            n = 1;
        }
        if (dest) {
            // The 1 keeps room for the NUL, and a two-character escape is never split.
            if (out + n + 1 > size)
                break;
            std::memcpy(dest + out, piece, n);
        }
        out += n;
        // Leading holds only through the first run of blanks and tabs: " \tx a" escapes the space
        // and the tab but not the later space.
        leading = leading && (*p == ' ' || *p == '\t');
    }
    if (dest) {
        if (size > 0)
            dest[out] = '\0';
    } else {
        size = out + 1;
    }
}
