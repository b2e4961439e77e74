#include "framework/core/TextImport.h"

#include <climits>
#include <cstdlib>
#include <cwchar>

#include "framework/core/LocaleText.h"

TextImport::TextImport(const std::string &bytes)
{
    text.reserve(bytes.size());
    // A single-byte locale takes every byte but NUL as it is.
    const bool multibyte = LocaleText::multibyte();
    std::mbstate_t state{};
    const char *p = bytes.data();
    const char *end = p + bytes.size();
    while (p < end) {
        if (*p == '\0') {
            dropped++;
            p++;
            continue;
        }
        wchar_t wc;
        std::size_t n = multibyte ? std::mbrtowc(&wc, p, std::size_t(end - p), &state) : 1;
        if (n != std::size_t(-1) && n != std::size_t(-2) && n != 0) {
            text.append(p, n);
            p += n;
            continue;
        }
        // Not a character here (or cut off by the file's end).
        state = std::mbstate_t{};
        char out[MB_LEN_MAX];
        std::mbstate_t outState{};
        std::size_t m = std::wcrtomb(out, wchar_t((unsigned char)*p), &outState);
        if (m == std::size_t(-1))
            text += '?';
        else
            text.append(out, m);
        converted++;
        p++;
    }
}
