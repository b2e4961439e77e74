#include "framework/DefaultFontSet.h"

#include <algorithm>
#include <cstdio>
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
    // Every font set of the program falls back on the same fonts: what this
    // one cannot draw, none can. Said once, not at each font set made.
    static bool checked = false;
    std::size_t begin = line.find('\t') + 1, colon = line.rfind(':');
    if (checked || colon == std::string::npos || colon < begin)
        return;
    checked = true;
    // A font list parts a font set's base names with semicolons, Xlib with
    // commas.
    std::string names = line.substr(begin, colon - begin);
    std::replace(names.begin(), names.end(), ';', ',');
    std::string missing = missingCharsets(display, names.c_str());
    if (!missing.empty())
        fprintf(stderr, "Warning: the X server has no font for the charsets %s of the locale: their characters do "
                        "not show.\n", missing.c_str());
}

std::string DefaultFontSet::missingCharsets(Display *display, const char *baseNames)
{
    char **missing = nullptr, *shown = nullptr;
    int count = 0;
    XFontSet set = XCreateFontSet(display, baseNames, &missing, &count, &shown);
    std::string names;
    for (int i = 0; i < count; i++)
        names += (i ? " " : "") + std::string(missing[i]);
    if (missing)
        XFreeStringList(missing);
    if (set)
        XFreeFontSet(display, set);
    return names;
}
