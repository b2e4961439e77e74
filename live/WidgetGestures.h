#ifndef QUORVEL_WIDGETGESTURES_H
#define QUORVEL_WIDGETGESTURES_H

#include <X11/Intrinsic.h>

#include "framework/core/RefArray.h"
#include "model/Lwhere.h"

class Controller;
class Lwidget;
class WidgetView;

// The editor's gestures on live widgets. In editing mode the pointer and key
// events of a live widget stop at its handlers (the widget's translations
// never see them): Button1 selects (with Control: adds to the selection),
// moves or resizes the widget, and a double click (as the item canvases
// count one, CanvasGeometry) runs the default action of the selected
// widgets; Button2 drags it; Button3 pops up the menu of the
// selected widgets, or of the pressed one when it is not selected. In test
// mode every event passes on to the widget. Insensitive widgets (and those
// in an insensitive manager) take the gestures too; in test mode they stay
// without input, as in the built program.
class WidgetGestures {
public:
    // The interactive move or resize of a live widget pressed with Button1:
    // a click (noChange), a cancel, or the new geometry in pixels in the
    // parent's window.
    typedef Lwhere (*MoveResize)(Widget widget);
    // The popup menu and default action of a widget raised on a view.
    typedef Controller *(*ControllerFactory)(Lwidget *w, WidgetView *view);

    // Sends the pointer and key events of w to the gestures of target.
    static void attach(Widget w, WidgetView *target);
    static void detach(Widget w, WidgetView *target);

    // By default the interactive move or resize (PlacementEngine) and the widget's
    // own controller (WidgetController). null: every press is a click, and
    // the factory is the default one again.
    static void setMoveResize(MoveResize moveResize);
    static void setControllerFactory(ControllerFactory factory);

    // The controllers of the last popup or double click; owned until the
    // next one discards them (Controller::discard).
    static RefArray<Controller> &getControllers();

private:
    // The display's press dispatcher: the toolkit gives an insensitive
    // widget no input, but in editing mode its presses are the builder's.
    static Boolean dispatchPress(XEvent *event);
    static void forget(Widget w, XtPointer, XtPointer);
    static void ButtonPressEvent(Widget w, XtPointer target, XEvent *event, Boolean *cont);
    static void PassInTestMode(Widget, XtPointer, XEvent *, Boolean *cont);
    static void makeControllers(WidgetView *view);
    static void popup(WidgetView *view, Window from, int x, int y);
    static void button1(WidgetView *view, XEvent *event);
    static void setGeometry(WidgetView *view, const Lwhere &where);

    static Time lastPress;
    static MoveResize moveResize;
    static ControllerFactory factory;
};

#endif
