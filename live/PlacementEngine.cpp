/*
 * Runs the interactive placement and the move or resize of live widgets on the test display by
 * polling the pointer and drawing feedback in XOR on the root window. place and track each make a
 * fresh engine for one answer, after initClass has made the static cursors, graphics context and
 * font for that display; the statics are shared by every engine and freed when the display closes.
 * askPlace waits for Button1 to be up, grabs, lets feed drive a PlacementGesture from pointer
 * queries and queued button events, then finds the container and converts the point. follow
 * samples the widget's own window and applies the PlacementGeometry steps until the release.
 */
#include "live/PlacementEngine.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <X11/cursorfont.h>

#include "framework/XorGC.h"
#include "live/PlacementGeometry.h"
#include "live/PlacementGesture.h"
#include "live/WidgetView.h"
#include "model/AppHooks.h"
#include "model/Lproject.h"
#include "model/Lwidget.h"

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>  // XESetCloseDisplay
#undef min
#undef max

using namespace PlacementGeometry;

namespace {

// Between two pointer queries: keeps the polling loops from filling the
// server with requests while they still see every gesture.
void pollPause()
{
    usleep(1000);
}

Lwhere cancelled()
{
    Lwhere where;
    where.cancelled = 1;
    return where;
}

}  // namespace

unsigned PlacementEngine::grid = 10;
Display *PlacementEngine::display = nullptr;
GC PlacementEngine::gc = nullptr;
XFontStruct *PlacementEngine::font = nullptr;
Cursor PlacementEngine::cross = 0, PlacementEngine::mv = 0, PlacementEngine::t = 0, PlacementEngine::b = 0,
       PlacementEngine::l = 0, PlacementEngine::r = 0, PlacementEngine::tl = 0, PlacementEngine::tr = 0,
       PlacementEngine::bl = 0, PlacementEngine::br = 0;

void PlacementEngine::setGrid(unsigned g)
{
    // 0 counts as 1, so getGrid never answers 0.
    grid = g < 1 ? 1 : g;
}

void PlacementEngine::initClass(Display *d)
{
    // The same display again: the statics already name its resources.
    if (d == display)
        return;
    // One set of resources is kept at a time: those of another display are freed before being
    // replaced.
    if (display)
        forget();
    display = d;
    // The connection's end (a project closing its test display) must not
    // leave the statics naming its resources.
    if (XExtCodes *codes = XAddExtension(d))
        XESetCloseDisplay(d, codes->extension, closeDisplay);
    // Each static cursor with its shape from the cursor font; forget frees the same ten.
    struct {
        Cursor *cursor;
        unsigned shape;
    } cursors[] = {
        {&cross, XC_cross},         {&mv, XC_fleur},
        {&t, XC_top_side},          {&b, XC_bottom_side},
        {&l, XC_left_side},         {&r, XC_right_side},
        {&tl, XC_top_left_corner},  {&tr, XC_top_right_corner},
        {&bl, XC_bottom_left_corner}, {&br, XC_bottom_right_corner},
    };
    for (auto &c : cursors)
        *c.cursor = XCreateFontCursor(d, c.shape);

    // May be null; drawSize then centres on zero extents.
    font = loadFont(d);
    // The feedback goes over every window of the screen: drawn on the root.
    Screen *screen = DefaultScreenOfDisplay(d);
    gc = XorGC::create(screen, XorGC::pixel(screen), font ? font->fid : 0);
}

XFontStruct *PlacementEngine::loadFont(Display *d)
{
    const char *fontName = AppHooks::get().getLwhereFont();
    XFontStruct *loaded = XLoadQueryFont(d, fontName ? fontName : "fixed");
    // An application font that fails to load falls back to "fixed"; when that fails too the answer
    // is null.
    return loaded ? loaded : XLoadQueryFont(d, "fixed");
}

void PlacementEngine::forget()
{
    if (gc)
        XFreeGC(display, gc);
    if (font)
        XFreeFont(display, font);
    // Zeroing each cursor lets a later initClass start empty and keeps a second forget from
    // freeing anything twice.
    for (Cursor *c : {&cross, &mv, &t, &b, &l, &r, &tl, &tr, &bl, &br}) {
        if (*c)
            XFreeCursor(display, *c);
        *c = 0;
    }
    gc = nullptr;
    font = nullptr;
    display = nullptr;
}

// Xlib calls this when a connection that has the extension closes; only the engine's own display
// is forgotten.
int PlacementEngine::closeDisplay(Display *d, XExtCodes *)
{
    if (d == display)
        forget();
    return 0;
}

bool PlacementEngine::query(Window w, Pointer &p)
{
    Window root;
    // False when the pointer is on another screen than w's; the root it is on is not kept.
    return XQueryPointer(display, w, &root, &p.child, &p.rootX, &p.rootY, &p.x, &p.y, &p.mask);
}

bool PlacementEngine::grab(Window root, Cursor cursor)
{
    // Confined to root, the pointer cannot leave this screen; only button events are reported.
    return XGrabPointer(display, root, True, ButtonPressMask | ButtonReleaseMask, GrabModeAsync, GrabModeAsync, root,
                        cursor, CurrentTime) == GrabSuccess;
}

bool PlacementEngine::nextButtonEvent(unsigned long since, XButtonEvent &event)
{
    struct Match {
        // Events made for requests before since are skipped and stay in the queue: XCheckIfEvent
        // takes out only the match.
        static Bool after(Display *, XEvent *e, XPointer since)
        {
            return (e->type == ButtonPress || e->type == ButtonRelease) &&
                   e->xbutton.serial >= *reinterpret_cast<unsigned long *>(since);
        }
    };
    XEvent e;
    if (!XCheckIfEvent(display, &e, Match::after, reinterpret_cast<XPointer>(&since)))
        return false;
    event = e.xbutton;
    return true;
}

Window PlacementEngine::windowAt(Window root, int x, int y)
{
    Window w = root, child = 0;
    int wx, wy;
    // XTranslateCoordinates names the child of w that holds the point, 0 when none, so the loop
    // descends to the deepest one.
    while (XTranslateCoordinates(display, root, w, x, y, &wx, &wy, &child) && child)
        w = child;
    return w;
}

Cursor PlacementEngine::setMode(int px, int py, int w3, int h3)
{
    where.mode = modeOf(px, py, w3, h3);
    // Indexed by Mode: the order must follow the enum, MOVE 0 up to TOP_RIGHT 8.
    const Cursor cursors[] = {mv, t, tl, l, bl, b, br, r, tr};
    return cursors[where.mode];
}

void PlacementEngine::calculate(int dx, int dy, int &rx, int &ry, unsigned short &rwidth, unsigned short &rheight)
{
    step((Mode)where.mode, dx, dy, rx, ry, rwidth, rheight);
}

void PlacementEngine::doGrid(Rec &rec)
{
    snapEdges((Mode)where.mode, rec, grid);
}

void PlacementEngine::drawSize(Window w, int rx, int ry, int rwidth, int rheight)
{
    if (!gc)
        return;
    char text[32];
    int n = snprintf(text, sizeof text, "%dx%d", rwidth, rheight);
    int direction = 0, ascent = 0, descent = 0;
    XCharStruct overall = {};
    // Without a font the extents stay zero and the text's origin is the rectangle's centre.
    if (font)
        XTextExtents(font, text, n, &direction, &ascent, &descent, &overall);
    int textX, baseline;
    labelOrigin(rx, ry, rwidth, rheight, overall.lbearing, overall.rbearing, overall.ascent, overall.descent, textX,
                baseline);
    XDrawString(display, w, gc, textX, baseline, text, n);
}

void PlacementEngine::drawConfigure(Window w, int rx, int ry, int rwidth, int rheight)
{
    if (!gc)
        return;
    Screen *screen = DefaultScreenOfDisplay(display);
    Window root = RootWindowOfScreen(screen), child;
    int ox = rx, oy = ry;
    // The drawing is on the root, so the rectangle goes into root coordinates; should the
    // translation fail, w's own are used.
    XTranslateCoordinates(display, w, root, rx, ry, &ox, &oy, &child);
    XDrawRectangle(display, root, gc, ox, oy, rwidth, rheight);
    // Grid lines at the thirds, e.g. a width of 90 gives lines at 30 and 60; they stop one pixel
    // short of the outline, as XOR drawing a pixel twice would erase it.
    for (int i = 1; i <= 2; i++) {
        int vx = ox + i * (rwidth / 3), hy = oy + i * (rheight / 3);
        XDrawLine(display, root, gc, vx, oy + 1, vx, oy + rheight - 1);
        XDrawLine(display, root, gc, ox + 1, hy, ox + rwidth - 1, hy);
    }
    drawSize(root, ox, oy, rwidth, rheight);
}

void PlacementEngine::drawBand(Window root, int x0, int y0, int px, int py)
{
    if (!gc)
        return;
    // XDrawRectangle needs the top left corner and sizes of 0 or more: a start (100, 50) and a
    // pointer (60, 80) give (60, 50) and 40x30.
    XDrawRectangle(display, root, gc, px < x0 ? px : x0, py < y0 ? py : y0, abs(px - x0), abs(py - y0));
    XDrawLine(display, root, gc, x0, y0, px, py);
    XDrawLine(display, root, gc, x0, py, px, y0);
    // The signed size is shown, so a band dragged left of its start reads e.g. "-40x30".
    drawSize(root, x0, y0, px - x0, py - y0);
}

bool PlacementEngine::passEnds(const Pointer &p, bool stop)
{
    if (p.mask & Button3Mask) {
        where.cancelled = 1;
        stop = true;
    }
    flushPass(stop);
    return stop;
}

void PlacementEngine::flushPass(bool stop)
{
    // Flushing makes the pass's XOR drawing visible before the pause.
    XFlush(display);
    if (!stop)
        pollPause();
}

Window PlacementEngine::parentWindow(Window w)
{
    Window root, parentWin = 0, *kids = nullptr;
    unsigned n = 0;
    // A failure answers 0, which ends findContainer's climb.
    if (!XQueryTree(display, w, &root, &parentWin, &kids, &n))
        return 0;
    if (kids)
        XFree(kids);
    return parentWin;
}

Window PlacementEngine::findContainer(Window pressed, Window root)
{
    // Windows that no widget owns (another client's, a window a widget
    // made for itself) belong to the nearest ancestor that is a widget.
    Widget w = nullptr;
    // Climbs X windows to the first a widget owns; reaching root leaves w null.
    for (Window win = pressed; win && win != root && !(w = XtWindowToWidget(display, win));)
        win = parentWindow(win);
    // A widget Motif made inside a live widget (a dialog's button, a scroll
    // bar, a clip window) belongs to that live widget.
    WidgetView *view = nullptr;
    while (w && !(view = WidgetView::findWidget(w)))
        w = XtParent(w);
    // Inside a link every press is on the link; links and the widgets that
    // take no children are passed over for their parents.
    for (view = view ? view->getHandlerTarget() : nullptr; view; view = view->getParent()) {
        Widget live = view->getWidget();
        // Only an editable view whose realised widget can hold children is a container.
        if (view->isEditable() && live && XtWindow(live) && XtIsComposite(live)) {
            where.parent = view->getLwidget();
            return XtWindow(live);
        }
    }
    where.parent = nullptr;
    // No container: askPlace keeps root coordinates.
    return root;
}

Lwhere PlacementEngine::place(char sized)
{
    Lproject *project = Lproject::current();
    Widget top = project ? project->getTopLevel() : nullptr;
    if (!top)
        return cancelled();
    initClass(XtDisplay(top));
    // A fresh engine per call, so where starts empty; only the statics carry over.
    PlacementEngine engine;
    engine.askPlace(sized);
    return engine.where;
}

void PlacementEngine::askPlace(char sized)
{
    Window root = RootWindowOfScreen(DefaultScreenOfDisplay(display));
    Pointer p;
    // The press that started the command may still be down.
    for (;;) {
        if (!query(root, p)) {
            where.cancelled = 1;
            return;
        }
        // A press still held from the command would otherwise be taken as the placement's press.
        if (!(p.mask & Button1Mask))
            break;
        pollPause();
    }
    // Button events the server makes from now on; older ones are not this
    // placement's.
    const unsigned long grabbed = NextRequest(display);
    // The cursor starts as the top left corner for a sized placement; moveBand changes it as the
    // band turns.
    if (!grab(root, sized ? tl : cross)) {
        where.cancelled = 1;
        return;
    }
    PlacementGesture gesture(sized, grid);
    Window pressWindow = feed(gesture, root, grabbed);
    // The grab is released however the gesture ended.
    XUngrabPointer(display, CurrentTime);
    XFlush(display);
    where.cancelled = !gesture.isDone() || gesture.isCancelled();
    if (where.cancelled)
        return;

    Window target = findContainer(pressWindow, root);
    const PlacementGesture::Placed placed = gesture.getPlaced();
    where.width = placed.width;
    where.height = placed.height;
    // The gesture's point is in root coordinates; inside a container it is translated into the
    // container's window, then cut down to the grid towards 0, e.g. 37 with a grid of 10 gives 30
    // and -7 gives 0.
    int tx = placed.x, ty = placed.y;
    Window child;
    if (target != root)
        XTranslateCoordinates(display, root, target, placed.x, placed.y, &tx, &ty, &child);
    where.x = toPosition(down(tx, grid));
    where.y = toPosition(down(ty, grid));
}

Window PlacementEngine::feed(PlacementGesture &gesture, Window root, unsigned long grabbed)
{
    Pointer p;
    Window pressWindow = root;
    while (!gesture.isDone()) {
        // The grab confines the pointer to this screen: a failed query
        // leaves no point to return.
        if (!query(root, p))
            break;
        // A quick click (a tap on a touchpad) presses and releases between
        // two queries: the grab's events still tell it.
        XButtonEvent e;
        // Queued events come before the sample of this pass, so that a click made between two
        // queries is still seen.
        while (!gesture.isDone() && nextButtonEvent(grabbed, e)) {
            // The pointer may have moved on since: the press's own point
            // decides.
            if (gesture.event({e.type == ButtonPress, e.button, e.x_root, e.y_root}) == PlacementGesture::PRESSED)
                pressWindow = windowAt(root, e.x_root, e.y_root);
        }
        // The band before the sample is kept so that moveBand can erase it.
        const PlacementGesture::Band before = gesture.getBand();
        switch (gesture.sample({p.rootX, p.rootY, (p.mask & Button1Mask) != 0, (p.mask & Button3Mask) != 0})) {
        case PlacementGesture::PRESSED:
            pressWindow = windowAt(root, p.rootX, p.rootY);
            break;
        case PlacementGesture::DRAGGED:
            moveBand(root, before, gesture.getBand());
            break;
        case PlacementGesture::NONE:
            break;
        }
        // Once the gesture is done there is no pause.
        flushPass(gesture.isDone());
    }
    const PlacementGesture::Band &band = gesture.getBand();
    // The band still on the screen is erased by drawing it once more.
    if (band.shown)
        drawBand(root, band.x0, band.y0, band.x, band.y);
    return pressWindow;
}

void PlacementEngine::moveBand(Window root, const PlacementGesture::Band &from, const PlacementGesture::Band &to)
{
    // Indexed by Corner, BOTTOM_RIGHT_CORNER 0 to TOP_RIGHT_CORNER 3.
    const Cursor corners[] = {br, bl, tl, tr};
    Corner corner = cornerOf(to.x, to.y, to.x0, to.y0);
    // KEEP (-1) must not index and leaves the cursor as it was.
    if (corner != KEEP)
        XChangeActivePointerGrab(display, 0, corners[corner], CurrentTime);
    if (from.shown)
        drawBand(root, from.x0, from.y0, from.x, from.y);
    drawBand(root, to.x0, to.y0, to.x, to.y);
}

Lwhere PlacementEngine::track(Widget widget)
{
    // A widget without a window cannot be followed.
    if (!widget || !XtWindow(widget))
        return cancelled();
    initClass(XtDisplay(widget));
    PlacementEngine engine;
    engine.follow(widget);
    return engine.where;
}

Lwhere PlacementEngine::moveOrResize(Widget widget)
{
    Lproject *project = Lproject::current();
    // Without a project it is a click, not a cancel.
    if (!project) {
        Lwhere click;
        click.noChange = 1;
        return click;
    }
    return track(widget);
}

void PlacementEngine::follow(Widget widget)
{
    Window w = XtWindow(widget), root, child;
    int gx, gy;
    unsigned gw, gh, border, depth;
    Pointer p;
    // gx and gy are relative to the parent, and p is in w's own coordinates.
    if (!XGetGeometry(display, w, &root, &gx, &gy, &gw, &gh, &border, &depth) || !query(w, p)) {
        where.cancelled = 1;
        return;
    }
    where.x = toPosition(gx);
    where.y = toPosition(gy);
    where.width = toSize(gw);
    where.height = toSize(gh);
    // E.g. a size of 90x60 gives thirds 30 and 20; a press at (10, 50) is left of 30 and below 40,
    // so BOTTOM_LEFT with the bl cursor.
    Cursor cursor = setMode(p.x, p.y, where.width / 3, where.height / 3);
    if (where.mode == MOVE || !(p.mask & Button1Mask)) {
        where.noChange = 1;
        return;
    }
    // A press released within 200 ms is a click, however the pointer moved.
    int lastX = p.x, lastY = p.y;
    // The wait decides the click: Button1 still down after it starts the resize.
    usleep(200000);
    XFlush(display);
    Pointer p1;
    if (!query(w, p1)) {
        where.cancelled = 1;
        return;
    }
    if (!(p1.mask & Button1Mask)) {
        where.noChange = 1;
        return;
    }

    Rec rec;
    rec.width = where.width;
    rec.height = where.height;
    // The rectangle is followed in w's coordinates, so it starts at the origin with the widget's
    // size.
    int ax = 0, ay = 0;
    unsigned short aw = where.width, ah = where.height;
    bool grabbed = false, drawn = false, stop = false;
    while (!stop) {
        if (!query(w, p)) {
            where.cancelled = 1;
            break;
        }
        if (!(p.mask & Button1Mask)) {
            stop = true;
            where.noChange = p.x == p1.x && p.y == p1.y;
        }
        // Only a move draws; the grab, with the zone's cursor, waits for the first one.
        if (p.x != lastX || p.y != lastY) {
            if (!grabbed) {
                if (!grab(root, cursor)) {
                    where.cancelled = 1;
                    break;
                }
                grabbed = true;
            }
            // The previous outline is erased before the new one is drawn.
            if (drawn)
                drawConfigure(w, rec.x, rec.y, rec.width, rec.height);
            calculate(p.x - lastX, p.y - lastY, ax, ay, aw, ah);
            lastX = p.x;
            lastY = p.y;
            rec.x = toPosition(ax);
            rec.y = toPosition(ay);
            rec.width = aw;
            rec.height = ah;
            // The edges of the mode snap, the others stay where step put them.
            doGrid(rec);
            drawConfigure(w, rec.x, rec.y, rec.width, rec.height);
            drawn = true;
        }
        stop = passEnds(p, stop);
    }
    // The last outline is erased so that nothing stays on the screen.
    if (drawn)
        drawConfigure(w, rec.x, rec.y, rec.width, rec.height);
    if (grabbed)
        XUngrabPointer(display, CurrentTime);
    XFlush(display);
    where.width = rec.width;
    where.height = rec.height;
    if (where.cancelled || where.noChange)
        return;
    // The rectangle is in w's coordinates; with a realised parent it goes into the parent's
    // window, else it is kept as it is.
    int px = rec.x, py = rec.y;
    Widget parentWidget = XtParent(widget);
    if (parentWidget && XtWindow(parentWidget))
        XTranslateCoordinates(display, w, XtWindow(parentWidget), rec.x, rec.y, &px, &py, &child);
    where.x = toPosition(px);
    where.y = toPosition(py);
}
