/*
 * Binds widgets' activate callbacks to the view's act by action name, keeps each binding as a
 * CBInfo in actions, which the view deletes with itself, and converts resource strings through
 * Xt's converters.
 */
#include "framework/WinView.h"

#include <cstdio>
#include <cstring>

#include <Xm/Xm.h>

WinView::WinView(Model *model) : View(model) {}

WinView::~WinView()
{
    // The loop relies on each Delete taking its binding out of actions.
    while (actions.getSize())
        actions[0].Delete();
}

WinView::CBInfo::CBInfo(WinView *view, const char *name, Widget w) : view(view), name(name)
{
    widget = w;
    XtAddCallback(w, XmNactivateCallback, command, this);
}

WinView::CBInfo::~CBInfo()
{
    // The WidgetRef reads null once Xt has destroyed the widget, so no callback is removed from a
    // dead widget.
    if (Widget w = widget)
        XtRemoveCallback(w, XmNactivateCallback, command, this);
}

void WinView::addAction(Widget widget, const char *name)
{
    actions.add(new CBInfo(this, name, widget));
}

void WinView::command(Widget, XtPointer client, XtPointer)
{
    CBInfo *info = static_cast<CBInfo *>(client);
    info->view->act(info->name);
}

XtArgVal WinView::cvtResourceFromString(Widget widget, const char *type, const char *text)
{
    // Room for any value that fits an argument; sizes below it are widened
    // the way the toolkit widens typed arguments.
    union {
        XtArgVal argVal;
        long l;
        int i;
        short s;
        char c;
    } result;
    memset(&result, 0, sizeof result);
    XrmValue from, to;
    from.addr = (XPointer)text;
    from.size = strlen(text) + 1;
    to.addr = (XPointer)&result;
    to.size = sizeof result;
    if (!XtConvertAndStore(widget, XtRString, &from, type, &to)) {
        printf("Can't convert %s to %s.\n", text, type);
        return 0;
    }
    // The converter sets to.size to the size it stored; a 2-byte short result, for example, is
    // widened from result.s with its sign.
    switch (to.size) {
    case sizeof(long):
        return (XtArgVal)result.l;
    case sizeof(int):
        return (XtArgVal)result.i;
    case sizeof(short):
        return (XtArgVal)result.s;
    case sizeof(char):
        return (XtArgVal)result.c;
    default:
        return result.argVal;
    }
}
