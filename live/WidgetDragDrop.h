#ifndef QUORVEL_WIDGETDRAGDROP_H
#define QUORVEL_WIDGETDRAGDROP_H

#include <X11/Intrinsic.h>
#include <Xm/DragDrop.h>

#include "framework/core/Rec.h"

class Lobject;
class WidgetView;

// Drag and drop of live widgets. A live widget dragged with Button2 offers
// its name and its token of class "Lwidget" (DragTransfer); every editable
// live widget but a shell is a drop site for "Lwidget", whatever the drag
// came from (another live widget, a tree of widgets, the class palette, the
// editor's display). While a drag from a live widget moves over the
// interfaces, an XOR outline of the dragged widget shows where it would go.
// A valid drop moves the widget or adds a copy (WidgetDrop); an invalid one
// fails and changes nothing.
class WidgetDragDrop {
public:
    // Starts the drag of view's widget from a Button2 press at (x, y) in its
    // window.
    static void startDrag(WidgetView *view, XEvent *event, short x, short y);
    // The view a drag in progress started from; null when none or when the
    // drag came from elsewhere.
    static WidgetView *getDragSource();
    // The drag context of the drag from a live widget started last, until
    // it is destroyed; null when none.
    static Widget getDragContext();

    // Makes w a drop site for widgets, after taking off any drop site the
    // toolkit gave it.
    static void registerDropSite(Widget w);
    static void unregisterDropSite(Widget w);
    // Between the two, the drop sites of ref's shell change without the
    // shell's drop-site database being written anew at each change: once at
    // the end. They nest.
    static void startUpdate(Widget ref);
    static void endUpdate(Widget ref);
    // Destroys w with its subtree, whose drop sites leave the shell's
    // database in one update, also when Xt destroys w only once the event
    // being dispatched is done.
    static void destroy(Widget w);

    // Draws r into view's window in XOR (drawing it again erases it), with
    // its position as text in its middle.
    static void drawXorRec(WidgetView *view, const Rec &r);

private:
    static Boolean convertProc(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                               unsigned long *length, int *format, unsigned long *, XtPointer, XtRequestId *);
    static void topLevelEnter(Widget dragContext, XtPointer, XtPointer call);
    static void dragEnded(Widget, XtPointer, XtPointer);
    static void dragProc(Widget w, XtPointer, XtPointer call);
    static void dropProc(Widget w, XtPointer, XtPointer call);
    static char receive(Lobject *object, XtPointer);
    static void dropEnded(Widget, XtPointer, XtPointer);
    static void destroyed(Widget w, XtPointer, XtPointer);
    static void showFeedback(WidgetView *site, short x, short y, unsigned char operation);
    static void eraseFeedback();
    // The drop position (x, y) in the taker's window moved by the press
    // offset of a drag from a live widget, on the grid.
    static Rec origin(short x, short y);
};

#endif
