#ifndef QUORVEL_TEST_RENDERFONT_H
#define QUORVEL_TEST_RENDERFONT_H

#include <string>

#include <Xm/Xm.h>

#include "framework/DefaultFontSet.h"

// The font name of the first rendition of w's font list, as the widget
// holds it; "" without one.
inline std::string renderFontName(Widget w)
{
    XmRenderTable table = nullptr;
    XtVaGetValues(w, XmNfontList, &table, nullptr);
    XmStringTag *tags = nullptr;
    int count = table ? XmRenderTableGetTags(table, &tags) : 0;
    std::string name;
    if (count > 0) {
        XmRendition r = XmRenderTableGetRendition(table, tags[0]);
        char *font = nullptr;
        Arg arg;
        XtSetArg(arg, XmNfontName, &font);
        XmRenditionRetrieve(r, &arg, 1);
        name = font ? font : "";
        XmRenditionFree(r);
    }
    for (int i = 0; i < count; i++)
        XtFree(tags[i]);
    XtFree((char *)tags);
    return name;
}

// The charsets of the locale that the font set of the default rendition of
// w's render table finds no font for, separated by blanks; "not a font set"
// when that rendition draws with a font.
inline std::string missingCharsetsOf(Widget w)
{
    XmRenderTable table = nullptr;
    XtVaGetValues(w, XmNrenderTable, &table, nullptr);
    XmRendition rendition = table ? XmRenderTableGetRendition(table, (XmStringTag)XmFONTLIST_DEFAULT_TAG) : nullptr;
    XmFontType type = XmFONT_IS_FONT;
    XtPointer font = nullptr;
    if (rendition) {
        Arg args[2];
        XtSetArg(args[0], XmNfontType, &type);
        XtSetArg(args[1], XmNfont, &font);
        XmRenditionRetrieve(rendition, args, 2);
        XmRenditionFree(rendition);
    }
    if (type != XmFONT_IS_FONTSET || !font)
        return "not a font set";
    return DefaultFontSet::missingCharsets(XtDisplay(w), XBaseFontNameListOfFontSet((XFontSet)font));
}

#endif
