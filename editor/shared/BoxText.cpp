/*
 * Reads and writes a selection box's textString resource as plain text; boxText frees both the
 * fetched XmString and its unparsed copy, and returns "" when the box holds none.
 */
#include "editor/shared/BoxText.h"

#include <Xm/Xm.h>

std::string boxText(Widget box)
{
    XmString s = nullptr;
    XtVaGetValues(box, XmNtextString, &s, nullptr);
    if (!s)
        return "";
    char *text = (char *)XmStringUnparse(s, nullptr, XmCHARSET_TEXT, XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL);
    XmStringFree(s);
    std::string result = text ? text : "";
    XtFree(text);
    return result;
}

void setBoxText(Widget box, const char *text)
{
    XmString s = XmStringCreateLocalized((char *)text);
    XtVaSetValues(box, XmNtextString, s, nullptr);
    XmStringFree(s);
}
