/*
 * Wraps a popup shell made from an interface's top widget as a window. The constructor builds the
 * shell once; moveTo and setSize act on it only when that succeeded, and the window manager's
 * close only hides the interface.
 */
#include "model/InterfaceView.h"

#include <vector>

#include <X11/IntrinsicP.h>  // XtMoveWidget

#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproperty.h"
#include "model/Lwidget.h"

InterfaceView::InterfaceView(Widget parent, Linterface *interface) : KivView(parent, interface), linterface(interface)
{
    Lwidget *top = interface->getShell();
    Lcreator *cls = top ? top->getClass() : nullptr;
    if (!cls)
        return;
    Lproperty *props = top->getProperties();
    unsigned n = props ? props->getSize() : 0;
    std::vector<Arg> args(n + 1);
    if (props)
        props->getArgList(args.data(), n);
    // A null parent makes the creator build a popup shell of the test display, which only a shell
    // class can give.
    Widget created = cls->createWidget(nullptr, top->getName(), args.data(), n);
    if (!created)
        return;
    // A shell of zero size cannot be realized.
    Dimension width = 0, height = 0;
    XtVaGetValues(created, XmNwidth, &width, XmNheight, &height, nullptr);
    // Only the missing dimension gets 100: a 300 x 0 shell becomes 300 x 100, a 0 x 0 one 100 x
    // 100.
    if (!width || !height)
        XtVaSetValues(created, XmNwidth, (XtArgVal)(width ? width : 100), XmNheight,
                      (XtArgVal)(height ? height : 100), nullptr);
    // shell stays unset on every early return above, so the window then has no shell to move or
    // size.
    shell = created;
}

void InterfaceView::wmDelete()
{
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
