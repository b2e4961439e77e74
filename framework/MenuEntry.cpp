#include "framework/MenuEntry.h"

#include <Xm/CascadeB.h>
#include <Xm/MenuShell.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>
#include <cstdlib>
#include <cstring>

#include "framework/Controller.h"
#include "framework/core/View.h"

MenuEntry::MenuEntry(Controller *c, MenuType type, const char *name, char once, MenuEntry *parentEntry)
    : controller(c), type(type), name(name ? strdup(name) : nullptr), once(once), parentEntry(parentEntry)
{
}

MenuEntry::~MenuEntry()
{
    free(name);
}

char MenuEntry::match(MenuEntry *shown)
{
    if (!shown)
        return 0;
    if (shown->type == MENU_SEPARATOR)
        return 1;
    if (!shown->name)
        return 0;
    if (!name)
        return 1;
    return strcmp(name, shown->name) == 0;
}

char MenuEntry::match(const char *other)
{
    return name && other && strcmp(name, other) == 0;
}

void MenuEntry::setVisible(char v)
{
    visible = v;
    if (widget) {
        if (v)
            XtManageChild(widget);
        else
            XtUnmanageChild(widget);
    }
}

void MenuEntry::setSensitive(char s)
{
    sensitive = s;
    if (widget)
        XtSetSensitive(widget, s);
}

void MenuEntry::setToggleButtonValue(char v)
{
    toggleValue = v;
    if (widget && type == MENU_TOGGLE)
        XmToggleButtonSetState(widget, v, False);
}

char MenuEntry::getToggleButtonValue()
{
    if (!widget || type != MENU_TOGGLE)
        return 0;
    return XmToggleButtonGetState(widget);
}

namespace {

// A pulldown of the popup made by hand, so that its shell can be named
// "Popupmenu": the toolkit puts a pulldown's shell beside the popup's row
// column, not below it, and the resource lines "*Popupmenu*..." (labels,
// font) would then miss the entries of every cascade.
Widget createPulldown(Widget pane, char radio)
{
    Widget shellParent = XtParent(pane) && XmIsMenuShell(XtParent(pane)) ? XtParent(pane) : pane;
    Widget shell = XtVaCreatePopupShell("Popupmenu", xmMenuShellWidgetClass, shellParent, XmNwidth, 5, XmNheight,
                                        5, XmNallowShellResize, True, XmNoverrideRedirect, True, nullptr);
    return XtVaCreateWidget("PulldownMenu", xmRowColumnWidgetClass, shell, XmNrowColumnType, XmMENU_PULLDOWN,
                            XmNradioBehavior, radio ? True : False, nullptr);
}

}  // namespace

void MenuEntry::createWidget()
{
    if (widget)
        return;  // made already as the parent of an entry listed before it
    Widget parent;
    if (MenuEntry *p = parentEntry) {
        if (!p->subMenu)
            p->createWidget();
        parent = p->subMenu;
    } else {
        parent = controller->getMenuWidget();
    }
    if (!parent)
        return;
    const char *widgetName = name ? name : "";
    switch (type) {
    case MENU_PUSH:
        widget = XtVaCreateWidget(widgetName, xmPushButtonWidgetClass, parent, nullptr);
        XtAddCallback(widget, XmNactivateCallback, menuEntryCB, this);
        break;
    case MENU_SEPARATOR:
        widget = XtVaCreateWidget(widgetName, xmSeparatorWidgetClass, parent, nullptr);
        break;
    case MENU_TOGGLE:
        widget = XtVaCreateWidget(widgetName, xmToggleButtonWidgetClass, parent, XmNset, toggleValue ? True : False,
                                  nullptr);
        XtAddCallback(widget, XmNvalueChangedCallback, menuEntryCB, this);
        break;
    case MENU_CASCADE:
    case MENU_RADIO:
        subMenu = createPulldown(parent, type == MENU_RADIO);
        widget = XtVaCreateWidget(widgetName, xmCascadeButtonWidgetClass, parent, XmNsubMenuId, subMenu, nullptr);
        break;
    }
    if (visible)
        XtManageChild(widget);
    XtSetSensitive(widget, sensitive);
}

void MenuEntry::menuEntryCB(Widget, XtPointer client, XtPointer)
{
    MenuEntry *e = (MenuEntry *)client;
    Controller *c = e->controller;
    // A command may wait in a box's loop, where the next popup discards the
    // controllers: they stay until it returns.
    Controller::Running running(c->getSelection());
    if (e->once) {
        if (!c->getModel())
            return;
        View::transactionBegin();
        c->actOnce(e);
        View::transactionEnd();
        return;
    }
    View::transactionBegin();
    // Indices stay put while objects die; a command may even take the entry
    // itself along, and then the rest is skipped.
    Ref<MenuEntry> entry(e);
    RefArray<Controller> all(c->getSelection());
    all.setRemoveOnDelete(0);
    for (unsigned i = 0; i < all.getSize() && entry; i++) {
        Controller *each = all[i];
        if (each && each->getModel())
            each->act(entry);
    }
    View::transactionEnd();
}
