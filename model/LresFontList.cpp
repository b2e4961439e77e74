/*
 * Font list resources reject a render table that names X fonts the display does not have.
 * fontsExist walks each rendition of the table by tag. For each font name, or each base name of a
 * font set, renditionFontsExist asks the server through XListFonts.
 */
#include "model/LresFontList.h"

#include <string>

#include <Xm/Xm.h>

namespace {

bool fontExists(Display *display, const std::string &pattern)
{
    int count = 0;
    // A limit of one match is enough, since only whether any font matches matters.
    char **names = XListFonts(display, pattern.c_str(), 1, &count);
    XFreeFontNames(names);
    return count > 0;
}

// Whether every font of the rendition exists: one name, or a font set's
// comma-separated base names.
bool renditionFontsExist(Display *display, XmRendition rendition)
{
    char *name = nullptr;
    XmFontType type = XmFONT_IS_FONT;
    Arg args[2];
    XtSetArg(args[0], XmNfontName, &name);
    XtSetArg(args[1], XmNfontType, &type);
    XmRenditionRetrieve(rendition, args, 2);
    // A rendition without a font name, or one using an Xft font, has nothing to check here.
    if (!name || type == XmFONT_IS_XFT)
        return true;
    std::string names = name;
    if (type != XmFONT_IS_FONTSET)
        return fontExists(display, names);
    // Splits on commas and skips empty pieces: "a,,b," checks only a and b.
    for (size_t start = 0; start <= names.size();) {
        size_t comma = names.find(',', start);
        if (comma == std::string::npos)
            comma = names.size();
        std::string base = names.substr(start, comma - start);
        if (!base.empty() && !fontExists(display, base))
            return false;
        start = comma + 1;
    }
    return true;
}

}  // namespace

bool LresFontList::usable(long value) const
{
    return fontsExist(XtDisplay(getTestShell()), reinterpret_cast<XmRenderTable>(value));
}

bool LresFontList::fontsExist(Display *display, XmRenderTable table)
{
    XmStringTag *tags = nullptr;
    int count = XmRenderTableGetTags(table, &tags);
    bool all = true;
    for (int i = 0; i < count; i++) {
        XmRendition rendition = XmRenderTableGetRendition(table, tags[i]);
        // Once a font is missing, later renditions are no longer checked but their renditions and
        // tags are still freed.
        all = all && renditionFontsExist(display, rendition);
        XmRenditionFree(rendition);
        XtFree(tags[i]);
    }
    XtFree(reinterpret_cast<char *>(tags));
    return all;
}

char LresFontList::isValid(const char *typeName)
{
    static const char *const types[] = {"FontList", "RenderTable", "ButtonRenderTable",
                                        "LabelRenderTable", "TextRenderTable", nullptr};
    return typeIn(typeName, types);
}
