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
#include <vector>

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

// The fields of an XLFD name split at its dashes; empty unless all 14 are
// there.
std::vector<std::string> xlfdFields(const std::string &name)
{
    std::vector<std::string> fields;
    for (std::size_t at = 1; at <= name.size();) {
        std::size_t dash = name.find('-', at);
        dash = dash == std::string::npos ? name.size() : dash;
        fields.push_back(name.substr(at, dash - at));
        at = dash + 1;
    }
    if (fields.size() != 14)
        fields.clear();
    return fields;
}

bool isNumber(const std::string &field)
{
    return !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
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
    std::string base = value.substr(0, value.size() - (sizeof latin1 - 1)) + "-*-*";
    return base + ";" + LocaleText::fallbackFonts(base.c_str()) + ":";
}

}  // namespace

std::string LocaleText::fallbackFonts(const char *font)
{
    // A family seldom has fonts of every charset of the locale: the others
    // come from any family, at the same height where the server has or
    // scales one, else from any font of the charset at all.
    std::vector<std::string> fields = xlfdFields(font ? font : "");
    std::string pixels = fields.empty() ? "*" : fields[6];
    std::string points = fields.empty() || isNumber(pixels) ? "*" : fields[7];
    return "-*-*-medium-r-normal--" + pixels + "-" + points + "-*-*-*-*-*-*;-*-*-*-*-*--*-*-*-*-*-*-*-*";
}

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
