#include "model/LresXmString.h"

#include <cstring>
#include <string>

namespace {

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
    setValue(reinterpret_cast<long>(XmStringCreateLtoR(const_cast<char *>(text),
                                                       const_cast<char *>(XmSTRING_DEFAULT_CHARSET))));
}

char *LresXmString::getString(char *buf, unsigned &len)
{
    return giveText(textOf(asXmString(value)), buf, len);
}

void LresXmString::setValue(long v)
{
    if (value && value != v)
        XmStringFree(asXmString(value));
    Lresource::setValue(v);
}

char LresXmString::isValid(const char *typeName)
{
    return std::strcmp(typeName, "XmString") == 0;
}
