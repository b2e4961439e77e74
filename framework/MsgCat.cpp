#include "framework/MsgCat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/MessageResources.h"
#include "framework/core/LocaleText.h"

MsgCat *msgCat = nullptr;

namespace {

// Resolves the escapes of a built-in text as the resource manager does when
// it reads the line.
std::string unescape(const char *text)
{
    std::string out;
    for (const char *p = text; *p; ++p) {
        if (*p == '\\' && p[1] == 'n') {
            out += '\n';
            ++p;
        } else if (*p == '\\' && p[1] == '\\') {
            out += '\\';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// Length of the conversion that starts at s (a '%'), or 0 when s starts none.
// Only %s and %d, with flags and at most three digits of width and precision,
// are conversions; every other '%' is printed as it stands (a user's "%n" or
// a sample text's "%&" never reach printf).
std::size_t conversionLength(const char *s, char *letter)
{
    const char *p = s + 1;
    while (*p && std::strchr("-+ #0", *p))
        ++p;
    for (int i = 0; i < 3 && *p >= '0' && *p <= '9'; ++i)
        ++p;
    if (*p == '.') {
        ++p;
        for (int i = 0; i < 3 && *p >= '0' && *p <= '9'; ++i)
            ++p;
    }
    if (*p != 's' && *p != 'd')
        return 0;
    *letter = *p;
    return p + 1 - s;
}

// The conversion letters of a format, in order.
std::string conversions(const std::string &format)
{
    std::string letters;
    for (const char *p = format.c_str(); *p; ++p) {
        char letter;
        if (*p != '%')
            continue;
        if (p[1] == '%') {
            ++p;
        } else if (std::size_t n = conversionLength(p, &letter)) {
            letters += letter;
            p += n - 1;
        }
    }
    return letters;
}

bool lookUp(XrmDatabase database, XrmQuark *names, XrmQuark *classes, std::string &value)
{
    XrmRepresentation type;
    XrmValue v;
    if (!database || !XrmQGetResource(database, names, classes, &type, &v) || !v.addr)
        return false;
    value.assign(v.addr, strnlen(v.addr, v.size));
    return true;
}

}  // namespace

MsgCat::MsgCat(Display *display) : database(display ? XrmGetDatabase(display) : nullptr) {}

MsgCat::MsgCat(XrmDatabase database) : database(database) {}

std::string MsgCat::format(const char *key) const
{
    const char *builtinValue = builtinMessageValue(key);
    // As the built-in resource text holds it: in the locale's encoding.
    std::string builtin = builtinValue ? LocaleText::fromLatin1(unescape(builtinValue).c_str()) : std::string();

    // The built-in line "KEY" is merged without overriding, so a user's "KEY"
    // keeps its place; but it outranks a user's "*KEY". A one-component name
    // finds "KEY"; a two-component name finds only loosely bound lines.
    XrmQuark q = XrmStringToQuark(key);
    XrmQuark tightNames[] = {q, NULLQUARK};
    XrmQuark looseNames[] = {XrmPermStringToQuark("msgCat"), q, NULLQUARK};
    XrmQuark looseClasses[] = {XrmPermStringToQuark("MsgCat"), q, NULLQUARK};
    std::string user;
    bool found = lookUp(database, tightNames, tightNames, user) && user != builtin;
    if (!found)
        found = lookUp(database, looseNames, looseClasses, user);
    if (found && conversions(user) == conversions(builtin))
        return user;
    return builtin;
}

int MsgCat::getMsg(char *buffer, std::size_t size, const char *key, ...)
{
    va_list args;
    va_start(args, key);
    vgetMsg(buffer, size, key, args);
    va_end(args);
    return 0;
}

int MsgCat::vgetMsg(char *buffer, std::size_t size, const char *key, va_list args)
{
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    if (!key)
        return 0;

    std::string text = format(key);
    std::size_t out = 0;
    auto room = [&]() { return size - 1 - out; };
    for (const char *p = text.c_str(); *p && room() > 0; ++p) {
        char letter;
        std::size_t n;
        if (*p == '%' && p[1] == '%') {
            buffer[out++] = '%';
            ++p;
        } else if (*p == '%' && (n = conversionLength(p, &letter)) != 0) {
            std::string conversion(p, n);
            int written;
            if (letter == 's') {
                const char *arg = va_arg(args, const char *);
                written = std::snprintf(buffer + out, room() + 1, conversion.c_str(), arg ? arg : "(null)");
            } else {
                written = std::snprintf(buffer + out, room() + 1, conversion.c_str(), va_arg(args, int));
            }
            if (written > 0)
                out += std::min(static_cast<std::size_t>(written), room());
            p += n - 1;
        } else {
            buffer[out++] = *p;
        }
    }
    buffer[out] = '\0';
    return 0;
}
