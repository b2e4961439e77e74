#include "framework/SensitiveContainer.h"

#include <Xm/BulletinB.h>
#include <Xm/ScrollBar.h>
#include <Xm/ScrolledW.h>
#include <cstring>

#include "framework/core/CanvasGeometry.h"
#include "framework/KivView.h"
#include "framework/QuickHelp.h"
#include "framework/XorGC.h"

Time SensitiveContainer::lastTime = 0;

RefArray<Controller> &SensitiveContainer::all()
{
    // Made at the first popup. Its controllers are left alone at exit:
    // their menus belong to a toolkit that is going away with the process.
    static RefArray<Controller> *controllers = new RefArray<Controller>;
    return *controllers;
}

SensitiveContainer::SensitiveContainer(ContainerBase *model, Widget parent) : WinView(model), container(model)
{
    top = XtVaCreateWidget("ScrolledWindow", xmScrolledWindowWidgetClass, parent, XmNscrollingPolicy, XmAUTOMATIC,
                           nullptr);
    widget = XtVaCreateManagedWidget("SensitiveContainer", xmBulletinBoardWidgetClass, top, XmNresizePolicy,
                                     XmRESIZE_GROW, XmNmarginWidth, 0, XmNmarginHeight, 0, nullptr);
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

void SensitiveContainer::connectHandlers(bool add)
{
    auto handler = add ? XtAddEventHandler : XtRemoveEventHandler;
    handler(widget, ExposureMask, False, expose, this);
    handler(widget, Button1MotionMask, False, button_motion, this);
    handler(widget, ButtonPressMask, False, button_press, this);
    handler(widget, ButtonReleaseMask, False, button_release, this);
    handler(widget, PointerMotionMask, False, mouse_move, this);
    auto callback = add ? XtAddCallback : XtRemoveCallback;
    Widget bars[2] = {nullptr, nullptr};
    XtVaGetValues(top, XmNverticalScrollBar, &bars[0], XmNhorizontalScrollBar, &bars[1], nullptr);
    static const char *const scrollCallbacks[] = {
        XmNdecrementCallback, XmNincrementCallback, XmNdragCallback,     XmNpageDecrementCallback,
        XmNpageIncrementCallback, XmNtoBottomCallback, XmNtoTopCallback, XmNvalueChangedCallback,
    };
    for (Widget bar : bars)
        if (bar)
            for (const char *name : scrollCallbacks)
                callback(bar, name, scrollCB, this);
}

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
            if (type == XmFONT_IS_FONT && font)
                fid = ((XFontStruct *)font)->fid;
            else if (type == XmFONT_IS_FONTSET)
                fontSet = (XFontSet)font;
            break;
        }
        XmFontListFreeFontContext(context);
    }
    if (!fid && !fontSet) {
        loadedFont = XLoadQueryFont(d, "fixed");
        if (loadedFont)
            fid = loadedFont->fid;
    }
    XGCValues values;
    unsigned long mask = GCForeground | GCBackground;
    values.foreground = foreground;
    values.background = background;
    if (fid) {
        values.font = fid;
        mask |= GCFont;
    }
    Window root = RootWindowOfScreen(XtScreen(widget));
    foregroundGC = XCreateGC(d, root, mask, &values);
    values.foreground = background;
    backgroundGC = XCreateGC(d, root, mask, &values);
    xorGC = XorGC::create(widget);
    XFlushGC(d, foregroundGC);
    XFlushGC(d, backgroundGC);
}

void SensitiveContainer::queryViewport()
{
    Widget clip = nullptr;
    XtVaGetValues(top, XmNclipWindow, &clip, nullptr);
    Dimension width = 0, height = 0;
    XtVaGetValues(clip ? clip : (Widget)top, XmNwidth, &width, XmNheight, &height, nullptr);
    Position x = 0, y = 0;
    XtVaGetValues(widget, XmNx, &x, XmNy, &y, nullptr);
    viewport.x = -x;
    viewport.y = -y;
    viewport.width = width;
    viewport.height = height;
}

void SensitiveContainer::configureEvent(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    if (event->type != ConfigureNotify && event->type != MapNotify)
        return;
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    c->queryViewport();
    c->configure();
}

void SensitiveContainer::expose(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    if (event->type != Expose || event->xexpose.count != 0)
        return;
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    for (unsigned i = 0; i < c->items.getSize(); i++)
        c->items[i]->expose();
}

void SensitiveContainer::scrollCB(Widget, XtPointer canvas, XtPointer)
{
    ((SensitiveContainer *)canvas)->queryViewport();
}

SensitiveRec *SensitiveContainer::hitItem(short x, short y)
{
    for (unsigned i = 0; i < items.getSize(); i++) {
        SensitiveRec *item = items[i];
        if (item->getVisible() && item->isIn(x, y))
            return item;
    }
    return nullptr;
}

SensitiveRec *SensitiveContainer::queryAsChild(short x, short y)
{
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->isIn(x, y))
            return items[i];
    return nullptr;
}

SensitiveRec *SensitiveContainer::queryInsertBefore(short x, short y)
{
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->isBefore(x, y))
            return items[i];
    return nullptr;
}

void SensitiveContainer::mouse_move(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    ((SensitiveContainer *)canvas)->doQuickHelp(event->xmotion.x, event->xmotion.y);
}

void SensitiveContainer::doQuickHelp(short x, short y)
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
        XmString s = XmStringCreateLtoR((char *)(text ? text : ""), (char *)XmSTRING_DEFAULT_CHARSET);
        XtVaSetValues(label, XmNlabelString, s, nullptr);
        XmStringFree(s);
    } else {
        XtVaSetValues(label, XmNlabelString, QuickHelp::blank(), nullptr);
    }
    quickHelpItem = found;
}

unsigned int SensitiveContainer::queryPointer(short &x, short &y)
{
    Window root, child;
    int rootX, rootY, winX = 0, winY = 0;
    unsigned int mask = 0;
    XQueryPointer(display, XtWindow(widget), &root, &child, &rootX, &rootY, &winX, &winY, &mask);
    x = (short)winX;
    y = (short)winY;
    return mask;
}

void SensitiveContainer::button_press(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    // The press's own place and state: a quick tap is often released before
    // the press is read, and the pointer then no longer holds the button.
    // The event's state is that from before the press, without its button.
    const XButtonEvent &press = event->xbutton;
    bool known = press.button >= Button1 && press.button <= Button5;
    unsigned int pressed = known ? Button1Mask << (press.button - Button1) : 0;
    ((SensitiveContainer *)canvas)->button(event, (short)press.x, (short)press.y, press.state | pressed);
}

void SensitiveContainer::button(XEvent *event, short x, short y, unsigned int state)
{
    Time now = event->xbutton.time;
    bool doubleClick = CanvasGeometry::isDoubleClick(now, lastTime);
    SensitiveRec *hit = hitItem(x, y);
    if (!hit) {
        if (state & Button1Mask) {
            bandActive = 1;
            bandAnchorX = x;
            bandAnchorY = y;
            bandRec = Rec();
            bandRec.x = x;
            bandRec.y = y;
            bandItems.empty();
            rubberDraw(x, y, 0);
        }
        return;
    }
    if (state & Button1Mask) {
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
        bandActive = 0;
        if (hit->getPressed())
            return;
        pressedItems.add(hit);
        hit->setPressed(1);
        XFlush(display);
        hit->select((state & ControlMask) ? 1 : 0, x, y);
    } else if (state & Button2Mask) {
        hit->move(widget, event, x, y, dragOperations);
    } else if (state & Button3Mask) {
        makePopup(hit, x, y);
    }
}

void SensitiveContainer::unpressAll()
{
    while (pressedItems.getSize()) {
        SensitiveRec *item = pressedItems[0];
        pressedItems.remove(item);
        item->setPressed(0);
    }
}

void SensitiveContainer::button_motion(Widget, XtPointer canvas, XEvent *, Boolean *)
{
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    short x, y;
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

void SensitiveContainer::button_release(Widget, XtPointer canvas, XEvent *event, Boolean *)
{
    SensitiveContainer *c = (SensitiveContainer *)canvas;
    // Control as it was at the release, not as it is when it is read.
    unsigned int mask = event->xbutton.state;
    c->unpressAll();
    if (!c->bandActive)
        return;
    c->rubberDraw(0, 0, 0);
    selectBand(c->bandItems, (mask & ControlMask) ? 1 : 0);
    c->bandItems.empty();
    c->bandActive = 0;
}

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

void SensitiveContainer::rubberDraw(short x, short y, char update)
{
    Window window = XtWindow(widget);
    auto outline = [&] {
        if (window)
            XDrawRectangle(display, window, xorGC, bandRec.x, bandRec.y, bandRec.width, bandRec.height);
    };
    outline();
    if (!update)
        return;
    CanvasGeometry::bandRec(bandRec, bandAnchorX, bandAnchorY, x, y);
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

void SensitiveContainer::makePopup(SensitiveRec *item, short x, short y)
{
    RefArray<Controller> &list = all();
    while (list.getSize())
        delete (Controller *)list[0];
    controllersFor(item, list);
    if (list.getSize())
        list[0]->popupMenu(widget, x, y, list);
}

void SensitiveContainer::edit(SensitiveRec *item, short x, short y, char on)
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

void SensitiveContainer::getSelectedObjects(RefArray<Iconable> &out)
{
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->getModel()->isSelected())
            out.add(items[i]->getModel());
}

void SensitiveContainer::scrollToMakeVisible(Iconable *model)
{
    SensitiveRec *item = itemOf(model);
    if (!item || !item->getVisible())
        return;
    Rec itemRec;
    itemRec.x = item->getX();
    itemRec.y = item->getY();
    itemRec.width = item->getWidth();
    itemRec.height = item->getHeight();
    Position ax = 0, ay = 0;
    Dimension aw = 0, ah = 0;
    XtVaGetValues(widget, XmNx, &ax, XmNy, &ay, XmNwidth, &aw, XmNheight, &ah, nullptr);
    Rec area;
    area.x = ax;
    area.y = ay;
    area.width = aw;
    area.height = ah;
    CanvasGeometry::Scroll s = CanvasGeometry::scrollToShow(viewport, itemRec, area);
    Widget vertical = nullptr, horizontal = nullptr;
    XtVaGetValues(top, XmNverticalScrollBar, &vertical, XmNhorizontalScrollBar, &horizontal, nullptr);
    if (s.setH && horizontal)
        XmScrollBarSetValues(horizontal, s.h, 0, 0, 0, True);
    if (s.setV && vertical)
        XmScrollBarSetValues(vertical, s.v, 0, 0, 0, True);
}
