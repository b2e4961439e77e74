/*
 * Wraps the live shell of an interface's top widget as the interface's window. The constructor
 * builds the top WidgetView and takes its widget as the shell; later window calls move, size and
 * raise that shell. The top view is held through a Ref, whose death notice reaches delNotify and
 * deletes the window.
 */
#include "live/InterfaceView.h"

#include <X11/IntrinsicP.h>  // XtMoveWidget

#include "live/WidgetView.h"
#include "model/Linterface.h"
#include "model/Lwidget.h"

InterfaceView::InterfaceView(Widget parent, Linterface *interface)
    : InterfaceWindow(parent, interface), linterface(interface), topView(nullptr, this)
{
    Lwidget *top = interface->getShell();
    if (!top)
        return;
    WidgetView *view = new WidgetView(top, nullptr);
    topView = view;
    view->setRelation();
    view->manageDialogs();
    newPopupShell(view->getWidget());
}

InterfaceView::~InterfaceView()
{
    // The top view owns the shell: the window only lets go of it.
    if (shell)
        close();
    shell = nullptr;
    WidgetView *view = topView;
    // Clearing topView first keeps the view's deletion from reaching delNotify and deleting this
    // window again.
    topView = nullptr;
    delete view;
}

void InterfaceView::delNotify(BaseRef *ref)
{
    if (ref == &topView)
        delete this;
}

void InterfaceView::newPopupShell(Widget s)
{
    shell = s;
    if (!s)
        return;
    // A shell of zero size cannot be realized; one with a managed child
    // takes the child's size when it is realized.
    CompositeWidget c = (CompositeWidget)s;
    // Reads the children through the Composite internals. Any managed child leaves the size alone.
    for (Cardinal i = 0; i < c->composite.num_children; i++)
        if (XtIsManaged(c->composite.children[i]))
            return;
    Dimension width = 0, height = 0;
    XtVaGetValues(s, XmNwidth, &width, XmNheight, &height, nullptr);
    // Only a missing dimension becomes 100: 300 x 0 becomes 300 x 100.
    if (!width || !height)
        XtVaSetValues(s, XmNwidth, (XtArgVal)(width ? width : 100), XmNheight, (XtArgVal)(height ? height : 100),
                      nullptr);
}

void InterfaceView::toFront()
{
    Widget s = shell;
    // Before the shell is realized it has no window, and nothing is raised.
    if (!s || !XtWindow(s))
        return;
    XRaiseWindow(XtDisplay(s), XtWindow(s));
    // The dialogs are raised after the shell so that they stay above it.
    if (WidgetView *view = topView)
        view->raiseDialogs();
}

void InterfaceView::wmDelete()
{
    // Closing only hides the interface; its model stays.
    linterface->hide();
}

void InterfaceView::moveTo(short x, short y)
{
    if (Widget s = shell)
        XtMoveWidget(s, x, y);
}

void InterfaceView::setSize(unsigned short width, unsigned short height)
{
    if (Widget s = shell)
        XtVaSetValues(s, XmNwidth, (XtArgVal)width, XmNheight, (XtArgVal)height, nullptr);
}
