/*
 * Builds the row of an enumerated resource and moves its value between the resource and an option
 * menu. The constructor fills the pane with one push button per identifier that the resource's
 * LresEnum reports, and names each button by that identifier. It then hangs the pane under the
 * option menu and shows the current value. showValue looks up the button whose widget name equals
 * the resource's value text. getStringValue hands back the name of the button the menu shows.
 */
#include "editor/resources/EnumResView.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include "editor/resources/LresEditor.h"
#include "model/LresEnum.h"

EnumResView::EnumResView(Lresource *r, Widget parent, LresEditor *e) : ResView(r, parent, e)
{
    // The pane is made first because the option menu below names it in XmNsubMenuId when it is
    // created.
    options = XmCreatePulldownMenu(getRowForm(), (char *)"Options", nullptr, 0);
    if (LresEnum *kind = dynamic_cast<LresEnum *>(r)) {
        unsigned n = 0;
        // The first call passes a null array and only reads the count into n. The second call
        // fills names. If n is 0 or the second call fails, the pane gets no buttons.
        kind->getPossibleIdentifiers(nullptr, n);
        std::vector<const char *> names(n);
        if (n && kind->getPossibleIdentifiers(names.data(), n))
            for (const char *name : names)
                watch(XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, options, nullptr),
                      XmNactivateCallback);
    }
    // Attached on the right too, so that the row is made wide enough for
    // the longest value beside the attribute menu instead of under it.
    Arg args[6];
    XtSetArg(args[0], XmNsubMenuId, options);
    XtSetArg(args[1], XmNleftAttachment, XmATTACH_FORM);
    XtSetArg(args[2], XmNleftOffset, VALUE_LEFT);
    XtSetArg(args[3], XmNrightAttachment, XmATTACH_WIDGET);
    XtSetArg(args[4], XmNrightWidget, valueRight());
    XtSetArg(args[5], XmNrightOffset, 5);
    menu = XmCreateOptionMenu(getRowForm(), (char *)"ResourceMenu", args, 6);
    XtManageChild(menu);
    e->addQuickHelp(menu);
    showResource();
}

void EnumResView::showValue()
{
    std::string name = getResource()->valueText();
    // An empty value text, or a text with no button of that name, leaves the menu's choice as it
    // was and is reported on standard error.
    Widget button = name.empty() ? nullptr : XtNameToWidget(options, name.c_str());
    if (button)
        XtVaSetValues(menu, XmNmenuHistory, button, nullptr);
    else
        std::fprintf(stderr, "can not find widget %s\n", name.c_str());
}

void EnumResView::getStringValue(char *buf, unsigned &len)
{
    Widget chosen = nullptr;
    XtVaGetValues(menu, XmNmenuHistory, &chosen, nullptr);
    const char *name = chosen ? XtName(chosen) : "";
    // A null buffer only asks for the size, counting the terminating zero: a chosen button named
    // "true" sets len to 5.
    if (!buf) {
        len = (unsigned)std::strlen(name) + 1;
        return;
    }
    // snprintf cuts the name to len - 1 characters and still ends it with a zero. An empty string
    // is written when nothing is chosen.
    std::snprintf(buf, len, "%s", name);
}
