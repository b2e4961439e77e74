/*
 * Supplies InterfaceView windows and finds a named widget through the caller's live view. It falls
 * back to the base hooks when the caller has none.
 */
#include "live/LiveViewHooks.h"

#include <cstdio>

#include "live/InterfaceView.h"
#include "live/WidgetView.h"

InterfaceWindow *LiveViewHooks::makeWindow(Widget parent, Linterface *interface)
{
    return new InterfaceView(parent, interface);
}

void LiveViewHooks::manageNamed(Widget caller, const char *name)
{
    WidgetView *view = WidgetView::findWidget(caller);
    if (!view) {
        LiveHooks::manageNamed(caller, name);
        return;
    }
    // The search starts at the top view of the caller's tree, not at the caller itself.
    Widget target = view->findTop()->findNamedWidget(name);
    if (!target) {
        std::fprintf(stderr, "Can't find Widget %s.\n", name);
        return;
    }
    XtManageChild(target);
}
