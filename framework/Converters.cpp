#include "framework/Converters.h"

#include <cstdio>
#include <cstring>

#include <X11/StringDefs.h>

namespace {

// Hands text out by the toolkit's protocol for "String" results. A quark's
// string is never freed and is the same for equal texts, so the address that
// the conversion cache keeps always reads the text it was made for.
void store(const char *text, XrmValue *to)
{
    unsigned int size = std::strlen(text) + 1;
    if (to->addr) {
        if (to->size >= size)
            std::memcpy(to->addr, text, size);
    } else {
        to->addr = const_cast<XPointer>(XrmQuarkToString(XrmStringToQuark(text)));
    }
    to->size = size;
}

template <typename T>
bool read(const XrmValue *from, T *value)
{
    if (!from || !from->addr || from->size < sizeof(T))
        return false;
    std::memcpy(value, from->addr, sizeof(T));
    return true;
}

template <typename T>
void storeDecimal(const XrmValue *from, XrmValue *to)
{
    T value;
    char text[16];
    if (!read(from, &value))
        return;
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    store(text, to);
}

}  // namespace

void XtCvtBooleanToString(XrmValue *, Cardinal *, XrmValue *from, XrmValue *to)
{
    Boolean value;
    if (read(from, &value))
        store(value ? "True" : "False", to);
}

void XtCvtDimensionToString(XrmValue *, Cardinal *, XrmValue *from, XrmValue *to)
{
    storeDecimal<Dimension>(from, to);
}

void XtCvtIntToString(XrmValue *, Cardinal *, XrmValue *from, XrmValue *to)
{
    storeDecimal<int>(from, to);
}

void addConverter(Widget widget)
{
    static bool added = false;
    if (added || !widget)
        return;
    added = true;
    XtAppContext context = XtWidgetToApplicationContext(widget);
    XtAppAddConverter(context, XtRBoolean, XtRString, XtCvtBooleanToString, nullptr, 0);
    XtAppAddConverter(context, XtRDimension, XtRString, XtCvtDimensionToString, nullptr, 0);
    XtAppAddConverter(context, XtRInt, XtRString, XtCvtIntToString, nullptr, 0);
}
