#include "model/LresNumber.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <X11/StringDefs.h>

namespace {

const char *const numberTypes[] = {
    "ShellVertDim", "ShellHorizDim", "ShellHorizPos", "ShellVertPos", "HorizontalPosition",
    "VerticalPosition", "HorizontalDimension", "VerticalDimension", "Dimension", "Int",
    "Cardinal", "Short", "BooleanDimension", "TextPosition", "TopItemPosition", "VerticalInt",
    "HorizontalInt", nullptr};

// Types whose values are unsigned: a width of 40000 must not read as negative.
const char *const unsignedTypes[] = {
    "ShellVertDim", "ShellHorizDim", "HorizontalDimension", "VerticalDimension", "Dimension",
    "BooleanDimension", "Cardinal", nullptr};

// Counts the toolkit divides by: fewer than one ends the program.
const char *const atLeastOne[] = {"numColumns", nullptr};

// The largest values the toolkit takes. It adds widths twice over and
// multiplies counts of lines into 16-bit sizes, which can come back as 0
// and end the program; and a shell waits as long as its wmTimeout for a
// window manager at each change of its size.
struct Largest {
    const char *name;
    long long most;
};
const Largest largest[] = {
    {"highlightThickness", 1000}, {"shadowThickness", 1000}, {"marginWidth", 1000}, {"marginHeight", 1000},
    {"marginLeft", 1000},         {"marginRight", 1000},     {"marginTop", 1000},   {"marginBottom", 1000},
    {"visibleItemCount", 1000},   {"rows", 1000},            {"columns", 1000},     {"wmTimeout", 10000}};

}  // namespace

LresNumber::LresNumber(const XtResource &r) : Lresource(r) {}

void *LresNumber::getAddrOfValue()
{
    // The toolkit writes the resource's own size; applyToValue reads that
    // many bytes back from the start.
    value = 0;
    return &value;
}

void LresNumber::applyToValue()
{
    long raw = value;
    setAsDefault(readSized(&raw, getSize(), !typeIn(getType(), unsignedTypes)));
}

void LresNumber::setString(const char *text)
{
    setValue(std::strtol(text, nullptr, 10));
}

bool LresNumber::accepts(const char *text, std::string &why)
{
    errno = 0;
    char *end = nullptr;
    long long n = std::strtoll(text, &end, 10);
    bool overflow = errno == ERANGE;
    // No digits leaves end at the text: blanks alone are no number either.
    bool digits = end && end != text;
    while (digits && std::isspace(static_cast<unsigned char>(*end)))
        end++;
    if (!digits || *end) {
        why = std::string("\"") + text + "\" is not a number";
        return false;
    }
    unsigned bits = 8 * getSize();
    bool isSigned = !typeIn(getType(), unsignedTypes);
    long long low = isSigned ? LLONG_MIN : 0, high = LLONG_MAX;
    if (bits < 64) {
        low = isSigned ? -(1LL << (bits - 1)) : 0;
        high = isSigned ? (1LL << (bits - 1)) - 1 : (1LL << bits) - 1;
    }
    if (typeIn(getName(), atLeastOne))
        low = 1;
    for (const Largest &l : largest)
        if (std::strcmp(getName(), l.name) == 0)
            high = std::min(high, l.most);
    // Digits beyond what strtoll holds are a number too, out of every range.
    if (overflow || n < low || n > high) {
        std::string shown = std::to_string(n);
        if (overflow) {
            while (std::isspace(static_cast<unsigned char>(*text)))
                text++;
            shown.assign(text, std::strcspn(text, " \t\n\v\f\r"));
        }
        why = shown + " is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")";
        return false;
    }
    // Every live window has the visual of the screen: another depth is an
    // X error, which ends the program. So is 0: the window would take its
    // parent's, but the toolkit makes its pictures of depth 0.
    Widget shell = std::strcmp(getName(), XtNdepth) == 0 ? getTestShell() : nullptr;
    if (shell && n != DefaultDepthOfScreen(XtScreen(shell))) {
        why = std::to_string(n) + " is not the depth of the screen (" +
              std::to_string(DefaultDepthOfScreen(XtScreen(shell))) + ")";
        return false;
    }
    return true;
}

char *LresNumber::getString(char *buf, unsigned &len)
{
    return giveText(std::to_string(value), buf, len);
}

char *LresNumber::getCodeString(char *buf, unsigned &len)
{
    return getString(buf, len);
}

char LresNumber::isValid(const char *typeName)
{
    return typeIn(typeName, numberTypes);
}
