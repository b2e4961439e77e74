#include "framework/core/ReplaceForRF.h"

#include <cstring>

namespace {

// True when the backslash at p is part of a run that ends the text or a line.
bool endsLine(const char *p)
{
    while (*p == '\\')
        ++p;
    return *p == '\0' || *p == '\n';
}

}  // namespace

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
    for (const char *p = text; *p; ++p) {
        const char *piece;
        unsigned long n;
        if (*p == '\n') {
            piece = "\\n";
            n = 2;
        } else if (*p == '\\' && endsLine(p)) {
            piece = "\\\\";
            n = 2;
        } else {
            piece = p;
            n = 1;
        }
        if (dest) {
            if (out + n + 1 > size)
                break;
            std::memcpy(dest + out, piece, n);
        }
        out += n;
    }
    if (dest) {
        if (size > 0)
            dest[out] = '\0';
    } else {
        size = out + 1;
    }
}
