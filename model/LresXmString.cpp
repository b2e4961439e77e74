#include "model/LresXmString.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The most the toolkit takes in one compound string, and in one line of
// it: a longer line is read back with a wrong length.
const size_t maxLines = 32767;
const size_t maxChars = 65534;
const size_t maxLineChars = 32767;

// The length of the longest line of text.
size_t longestLine(const char *text)
{
    size_t longest = 0;
    for (const char *line = text; *line;) {
        size_t length = std::strcspn(line, "\n");
        longest = std::max(longest, length);
        line += length + (line[length] ? 1 : 0);
    }
    return longest;
}

// Why the toolkit cannot take text whole; empty when it can.
std::string pastLimits(const char *text)
{
    size_t length = std::strlen(text);
    size_t lines = 1 + size_t(std::count(text, text + length, '\n'));
    if (lines > maxLines)
        return std::to_string(lines) + " lines, more than the toolkit's " + std::to_string(maxLines);
    if (length > maxChars)
        return std::to_string(length) + " characters, more than the toolkit's " + std::to_string(maxChars);
    size_t longest = longestLine(text);
    if (longest > maxLineChars)
        return "a line of " + std::to_string(longest) + " characters, more than the toolkit's " +
               std::to_string(maxLineChars);
    return "";
}

// The longest start of text within the toolkit's limits that ends on a
// whole UTF-8 character.
std::string shownStart(const char *text)
{
    size_t cut = 0, lines = 1, lineChars = 0;
    for (; text[cut] && cut < maxChars; cut++) {
        if (text[cut] == '\n') {
            lineChars = 0;
            if (++lines > maxLines)
                break;
        } else if (++lineChars > maxLineChars) {
            break;
        }
    }
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        cut--;
    return std::string(text, cut);
}

XmString asXmString(long v)
{
    return reinterpret_cast<XmString>(v);
}

// The text of every segment in order, with "\n" after a segment that ends
// with a separator; tags and directions are left out.
std::string textOf(XmString s)
{
    std::string text;
    XmStringContext context;
    if (!s || !XmStringInitContext(&context, s))
        return text;
    char *segment;
    XmStringCharSet tag;
    XmStringDirection direction;
    Boolean separator;
    while (XmStringGetNextSegment(context, &segment, &tag, &direction, &separator)) {
        if (segment) {
            text += segment;
            XtFree(segment);
        }
        XtFree(tag);
        if (separator)
            text += '\n';
    }
    XmStringFreeContext(context);
    return text;
}

}  // namespace

LresXmString::LresXmString(const XtResource &r) : Lresource(r) {}

LresXmString::~LresXmString()
{
    if (value)
        XmStringFree(asXmString(value));
}

void *LresXmString::getAddrOfValue()
{
    scratch = 0;
    return &scratch;
}

void LresXmString::applyToValue()
{
    setAsDefault(scratch);
}

void LresXmString::setString(const char *text)
{
    std::string shown = pastLimits(text).empty() ? text : shownStart(text);
    replace(reinterpret_cast<long>(XmStringCreateLtoR(const_cast<char *>(shown.c_str()),
                                                      const_cast<char *>(XmSTRING_DEFAULT_CHARSET))),
            text);
}

bool LresXmString::accepts(const char *text, std::string &why)
{
    why = pastLimits(text);
    return why.empty();
}

char *LresXmString::getString(char *buf, unsigned &len)
{
    if (!whole.empty())
        return giveText(whole.get(), buf, len);
    return giveText(textOf(asXmString(value)), buf, len);
}

bool LresXmString::shownWhole(std::string &why) const
{
    why = pastLimits(whole.get());
    return why.empty();
}

void LresXmString::setValue(long v)
{
    replace(v, nullptr);
}

void LresXmString::replace(long v, const char *text)
{
    if (value && value != v)
        XmStringFree(asXmString(value));
    // Set before the views hear of the change: they read the text back.
    whole.set(text);
    Lresource::setValue(v);
}

char LresXmString::isValid(const char *typeName)
{
    return std::strcmp(typeName, "XmString") == 0;
}
