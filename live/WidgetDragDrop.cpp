#include "live/WidgetDragDrop.h"

#include <cstdio>
#include <cstring>

#include <Xm/Xm.h>

#include "framework/DragTransfer.h"
#include "framework/PixmapCache.h"
#include "framework/WidgetRef.h"
#include "framework/XorGC.h"
#include "live/PlacementEngine.h"
#include "live/WidgetDrop.h"
#include "live/WidgetView.h"
#include "model/Lproject.h"
#include "model/Lwidget.h"

namespace {

const char *const dragClass = "Lwidget";

// The drag from a live widget in progress, from the press until its drag
// context is gone.
struct Drag {
    Ref<WidgetView> source;
    short offsetX = 0, offsetY = 0;  // the press inside the source widget
    Rec feedback;                     // the outline drawn last
    Ref<WidgetView> feedbackView;     // where it was drawn; nil: none shown
    GC gc = nullptr;                  // XOR, made at the first outline
    Display *gcDisplay = nullptr;
    XFontStruct *font = nullptr;
    Widget context = nullptr;  // its drag context
};

// The drop in progress, from the drop until its drag context is gone.
struct Drop {
    Ref<WidgetView> target;
    short x = 0, y = 0;
    unsigned char operation = 0;
    WidgetDrop::Notify notify;
};

// Live as long as the process: views dying at exit still leave them.
Drag &drag()
{
    static Drag *d = new Drag;
    return *d;
}

Drop &drop()
{
    static Drop *d = new Drop;
    return *d;
}

// An invisible drag icon over the interfaces, where the outline shows the
// widget instead; made once per test display.
Widget invisibleIcon(Widget parent)
{
    static WidgetRef icon;
    // A drag icon is an object, not a widget: no screen of its own.
    if (!icon || XtDisplayOfObject(icon) != XtDisplay(parent)) {
        static const char bits[] = {1}, mask[] = {0};
        icon = PixmapCache::getIconFromBits(parent, bits, 1, 1, mask, 1, 1, 0, 0);
    }
    return icon;
}

void makeFeedbackGC(Drag &d, Widget w)
{
    d.gcDisplay = XtDisplay(w);
    d.font = PlacementEngine::loadFont(d.gcDisplay);
    // The pixel is the one of the widget drawn on, set at each outline.
    d.gc = XorGC::create(XtScreen(w), XorGC::pixel(w), d.font ? d.font->fid : 0);
}

void freeFeedbackGC(Drag &d)
{
    if (d.gc)
        XFreeGC(d.gcDisplay, d.gc);
    if (d.font)
        XFreeFont(d.gcDisplay, d.font);
    d.gc = nullptr;
    d.font = nullptr;
    d.gcDisplay = nullptr;
}

}  // namespace

WidgetView *WidgetDragDrop::getDragSource()
{
    return drag().source;
}

void WidgetDragDrop::startDrag(WidgetView *view, XEvent *event, short x, short y)
{
    Widget w = view->getWidget();
    Drag &d = drag();
    if (!w)
        return;
    d.source = view;
    d.offsetX = x;
    d.offsetY = y;
    d.feedbackView = nullptr;
    // The drag icon outside the interfaces is this drag's own: the drag
    // before may still be showing its icon (its end waits while a box is
    // up).
    Widget icon = nullptr;
    Lwidget *lw = view->getLwidget();
    if (Lproject *project = Lproject::current())
        if (project->getTopLevel() && lw->getPixmapFile())
            icon = PixmapCache::getIconFromPixmapName(project->getTopLevel(), lw->getPixmapFile());
    Atom targets[2];
    unsigned count = DragTransfer::exportTargets(XtDisplay(w), dragClass, targets);
    Widget context = DragTransfer::start(w, event, targets, count, convertProc, XmDROP_MOVE | XmDROP_COPY, nullptr);
    if (!context) {
        d.source = nullptr;
        if (icon)
            XtDestroyWidget(icon);
        return;
    }
    d.context = context;
    WidgetRef *classIcon = new WidgetRef;
    *classIcon = icon;
    XtAddCallback(context, XmNtopLevelEnterCallback, topLevelEnter, classIcon);
    XtAddCallback(context, XmNdestroyCallback, dragEnded, classIcon);
}

Widget WidgetDragDrop::getDragContext()
{
    return drag().context;
}

Boolean WidgetDragDrop::convertProc(Widget w, Atom *, Atom *target, Atom *type, XtPointer *value,
                                    unsigned long *length, int *format, unsigned long *, XtPointer, XtRequestId *)
{
    WidgetView *source = drag().source;
    Lwidget *dragged = source ? source->getLwidget() : nullptr;
    return DragTransfer::convert(w, *target, dragged, dragClass, dragged ? dragged->getName() : nullptr, type, value,
                                 length, format);
}

void WidgetDragDrop::topLevelEnter(Widget dragContext, XtPointer classIcon, XtPointer call)
{
    XmTopLevelEnterCallbackStruct *cb = (XmTopLevelEnterCallbackStruct *)call;
    XPointer found = nullptr;
    bool overInterface =
        XFindContext(XtDisplay(dragContext), cb->window, WidgetView::getContext(), &found) == 0 && found;
    Lproject *project = Lproject::current();
    Widget icon = *static_cast<WidgetRef *>(classIcon);
    if (overInterface && project && project->getTopLevel())
        icon = invisibleIcon(project->getTopLevel());
    if (icon)
        XtVaSetValues(dragContext, XmNsourceCursorIcon, icon, nullptr);
}

void WidgetDragDrop::dragEnded(Widget context, XtPointer classIcon, XtPointer)
{
    // The context uses its icon to the end: destroyed from here, the icon
    // goes after it, since Xt first finishes the destruction under way.
    WidgetRef *icon = static_cast<WidgetRef *>(classIcon);
    if (Widget w = *icon)
        XtDestroyWidget(w);
    delete icon;
    Drag &d = drag();
    if (d.context == context)
        d.context = nullptr;
    eraseFeedback();
    d.source = nullptr;
    freeFeedbackGC(d);
}

void WidgetDragDrop::registerDropSite(Widget w)
{
    unregisterDropSite(w);
    Atom import = XInternAtom(XtDisplay(w), dragClass, False);
    Arg args[8];
    Cardinal n = 0;
    XtSetArg(args[n], XmNimportTargets, &import); n++;
    XtSetArg(args[n], XmNnumImportTargets, 1); n++;
    XtSetArg(args[n], XmNdropSiteOperations, XmDROP_MOVE | XmDROP_COPY); n++;
    XtSetArg(args[n], XmNdropProc, dropProc); n++;
    XtSetArg(args[n], XmNdragProc, dragProc); n++;
    XtSetArg(args[n], XmNanimationStyle, XmDRAG_UNDER_NONE); n++;
    XtSetArg(args[n], XmNdropSiteType, XmDROP_SITE_COMPOSITE); n++;
    XmDropSiteRegister(w, args, n);
}

void WidgetDragDrop::unregisterDropSite(Widget w)
{
    if (XmDropSiteRegistered(w))
        XmDropSiteUnregister(w);
}

void WidgetDragDrop::startUpdate(Widget ref)
{
    XmDropSiteStartUpdate(ref);
}

void WidgetDragDrop::endUpdate(Widget ref)
{
    XmDropSiteEndUpdate(ref);
}

void WidgetDragDrop::destroy(Widget w)
{
    // A shell takes its database with it: an update held open on it would
    // be closed after the database is gone.
    if (XtIsShell(w)) {
        XtDestroyWidget(w);
        return;
    }
    // Each site leaves the database in a destroy callback of its widget,
    // children first: w's own callback, added last, comes after them all.
    startUpdate(w);
    XtAddCallback(w, XmNdestroyCallback, destroyed, nullptr);
    XtDestroyWidget(w);
}

void WidgetDragDrop::destroyed(Widget w, XtPointer, XtPointer)
{
    endUpdate(w);
}

Rec WidgetDragDrop::origin(short x, short y)
{
    Drag &d = drag();
    Rec r;
    r.x = x;
    r.y = y;
    if (!d.source.isNil()) {
        r.x -= d.offsetX;
        r.y -= d.offsetY;
    }
    r.gridX(PlacementEngine::getGrid());
    r.gridY(PlacementEngine::getGrid());
    return r;
}

void WidgetDragDrop::drawXorRec(WidgetView *view, const Rec &r)
{
    Widget w = view->getWidget();
    Drag &d = drag();
    if (!w || !XtWindow(w))
        return;
    if (d.gcDisplay != XtDisplay(w)) {
        freeFeedbackGC(d);
        makeFeedbackGC(d, w);
    }
    XSetForeground(d.gcDisplay, d.gc, XorGC::pixel(w));
    Window win = XtWindow(w);
    XDrawRectangle(d.gcDisplay, win, d.gc, r.x, r.y, r.width, r.height);
    if (!d.font)
        return;
    char text[32];
    int length = snprintf(text, sizeof text, "%+d%+d", r.x, r.y);
    int direction, ascent, descent;
    XCharStruct extents;
    XTextExtents(d.font, text, length, &direction, &ascent, &descent, &extents);
    int tx = r.x + r.width / 2 - (extents.lbearing + extents.rbearing) / 2;
    int ty = r.y + r.height / 2 + (extents.ascent + extents.descent) / 2;
    XDrawString(d.gcDisplay, win, d.gc, tx, ty, text, length);
}

void WidgetDragDrop::eraseFeedback()
{
    Drag &d = drag();
    if (WidgetView *v = d.feedbackView)
        drawXorRec(v, d.feedback);
    d.feedbackView = nullptr;
}

void WidgetDragDrop::showFeedback(WidgetView *site, short x, short y, unsigned char operation)
{
    Drag &d = drag();
    WidgetView *source = d.source;
    if (!site || !source)
        return;
    Lwidget *target = site->getLwidget();
    if (!WidgetView::isDropValid(target, source->getLwidget(), operation, x, y))
        return;
    WidgetView *taker = WidgetView::findWidget(target);
    if (!taker)
        return;
    Rec r = origin(x, y);
    Rec size = source->getWindowRec();
    r.width = size.width;
    r.height = size.height;
    drawXorRec(taker, r);
    d.feedback = r;
    d.feedbackView = taker;
}

void WidgetDragDrop::dragProc(Widget w, XtPointer, XtPointer call)
{
    XmDragProcCallbackStruct *cb = (XmDragProcCallbackStruct *)call;
    switch (cb->reason) {
    case XmCR_DROP_SITE_LEAVE_MESSAGE:
        eraseFeedback();
        break;
    case XmCR_DROP_SITE_ENTER_MESSAGE:
    case XmCR_DROP_SITE_MOTION_MESSAGE:
        eraseFeedback();
        showFeedback(WidgetView::findWidget(w), cb->x, cb->y, cb->operation);
        break;
    default:
        break;
    }
}

void WidgetDragDrop::dropProc(Widget w, XtPointer, XtPointer call)
{
    XmDropProcCallbackStruct *cb = (XmDropProcCallbackStruct *)call;
    eraseFeedback();
    WidgetView *site = WidgetView::findWidget(w);
    // A help request or a drop that neither moves nor copies takes nothing.
    if (!site || cb->dropAction != XmDROP || (cb->operation != XmDROP_MOVE && cb->operation != XmDROP_COPY)) {
        DragTransfer::refuse(cb->dragContext);
        return;
    }
    Drop &p = drop();
    p.target = site;
    p.x = cb->x;
    p.y = cb->y;
    p.operation = cb->operation;
    XtAddCallback(cb->dragContext, XmNdestroyCallback, dropEnded, nullptr);
    DragTransfer::transfer(cb, dragClass, receive, nullptr);
}

char WidgetDragDrop::receive(Lobject *object, XtPointer)
{
    Drop &p = drop();
    WidgetView *site = p.target;
    Lwidget *dragged = dynamic_cast<Lwidget *>(object);
    if (!site || !dragged)
        return 0;
    Lwidget *target = site->getLwidget();
    short x = p.x, y = p.y;
    if (!WidgetView::isDropValid(target, dragged, p.operation, x, y))
        return 0;
    Rec r = origin(x, y);
    return WidgetDrop::place(target, dragged, p.operation == XmDROP_MOVE, r.x, r.y, p.notify);
}

void WidgetDragDrop::dropEnded(Widget, XtPointer, XtPointer)
{
    Drop &p = drop();
    p.target = nullptr;
    WidgetDrop::announce(p.notify);
}
