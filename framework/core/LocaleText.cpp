#include "framework/core/LocaleText.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iconv.h>
#include <langinfo.h>
#include <strings.h>

namespace {

// The length of the character at text, which is not at the end: 1 for a
// byte that starts none.
std::size_t characterLength(const char *text, std::mbstate_t &state)
{
    std::size_t n = std::mbrlen(text, MB_CUR_MAX, &state);
    if (n == (std::size_t)-1 || n == (std::size_t)-2 || n == 0) {
        state = std::mbstate_t();
        return 1;
    }
    return n;
}

bool endsWith(const std::string &text, const char *tail)
{
    std::size_t n = std::strlen(tail);
    return text.size() >= n && strcasecmp(text.c_str() + text.size() - n, tail) == 0;
}

// The font-set form of a font list value: the charset fields of one
// ISO 8859-1 font become wildcards, each charset of the locale then takes
// the same family, weight and size; the colon makes the entry a font set.
// Empty for any other value.
std::string fontSetOf(const std::string &value)
{
    static const char latin1[] = "-iso8859-1";
    if (value.empty() || value[0] != '-' || value.find_first_of(",:;=") != std::string::npos ||
        !endsWith(value, latin1))
        return "";
    return value.substr(0, value.size() - (sizeof latin1 - 1)) + "-*-*:";
}

}  // namespace

bool LocaleText::multibyte() { return MB_CUR_MAX > 1; }

std::string LocaleText::fromLatin1(const char *text)
{
    std::string in = text ? text : "";
    bool ascii = true;
    for (unsigned char c : in)
        ascii = ascii && c < 0x80;
    const char *codeset = nl_langinfo(CODESET);
    if (ascii || strcasecmp(codeset, "ISO-8859-1") == 0 || strcasecmp(codeset, "ANSI_X3.4-1968") == 0)
        return in;
    iconv_t convert = iconv_open(codeset, "ISO-8859-1");
    if (convert == (iconv_t)-1)
        return in;
    std::string out(in.size() * 4, '\0');
    char *from = &in[0], *to = &out[0];
    std::size_t left = in.size(), room = out.size();
    bool done = iconv(convert, &from, &left, &to, &room) != (std::size_t)-1;
    iconv_close(convert);
    if (!done)
        return in;
    out.resize(out.size() - room);
    return out;
}

std::string LocaleText::withFontSets(const char *lines)
{
    std::string all = lines ? lines : "";
    if (!multibyte())
        return all;
    std::string out;
    for (std::size_t at = 0; at < all.size();) {
        std::size_t end = all.find('\n', at);
        end = end == std::string::npos ? all.size() : end + 1;
        std::string line = all.substr(at, end - at);
        at = end;
        std::size_t colon = line.find(':');
        if (colon != std::string::npos && endsWith(line.substr(0, colon), "fontlist")) {
            std::size_t begin = line.find_first_not_of(" \t", colon + 1);
            std::size_t stop = line.find_last_not_of(" \t\r\n");
            if (begin != std::string::npos && stop >= begin) {
                std::string set = fontSetOf(line.substr(begin, stop + 1 - begin));
                if (!set.empty())
                    line = line.substr(0, begin) + set + line.substr(stop + 1);
            }
        }
        out += line;
    }
    return out;
}

namespace {

// Walks text until maxBytes bytes, maxChars characters or its end: at and
// count are the bytes and the characters passed.
void walk(const char *text, long maxBytes, long maxChars, long &at, long &count)
{
    std::mbstate_t state = std::mbstate_t();
    for (at = 0, count = 0; at < maxBytes && count < maxChars && text[at]; count++)
        at += (long)characterLength(text + at, state);
}

}  // namespace

long LocaleText::characters(const char *text, long bytes)
{
    if (!multibyte())
        return bytes;
    long at, count;
    walk(text, bytes, LONG_MAX, at, count);
    return count + (bytes > at ? bytes - at : 0);
}

long LocaleText::bytes(const char *text, long characters)
{
    if (!multibyte())
        return characters;
    long at, count;
    walk(text, LONG_MAX, characters, at, count);
    return at + (characters - count);
}
