/*
 * Routes the pointer and key events of live widgets to the editor's gestures instead of the
 * widgets themselves. attach puts handlers on a widget, records its view in a shared map, and
 * installs a per-display press dispatcher that hands presses on insensitive attached widgets
 * (which the toolkit would drop) to ButtonPressEvent, chaining to the display's earlier dispatcher
 * otherwise. ButtonPressEvent lets everything through in test mode; otherwise Button3 builds
 * controllers and pops up a menu, Button2 starts a drag, and Button1 selects, moves or resizes, or
 * on a double click runs default actions. The controller list is shared by the popup and the
 * double click, and each build discards the last one.
 */
#include "live/WidgetGestures.h"

#include <cstring>
#include <unordered_map>

#include <Xm/Xm.h>

#include "framework/Controller.h"
#include "framework/KivView.h"
#include "framework/core/CanvasGeometry.h"
#include "framework/core/Selectable.h"
#include "live/PlacementEngine.h"
#include "live/WidgetController.h"
#include "live/WidgetDragDrop.h"
#include "live/WidgetView.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
#include "model/Lwidget.h"

namespace {

// The non-press events whose handler stops them outside test mode, so the widget's own
// translations see them only in test mode.
const EventMask passedMask = ButtonReleaseMask | KeyPressMask | KeyReleaseMask | EnterWindowMask |
                             LeaveWindowMask | Button2MotionMask | Button3MotionMask;


// The live widgets attached, with the view each one's gestures go to.
std::unordered_map<Widget, WidgetView *> &targets()
{
    // Never freed, so destroy callbacks that run while the process exits still find the map.
    static auto *attached = new std::unordered_map<Widget, WidgetView *>;
    return *attached;
}

// The press dispatcher of each display before ours, to which ours passes on.
std::unordered_map<Display *, XtEventDispatchProc> &previousDispatchers()
{
    static auto *previous = new std::unordered_map<Display *, XtEventDispatchProc>;
    return *previous;
}

// (x, y) of window from, in the window of w.
bool translate(Widget w, Window from, int &x, int &y)
{
    // An unrealized widget has no window to translate into, so callers skip the gesture.
    if (!w || !XtWindow(w))
        return false;
    Window child;
    // x and y are overwritten in place; the result is False when the two windows are on different
    // screens.
    return XTranslateCoordinates(XtDisplay(w), from, XtWindow(w), x, y, &x, &y, &child);
}

}  // namespace

Time WidgetGestures::lastPress = 0;
// Both defaults can be replaced through setMoveResize and setControllerFactory.
WidgetGestures::MoveResize WidgetGestures::moveResize = PlacementEngine::moveOrResize;
WidgetGestures::ControllerFactory WidgetGestures::factory = WidgetController::create;

void WidgetGestures::attach(Widget w, WidgetView *target)
{
    XtAddEventHandler(w, ButtonPressMask, False, ButtonPressEvent, target);
    XtAddEventHandler(w, passedMask, False, PassInTestMode, target);
    targets()[w] = target;
    XtAddCallback(w, XtNdestroyCallback, forget, nullptr);
    Display *d = XtDisplay(w);
    XtEventDispatchProc previous = XtSetEventDispatcher(d, ButtonPress, dispatchPress);
    // On a later attach for the same display the previous dispatcher is already ours, so only the
    // first foreign one is kept and the chain never calls itself.
    if (previous != dispatchPress)
        previousDispatchers()[d] = previous;
}

void WidgetGestures::detach(Widget w, WidgetView *target)
{
    XtRemoveEventHandler(w, ButtonPressMask, False, ButtonPressEvent, target);
    XtRemoveEventHandler(w, passedMask, False, PassInTestMode, target);
    XtRemoveCallback(w, XtNdestroyCallback, forget, nullptr);
    auto found = targets().find(w);
    // Erased only for the same view, since the widget may have been attached again to another view
    // since.
    if (found != targets().end() && found->second == target)
        targets().erase(found);
}

void WidgetGestures::forget(Widget w, XtPointer, XtPointer)
{
    // Drops the entry so that a later widget reusing this pointer is not taken for the dead one.
    targets().erase(w);
}

Boolean WidgetGestures::dispatchPress(XEvent *event)
{
    Display *d = event->xany.display;
    if (!WidgetView::getTestMode()) {
        Widget w = XtWindowToWidget(d, event->xany.window);
        // Only insensitive attached widgets are handled here; sensitive ones reach their
        // ButtonPressEvent handler through normal dispatch.
        auto found = w && !XtIsSensitive(w) ? targets().find(w) : targets().end();
        if (found != targets().end()) {
            Boolean cont = False;
            ButtonPressEvent(w, found->second, event, &cont);
            // True tells Xt that the press was dispatched, so it goes nowhere else.
            return True;
        }
    }
    auto previous = previousDispatchers().find(d);
    // With no earlier dispatcher the press counts as not dispatched.
    return previous != previousDispatchers().end() && previous->second ? previous->second(event) : False;
}

void WidgetGestures::setMoveResize(MoveResize f)
{
    // A null f leaves Button1 presses as plain clicks, since button1 presets noChange.
    moveResize = f;
}

void WidgetGestures::setControllerFactory(ControllerFactory f)
{
    // Null restores the default factory.
    factory = f ? f : WidgetController::create;
}

RefArray<Controller> &WidgetGestures::getControllers()
{
    // Lives as long as the process: controllers dying at exit still leave it.
    static RefArray<Controller> *controllers = new RefArray<Controller>;
    return *controllers;
}

void WidgetGestures::PassInTestMode(Widget, XtPointer, XEvent *, Boolean *cont)
{
    *cont = WidgetView::getTestMode();
}

void WidgetGestures::ButtonPressEvent(Widget, XtPointer target, XEvent *event, Boolean *cont)
{
    *cont = WidgetView::getTestMode();
    WidgetView *view = (WidgetView *)target;
    // In test mode cont stays True and the widget itself gets the press; a view without a widget
    // ignores it.
    if (*cont || !view->getWidget())
        return;
    // The press's own button and position: a quick click may be over before
    // the pointer could be asked.
    int x = event->xbutton.x, y = event->xbutton.y;
    Window from = event->xbutton.window;
    switch (event->xbutton.button) {
    case Button3:
        popup(view, from, x, y);
        break;
    case Button2:
        // The drag's start point is taken relative to the view's own widget, and there is no drag
        // when that widget has no window.
        if (translate(view->getWidget(), from, x, y))
            WidgetDragDrop::startDrag(view, event, (short)x, (short)y);
        break;
    case Button1:
        button1(view, event);
        break;
    default:
        break;
    }
}

void WidgetGestures::makeControllers(WidgetView *view)
{
    RefArray<Controller> &list = getControllers();
    Controller::discard(list);
    Lwidget *pressed = view->getLwidget();
    // An unselected pressed widget gets one controller of its own; otherwise each selected Lwidget
    // gets one, and other selected kinds are skipped.
    if (!pressed->isSelected()) {
        list.add(factory(pressed, view));
        return;
    }
    RefArray<Selectable> selected = Selectable::getSelection();
    for (unsigned i = 0; i < selected.getSize(); i++)
        if (Lwidget *w = dynamic_cast<Lwidget *>((Selectable *)selected[i]))
            list.add(factory(w, view));
}

void WidgetGestures::popup(WidgetView *view, Window from, int x, int y)
{
    // The menu is placed in the coordinates of the top view's widget.
    Widget top = view->findTop()->getWidget();
    if (!translate(top, from, x, y))
        return;
    makeControllers(view);
    RefArray<Controller> &list = getControllers();
    // The list is empty when the selection holds no Lwidget.
    if (list.getSize() == 0)
        return;
    list[0]->popupMenu(top, (short)x, (short)y, list);
    // The menu grabs Button3 on its parent, which would keep the next press
    // from reaching the live widgets' handlers.
    XtUngrabButton(top, Button3, AnyModifier);
}

void WidgetGestures::button1(WidgetView *view, XEvent *event)
{
    Time now = event->xbutton.time;
    bool doubleClick = CanvasGeometry::isDoubleClick(now, lastPress);
    // Updated on every press, so a third click is compared with the second.
    lastPress = now;
    // Default actions and moveResize can change the tree; alive is checked after each to see
    // whether this view is still there.
    Ref<WidgetView> alive(view);
    if (doubleClick) {
        makeControllers(view);
        // A copy, so default actions that rebuild the shared list do not change the array being
        // walked.
        RefArray<Controller> list = getControllers();
        KivView::setWaitCursor(1);
        for (unsigned i = 0; i < list.getSize(); i++)
            if (Controller *c = list[i])
                c->defaultAction();
        KivView::setWaitCursor(0);
        if (alive.isNil() || !view->getWidget())
            return;
    }
    Lwhere where;
    where.noChange = 1;
    if (moveResize)
        where = moveResize(view->getWidget());
    if (alive.isNil() || where.cancelled)
        return;
    if (where.noChange)
        view->getLwidget()->select((event->xbutton.state & ControlMask) != 0);
    else
        setGeometry(view, where);
}

void WidgetGestures::setGeometry(WidgetView *view, const Lwhere &where)
{
    Lwidget *w = view->getLwidget();
    Lproperty *props = w->getProperties();
    if (!props)
        return;
    int x, y, width, height;
    // Position and size go from pixels into the widget's unit type before they are stored.
    props->convertFromPixel(where.x, where.y, x, y);
    props->convertFromPixel(where.width, where.height, width, height);
    // These classes' live widget sits inside a scrolled window that the
    // creation function made; the position is the scrolled window's.
    const char *cls = w->getClass() ? w->getClass()->getName() : "";
    if (!std::strcmp(cls, "XmCreateScrolledText") || !std::strcmp(cls, "XmCreateScrolledList")) {
        Position sx = 0, sy = 0;
        XtVaGetValues(XtParent(view->getWidget()), XmNx, &sx, XmNy, &sy, nullptr);
        x += sx;
        y += sy;
    }
    props->setResource("x", (long)x);
    props->setResource("y", (long)y);
    props->setResource("width", (long)width);
    props->setResource("height", (long)height);
    // CHANGE_GEOMETRY lets the views rebuild the shell as well when the widget is a direct child
    // of it.
    w->changed(CHANGE_VALUE | CHANGE_GEOMETRY);
}
