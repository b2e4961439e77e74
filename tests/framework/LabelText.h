/*
 * Gives tests the text of a label or button: reads its label string, converts it with the default
 * font list tag, and frees both copies.
 */
#ifndef QUORVEL_TEST_LABELTEXT_H
#define QUORVEL_TEST_LABELTEXT_H

#include <Xm/Xm.h>
#include <string>

// The text that a label or button shows.
inline std::string labelText(Widget w)
{
    XmString s = nullptr;
    XtVaGetValues(w, XmNlabelString, &s, nullptr);
    char *text = nullptr;
    XmStringGetLtoR(s, (char *)XmFONTLIST_DEFAULT_TAG, &text);
    std::string out = text ? text : "";
    XtFree(text);
    XmStringFree(s);
    return out;
}

#endif
