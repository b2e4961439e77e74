/*
 * Shows the items of a container model on a scrolling canvas and turns pointer input into item
 * actions. The constructor builds a scrolled window with its own bars around a bulletin board,
 * hooks the board's events and the bars' callbacks, and makes the GCs. The viewport (offsets and
 * size) and the area size are the shared state: events add the offsets to reach canvas places,
 * windowX and windowY turn canvas places back, and scrolling clamps the offsets, sets the bars and
 * redraws. Presses select, rename, drag or pop up controllers; a press on empty space starts a
 * rubber band.
 */
#include "framework/SensitiveContainer.h"

#include <Xm/BulletinB.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <cstring>

#include "framework/core/CanvasGeometry.h"
#include "framework/KivView.h"
#include "framework/QuickHelp.h"
#include "framework/XorGC.h"

// The time of the last button-1 press on an item, one for all canvases, so a double click is
// judged across them.
Time SensitiveContainer::lastTime = 0;

// The controllers of the last popup menu; makePopup discards the previous set before filling it
// anew.
RefArray<Controller> &SensitiveContainer::all()
{
    // Made at the first popup. Its controllers are left alone at exit:
    // their menus belong to a toolkit that is going away with the process.
    static RefArray<Controller> *controllers = new RefArray<Controller>;
    return *controllers;
}

// The board must exist before connectHandlers and createGCs run, since both read widget and the
// bars.
SensitiveContainer::SensitiveContainer(ContainerBase *model, Widget parent) : WinView(model), container(model)
{
    // The canvas scrolls itself: a drawing area as large as the canvas
    // would outgrow the 16 bits of X geometry.
    top = XtVaCreateWidget("ScrolledWindow", xmScrolledWindowWidgetClass, parent, XmNscrollingPolicy,
                           XmAPPLICATION_DEFINED, XmNscrollBarDisplayPolicy, XmSTATIC, nullptr);
    horizontalBar =
        XtVaCreateWidget("HorScrollBar", xmScrollBarWidgetClass, top, XmNorientation, XmHORIZONTAL, nullptr);
    verticalBar = XtVaCreateWidget("VertScrollBar", xmScrollBarWidgetClass, top, XmNorientation, XmVERTICAL, nullptr);
    widget = XtVaCreateManagedWidget("SensitiveContainer", xmBulletinBoardWidgetClass, top, XmNresizePolicy,
                                     XmRESIZE_NONE, XmNmarginWidth, 0, XmNmarginHeight, 0, nullptr);
    XmScrolledWindowSetAreas(top, horizontalBar, verticalBar, widget);
    // At the head of top's handler list, a size or map change updates the viewport before any
    // other handler of top sees the event.
    XtInsertEventHandler(top, StructureNotifyMask, False, configureEvent, this, XtListHead);
    connectHandlers(true);
    createGCs();
    display = XtDisplay(widget);
}

SensitiveContainer::~SensitiveContainer()
{
    // Xt destroys widgets late (inside a dispatch, when it ends), and a
    // nested loop may still bring their events: they let go of this first.
    if ((Widget)top && (Widget)widget) {
        XtRemoveEventHandler(top, StructureNotifyMask, False, configureEvent, this);
        connectHandlers(false);
    }
    if (Widget t = top)
        XtDestroyWidget(t);
    // The pictures go before the GCs they were made with.
    pictures.reset();
    if (foregroundGC)
        XFreeGC(display, foregroundGC);
    if (backgroundGC)
        XFreeGC(display, backgroundGC);
    if (xorGC)
        XFreeGC(display, xorGC);
    if (loadedFont)
        XFreeFont(display, loadedFont);
    while (items.getSize())
        delete (SensitiveRec *)items[0];  // the array drops the cell
}

// One list serves both adding and removing, so the destructor removes exactly what the constructor
// added; each add and remove pair shares one signature.
void SensitiveContainer::connectHandlers(bool add)
{
    auto handler = add ? XtAddEventHandler : XtRemoveEventHandler;
    handler(widget, ExposureMask, False, expose, this);
    handler(widget, Button1MotionMask, False, button_motion, this);
    handler(widget, ButtonPressMask, False, button_press, this);
    handler(widget, ButtonReleaseMask, False, button_release, this);
    handler(widget, PointerMotionMask, False, mouse_move, this);
    auto callback = add ? XtAddCallback : XtRemoveCallback;
    Widget bars[2] = {verticalBar, horizontalBar};
    // Every kind of scroll-bar change goes to scrollCB, which only reads the new value, so
    // dragging scrolls at once.
    static const char *const scrollCallbacks[] = {
        XmNdecrementCallback, XmNincrementCallback, XmNdragCallback,     XmNpageDecrementCallback,
        XmNpageIncrementCallback, XmNtoBottomCallback, XmNtoTopCallback, XmNvalueChangedCallback,
    };
    for (Widget bar : bars)
        if (bar)
            for (const char *name : scrollCallbacks)
                callback(bar, name, scrollCB, this);
}

// Takes the colours and the default-tagged entry of the board's label font list. A font set is
// kept as it is and gives the GCs no font; with neither, the "fixed" font is loaded and owned
// here, freed in the destructor.
void SensitiveContainer::createGCs()
{
    Pixel foreground = 0, background = 0;
    XmFontList fonts = nullptr;
    XtVaGetValues(widget, XmNforeground, &foreground, XmNbackground, &background, XmNlabelFontList, &fonts, nullptr);
    Display *d = XtDisplay(widget);
    Font fid = 0;
    XmFontContext context;
    if (fonts && XmFontListInitFontContext(&context, fonts)) {
        while (XmFontListEntry entry = XmFontListNextEntry(context)) {
            char *tag = XmFontListEntryGetTag(entry);
            bool isDefault = tag && strcmp(tag, XmFONTLIST_DEFAULT_TAG) == 0;
            XtFree(tag);
            if (!isDefault)
                continue;
            XmFontType type;
            XtPointer font = XmFontListEntryGetFont(entry, &type);
            if (type == XmFONT_IS_FONT && font) {
                this->font = (XFontStruct *)font;
                fid = this->font->fid;
            } else if (type == XmFONT_IS_FONTSET) {
                fontSet = (XFontSet)font;
            }
            break;
        }
        XmFontListFreeFontContext(context);
    }
    if (!fid && !fontSet) {
        loadedFont = XLoadQueryFont(d, "fixed");
        if (loadedFont) {
            font = loadedFont;
            fid = loadedFont->fid;
        }
    }
    XGCValues values;
    unsigned long mask = GCForeground | GCBackground;
    values.foreground = foreground;
    values.background = background;
    if (fid) {
        values.font = fid;
        mask |= GCFont;
    }
    // Made on the root window, the GCs exist before the canvas is realized; X lets a GC serve any
    // drawable of the same root and depth.
    Window root = RootWindowOfScreen(XtScreen(widget));
    foregroundGC = XCreateGC(d, root, mask, &values);
    // backgroundGC has the same values with the background as its foreground.
    values.foreground = background;
    backgroundGC = XCreateGC(d, root, mask, &values);
    xorGC = XorGC::create(widget);
    // CanvasPictures receives both GCs, so it is made after them.
    pictures.reset(new CanvasPictures(widget, foregroundGC, backgroundGC));
    // Sends the GCs' cached values to the server now.
    XFlushGC(d, foregroundGC);
    XFlushGC(d, backgroundGC);
}

// The viewport's size is the board's size; the offsets are then clamped to the area, which also
// sets the bars.
void SensitiveContainer::queryViewport()
{
    Dimension width = 0, height = 0;
    XtVaGetValues(widget, XmNwidth, &width, XmNheight, &height, nullptr);
    viewport.width = width;
    viewport.height = height;
    clampViewport();
}

void SensitiveContainer::clampViewport()
{
    viewport.x = CanvasGeometry::clampOffset(viewport.x, areaWidth, viewport.width);
    viewport.y = CanvasGeometry::clampOffset(viewport.y, areaHeight, viewport.height);
    updateBars();
}

// A new area may need bars shown or hidden, which changes the viewport size; fitBars does that
// after the offsets are clamped.
void SensitiveContainer::setArea(unsigned width, unsigned height)
{
    areaWidth = width;
    areaHeight = height;
    clampViewport();
    fitBars();
}

// Judges the bars by the size the canvas would have without bars: the viewport plus each managed
// bar and the spacing. A viewport 500 wide beside a vertical bar 15 wide with spacing 4 gives
// fullWidth 519. fittingBars guards against re-entry while bars change and the canvas lays out.
void SensitiveContainer::fitBars()
{
    if (fittingBars || !horizontalBar || !verticalBar)
        return;
    Dimension spacing = 0, barWidth = 0, barHeight = 0;
    XtVaGetValues(top, XmNspacing, &spacing, nullptr);
    XtVaGetValues(verticalBar, XmNwidth, &barWidth, nullptr);
    XtVaGetValues(horizontalBar, XmNheight, &barHeight, nullptr);
    bool vertical = XtIsManaged(verticalBar), horizontal = XtIsManaged(horizontalBar);
    unsigned fullWidth = viewport.width + (vertical ? barWidth + spacing : 0);
    unsigned fullHeight = viewport.height + (horizontal ? barHeight + spacing : 0);
    CanvasGeometry::Bars need = CanvasGeometry::barsNeeded(areaWidth, areaHeight, fullWidth, fullHeight,
                                                           barWidth + spacing, barHeight + spacing);
    // The same bars are needed: nothing to lay out again.
    if (need.vertical == vertical && need.horizontal == horizontal)
        return;
    fittingBars = true;
    (need.vertical ? XtManageChild : XtUnmanageChild)(verticalBar);
    (need.horizontal ? XtManageChild : XtUnmanageChild)(horizontalBar);
    queryViewport();
    configure();
    fittingBars = false;
}

// Each axis gets its bar values from CanvasGeometry::bar; one step is 16 pixels.
void SensitiveContainer::updateBars()
{
    struct {
        Widget bar;
        CanvasGeometry::Bar values;
    } bars[2] = {{horizontalBar, CanvasGeometry::bar(areaWidth, viewport.width, viewport.x)},
                 {verticalBar, CanvasGeometry::bar(areaHeight, viewport.height, viewport.y)}};
    for (auto &b : bars)
        if (b.bar)
            XtVaSetValues(b.bar, XmNminimum, 0, XmNmaximum, b.values.maximum, XmNsliderSize, b.values.sliderSize,
                          XmNvalue, b.values.value, XmNincrement, 16, XmNpageIncrement, b.values.pageIncrement,
                          nullptr);
}

// The bars are set in every case, so they show the clamped offsets even when nothing moved.
void SensitiveContainer::scrollTo(int x, int y)
{
    x = CanvasGeometry::clampOffset(x, areaWidth, viewport.width);
    y = CanvasGeometry::clampOffset(y, areaHeight, viewport.height);
    bool moved = x != viewport.x || y != viewport.y;
    viewport.x = x;
    viewport.y = y;
    updateBars();
    if (!moved)
        return;
    // The rename field is a window of its own: it goes with its item.
    if (SensitiveRec *edited = editedItem)
        edited->configure();
    // Clearing the whole window (width and height 0) with exposures on makes the expose handler
    // redraw every item at the new offsets.
    if (Window w = XtWindow(widget))
        XClearArea(display, w, 0, 0, 0, 0, True);
}

// Canvas place to window place for X drawing, through CanvasGeometry::onWindow with the horizontal
// offset.
short SensitiveContainer::windowX(int x) { return CanvasGeometry::onWindow(x, viewport.x); }

short SensitiveContainer::windowY(int y) { return CanvasGeometry::onWindow(y, viewport.y); }

// A resize or map of the scrolled window changes the board's size: measure it and let the canvas
// lay out anew.
void SensitiveContainer::configureEvent(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    if (event->type != ConfigureNotify && event->type != MapNotify)
        return;
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    c->queryViewport();
    c->configure();
}

// Only the last event of an exposure series (count 0) redraws, and then every item redraws, not
// only the exposed region.
void SensitiveContainer::expose(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    if (event->type != Expose || event->xexpose.count != 0)
        return;
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    for (unsigned i = 0; i < c->items.getSize(); i++)
        c->items[i]->expose();
}

// Each bar moves only its own axis; the other offset stays.
void SensitiveContainer::scrollCB(Widget bar, XtPointer canvas, XtPointer call)
{
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    int value = ((XmScrollBarCallbackStruct *)call)->value;
    if (bar == c->horizontalBar)
        c->scrollTo(value, c->viewport.y);
    else
        c->scrollTo(c->viewport.x, value);
}

// Visible items only; the first match in the items' order wins.
SensitiveRec *SensitiveContainer::hitItem(int x, int y)
{
    for (unsigned i = 0; i < items.getSize(); i++) {
        SensitiveRec *item = items[i];
        if (item->getVisible() && item->isIn(x, y))
            return item;
    }
    return nullptr;
}

// Unlike hitItem, invisible items also count; quick help uses this.
SensitiveRec *SensitiveContainer::queryAsChild(int x, int y)
{
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->isIn(x, y))
            return items[i];
    return nullptr;
}

// The event position plus the viewport offset gives the canvas place.
void SensitiveContainer::mouse_move(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    c->doQuickHelp(event->xmotion.x + c->viewport.x, event->xmotion.y + c->viewport.y);
}

// quickHelpItem remembers the item last shown, so motion within one item does not rebuild the
// string.
void SensitiveContainer::doQuickHelp(int x, int y)
{
    Widget label = quickHelpLabel;
    if (!label)
        return;
    SensitiveRec *found = queryAsChild(x, y);
    // The same item, or again no item: the label stays as it is.
    if (quickHelpItem == found)
        return;
    if (found) {
        const char *text = found->getModel()->getDescription();
        // Made per change and freed once set; the label keeps its own copy.
        XmString s = XmStringCreateLtoR((char *)(text ? text : ""), (char *)XmSTRING_DEFAULT_CHARSET);
        XtVaSetValues(label, XmNlabelString, s, nullptr);
        XmStringFree(s);
    } else {
        XtVaSetValues(label, XmNlabelString, QuickHelp::blank(), nullptr);
    }
    quickHelpItem = found;
}

// The pointer's canvas place and the current button and modifier mask, read now from the server
// rather than from an event.
unsigned int SensitiveContainer::queryPointer(int &x, int &y)
{
    Window root, child;
    int rootX, rootY, winX = 0, winY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, XtWindow(widget), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
    x = winX + viewport.x;
    y = winY + viewport.y;
    return mask;
}

void SensitiveContainer::button_press(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    // The press's own place and state: a quick tap is often released before
    // the press is read, and the pointer then no longer holds the button.
    // The event's state is that from before the press, without its button.
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    const XButtonEvent &press = event->xbutton;
    bool known = press.button >= Button1 && press.button <= Button5;
    // Button3 gives Button1Mask << 2, which is Button3Mask; an unknown button adds nothing.
    unsigned int pressed = known ? Button1Mask << (press.button - Button1) : 0;
    c->button(event, press.x + c->viewport.x, press.y + c->viewport.y, press.state | pressed);
}

// Button 1 on empty space starts a rubber band; on an item it runs the default action on a double
// click, renames with Mod1, or presses and selects. Button 2 drags the item and button 3 pops up
// its menu.
void SensitiveContainer::button(XEvent *event, int x, int y, unsigned int state)
{
    Time now = event->xbutton.time;
    // Judged before lastTime is updated, against the previous button-1 press on an item.
    bool doubleClick = CanvasGeometry::isDoubleClick(now, lastTime);
    SensitiveRec *hit = hitItem(x, y);
    if (!hit) {
        if (state & Button1Mask) {
            // The band starts as a zero-size rectangle at the press and is drawn once, so that the
            // next XOR draw erases it.
            bandActive = 1;
            bandAnchorX = x;
            bandAnchorY = y;
            bandRec = CanvasRec();
            bandRec.x = x;
            bandRec.y = y;
            bandItems.empty();
            rubberDraw(x, y, 0);
        }
        return;
    }
    if (state & Button1Mask) {
        // Only button-1 presses on items set lastTime; a press on empty space leaves it.
        lastTime = now;
        if (doubleClick) {
            // The controllers are listed first: an action may change the
            // selection or the items.
            RefArray<Controller> controllers;
            controllersFor(hit, controllers);
            KivView::setWaitCursor(1);
            for (unsigned i = 0; i < controllers.getSize(); i++)
                if (Controller *c = controllers[i])
                    c->defaultAction();
            KivView::setWaitCursor(0);
            // Each delete must drop its controller from the array, or this loop would not end.
            while (controllers.getSize())
                delete (Controller *)controllers[0];
            return;
        }
        if (state & Mod1Mask) {
            edit(hit, x, y, 1);
            return;
        }
        if (SensitiveRec *edited = editedItem) {
            // The new name may make the layout build its items anew: the
            // press then goes to the item that is there now.
            Ref<SensitiveRec> target(hit);
            edit(edited, x, y, 0);
            if (!target && !(hit = hitItem(x, y)))
                return;
        }
        // A press on an item ends any band.
        bandActive = 0;
        // An item already pressed ignores another press until release.
        if (hit->getPressed())
            return;
        pressedItems.add(hit);
        hit->setPressed(1);
        // Flush so the pressed look reaches the server before select runs.
        XFlush(display);
        hit->select((state & ControlMask) ? 1 : 0, x, y);
    } else if (state & Button2Mask) {
        hit->move(widget, event, x, y, dragOperations);
    } else if (state & Button3Mask) {
        makePopup(hit, x, y);
    }
}

// Each item leaves the list before it is unpressed, so the list empties even if setPressed
// redraws.
void SensitiveContainer::unpressAll()
{
    while (pressedItems.getSize()) {
        SensitiveRec *item = pressedItems[0];
        pressedItems.remove(item);
        item->setPressed(0);
    }
}

// The pointer is read anew, not taken from the motion event. With a band active only the band
// follows; otherwise button 1 dragged over items presses the item under the pointer and selects it
// when unselected, and leaving all items unpresses.
void SensitiveContainer::button_motion(Widget, XtPointer canvas, XEvent *, Boolean *)
{
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    int x, y;
    unsigned int mask = c->queryPointer(x, y);
    if (c->bandActive && (mask & Button1Mask)) {
        c->rubberDraw(x, y, 1);
        return;
    }
    SensitiveRec *hit = c->hitItem(x, y);
    if (!hit) {
        c->unpressAll();
        return;
    }
    if (!hit->getPressed() && (mask & Button1Mask)) {
        c->unpressAll();
        c->pressedItems.add(hit);
        hit->setPressed(1);
        if (!hit->getModel()->isSelected())
            hit->select(1, x, y);
        XFlush(c->display);
    }
}

// Every release unpresses; a band is then erased and its items selected.
void SensitiveContainer::button_release(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    // Control as it was at the release, not as it is when it is read.
    unsigned int mask = event->xbutton.state;
    c->unpressAll();
    if (!c->bandActive)
        return;
    // Update 0 only draws the same outline again, which erases it under XOR.
    c->rubberDraw(0, 0, 0);
    selectBand(c->bandItems, (mask & ControlMask) ? 1 : 0);
    c->bandItems.empty();
    c->bandActive = 0;
}

// The first item gets select(1) when selected and then select(ctrl) when not, so its outcome
// decides how the band starts; each later unselected item gets select(1).
void SensitiveContainer::selectBand(RefArray<SensitiveRec> &band, char ctrl)
{
    // Selecting may redraw and even remove items: walk a fixed copy.
    RefArray<SensitiveRec> list(band);
    list.setRemoveOnDelete(0);
    for (unsigned i = 0; i < list.getSize(); i++) {
        SensitiveRec *item = list[i];
        if (!item)
            continue;
        Iconable *m = item->getModel();
        if (i == 0) {
            if (m->isSelected())
                item->select(1, 0, 0);
            if (!m->isSelected())
                item->select(ctrl, 0, 0);
        } else if (!m->isSelected()) {
            item->select(1, 0, 0);
        }
    }
}

// Under XOR the old outline is drawn once to erase it, the band is recomputed from the anchor to
// x,y, items that left redraw plain and those inside redraw inverse, and the new outline is drawn
// last.
void SensitiveContainer::rubberDraw(int x, int y, char update)
{
    Window window = XtWindow(widget);
    auto outline = [&] {
        if (!window)
            return;
        int left = windowX(bandRec.x), top = windowY(bandRec.y);
        XDrawRectangle(display, window, xorGC, left, top, windowX(bandRec.right()) - left,
                       windowY(bandRec.bottom()) - top);
    };
    outline();
    if (!update)
        return;
    CanvasGeometry::bandRec(bandRec, bandAnchorX, bandAnchorY, x, y);
    // Starts as the previous members; those still inside are removed from it, so it ends with only
    // the items that left.
    RefArray<SensitiveRec> old(bandItems);
    bandItems.empty();
    for (unsigned i = 0; i < items.getSize(); i++) {
        SensitiveRec *item = items[i];
        if (item->getVisible() && item->isInRec(bandRec)) {
            bandItems.add(item);
            old.remove(item);
        }
    }
    for (unsigned i = 0; i < old.getSize(); i++)
        old[i]->draw(0);
    for (unsigned i = 0; i < bandItems.getSize(); i++)
        bandItems[i]->draw(1);
    outline();
}

// An unselected item gets one controller of its own; a selected one stands for the whole
// selection, one controller per selected item in the items' order.
void SensitiveContainer::controllersFor(SensitiveRec *item, RefArray<Controller> &out)
{
    if (!item->getModel()->isSelected()) {
        out.add(getController(item));
        return;
    }
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->getModel()->isSelected())
            out.add(getController(items[i]));
}

Controller *SensitiveContainer::getController(SensitiveRec *item)
{
    return new Controller(item->getModel(), item);
}

// The last popup's controllers are discarded first; the new ones stay in all() until the next
// popup, and the first one pops up the menu for the whole list.
void SensitiveContainer::makePopup(SensitiveRec *item, int x, int y)
{
    RefArray<Controller> &list = all();
    Controller::discard(list);
    controllersFor(item, list);
    if (list.getSize())
        list[0]->popupMenu(widget, windowX(x), windowY(y), list);
}

// Only one item is renamed at a time: starting another rename ends the current one first.
void SensitiveContainer::edit(SensitiveRec *item, int x, int y, char on)
{
    if (on) {
        if (SensitiveRec *edited = editedItem) {
            // Ending that renaming may build the items anew: the model's
            // new item is then the one to edit.
            Iconable *model = item->getModel();
            Ref<SensitiveRec> wanted(item);
            edited->edit(x, y, 0);
            editedItem = nullptr;
            if (!wanted && !(item = itemOf(model)))
                return;
        }
    }
    // held follows the item through its own edit call, so editedItem becomes null if the item was
    // deleted meanwhile.
    Ref<SensitiveRec> held(item);
    item->edit(x, y, on);
    editedItem = on ? (SensitiveRec *)held : nullptr;
}

SensitiveRec *SensitiveContainer::itemOf(Iconable *model)
{
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->getModel() == model)
            return items[i];
    return nullptr;
}

// At most one item is framed: null unframes it, and a model with no item here leaves the frame as
// it is.
void SensitiveContainer::setHighlighted(Iconable *model)
{
    if (!model) {
        if (SensitiveRec *framed = highlightedItem)
            framed->highlight(0);
        highlightedItem = nullptr;
        return;
    }
    SensitiveRec *item = itemOf(model);
    if (!item)
        return;
    if (SensitiveRec *framed = highlightedItem)
        if (framed != item)
            framed->highlight(0);
    highlightedItem = item;
    item->highlight(1);
}

// Appends to out without clearing it.
void SensitiveContainer::getSelectedObjects(RefArray<Iconable> &out)
{
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->getModel()->isSelected())
            out.add(items[i]->getModel());
}

// Absent or hidden items do not scroll; otherwise each axis moves only when scrollToShow says so.
void SensitiveContainer::scrollToMakeVisible(Iconable *model)
{
    SensitiveRec *item = itemOf(model);
    if (!item || !item->getVisible())
        return;
    CanvasGeometry::Scroll s = CanvasGeometry::scrollToShow(viewport, item->getRec(), areaWidth, areaHeight);
    scrollTo(s.setH ? s.h : viewport.x, s.setV ? s.v : viewport.y);
}
