#include "framework/DefaultFontSet.h"

#include <string>

#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <Xm/Xm.h>

#include "framework/core/LocaleText.h"

namespace {

// The full name of the font that name stands for ("fixed" is an alias);
// empty when the server has no such font.
std::string fullName(Display *display, const char *name)
{
    XFontStruct *font = XLoadQueryFont(display, name);
    if (!font)
        return "";
    unsigned long atom = 0;
    char *full = XGetFontProperty(font, XA_FONT, &atom) ? XGetAtomName(display, (Atom)atom) : nullptr;
    XFreeFont(display, font);
    std::string result = full ? full : "";
    XFree(full);
    return result;
}

}  // namespace

void DefaultFontSet::install(Display *display)
{
    if (!LocaleText::multibyte())
        return;
    std::string font = fullName(display, XmDEFAULT_FONT);
    if (font.empty())
        return;
    std::string line = LocaleText::withFontSets(("*defaultFontList:\t" + font + "\n").c_str());
    XrmDatabase database = XrmGetDatabase(display);
    XrmCombineDatabase(XrmGetStringDatabase(line.c_str()), &database, False);
    XrmSetDatabase(display, database);
}
