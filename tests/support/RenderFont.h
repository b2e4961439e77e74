#ifndef QUORVEL_TEST_RENDERFONT_H
#define QUORVEL_TEST_RENDERFONT_H

#include <string>

#include <Xm/Xm.h>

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

#endif
