#ifndef QUORVEL_SENSITIVECONTAINER_H
#define QUORVEL_SENSITIVECONTAINER_H

#include <Xm/Xm.h>

#include "framework/core/Container.h"
#include "framework/Controller.h"
#include "framework/core/Rec.h"
#include "framework/SensitiveRec.h"
#include "framework/WidgetRef.h"
#include "framework/WinView.h"

// The item canvas: the elements of a container model drawn as items on a
// scrolled bulletin board. It owns its items and turns pointer gestures on
// them into selection, default actions, renaming, popup menus and drags.
// The layouts (tree, icons) place the items in configure().
class SensitiveContainer : public WinView {
public:
    // The scrolled window is made unmanaged: the owner manages and places it.
    SensitiveContainer(ContainerBase *container, Widget parent);
    ~SensitiveContainer() override;

    void update(unsigned long) override {}
    // The owner deletes the canvas, not the model.
    bool destroyFromModel() override { return false; }

    virtual void makePopup(SensitiveRec *item, short x, short y);
    // A press at (x, y) of the drawing area with the pointer's state mask.
    virtual void button(XEvent *event, short x, short y, unsigned int state);
    virtual Controller *getController(SensitiveRec *item);
    // Lays out all items, sizes the drawing area and redraws.
    virtual void configure() = 0;
    virtual void scrollToMakeVisible(Iconable *model);

    void edit(SensitiveRec *item, short x, short y, char on);
    void setHighlighted(Iconable *model);
    void getSelectedObjects(RefArray<Iconable> &out);
    // Hit tests in canvas order that do not look at visibility.
    SensitiveRec *queryAsChild(short x, short y);
    SensitiveRec *queryInsertBefore(short x, short y);
    void setDragOperations(unsigned char operations) { dragOperations = operations; }
    unsigned char queryDragOperations() { return dragOperations; }
    void setQuickHelpLabel(Widget label) { quickHelpLabel = label; }

    ContainerBase *getContainerModel() { return container; }
    RefArray<SensitiveRec> &getItems() { return items; }
    SensitiveRec *getEditedItem() { return editedItem; }
    Widget getTop() { return top; }
    Widget getWidget() { return widget; }
    GC getForegroundGC() { return foregroundGC; }
    GC getBackgroundGC() { return backgroundGC; }
    // The font set of the label font list (the fonts of a multibyte
    // locale), which names are drawn with; null when it holds a font, which
    // the foreground context carries.
    XFontSet getFontSet() { return fontSet; }
    Rec &getViewport() { return viewport; }
    char isBandActive() { return bandActive; }
    Rec &getBandRec() { return bandRec; }
    RefArray<SensitiveRec> &getBandItems() { return bandItems; }
    RefArray<SensitiveRec> &getPressedItems() { return pressedItems; }
    void queryViewport();
    void doQuickHelp(short x, short y);

    // Applies a rubber band's items, in canvas order, to the selection:
    // without ctrl they replace it, with ctrl they join it.
    static void selectBand(RefArray<SensitiveRec> &band, char ctrl);

    static void configureEvent(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void expose(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void mouse_move(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void button_press(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void button_motion(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void button_release(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void scrollCB(Widget, XtPointer canvas, XtPointer);

    // Shared by all canvases: a double click may join presses on two of
    // them, and a popup's controllers die at the next popup of any.
    static Time lastTime;
    static RefArray<Controller> &all();

protected:
    // The first visible item containing the point, in canvas order.
    SensitiveRec *hitItem(short x, short y);
    // The first item of model, in canvas order.
    SensitiveRec *itemOf(Iconable *model);
    // The controllers of a gesture on item: those of every selected item,
    // in canvas order, when item is selected, else its own alone.
    void controllersFor(SensitiveRec *item, RefArray<Controller> &out);
    void unpressAll();
    void rubberDraw(short x, short y, char update);
    unsigned int queryPointer(short &x, short &y);
    void createGCs();
    // Adds or removes the handlers of the drawing area and the callbacks of
    // the scroll bars.
    void connectHandlers(bool add);

    Ref<ContainerBase> container;
    unsigned char dragOperations = XmDROP_MOVE | XmDROP_COPY;
    RefArray<SensitiveRec> pressedItems;
    WidgetRef quickHelpLabel;
    Ref<SensitiveRec> quickHelpItem;
    char bandActive = 0;
    Rec bandRec;
    short bandAnchorX = 0;
    short bandAnchorY = 0;
    RefArray<SensitiveRec> bandItems;
    RefArray<SensitiveRec> items;  // owned; canvas order
    Ref<SensitiveRec> highlightedItem;
    Ref<SensitiveRec> editedItem;
    WidgetRef top;
    WidgetRef widget;
    Display *display = nullptr;
    GC foregroundGC = nullptr;
    GC backgroundGC = nullptr;
    GC xorGC = nullptr;  // the rubber band
    Rec viewport;

private:
    XFontStruct *loadedFont = nullptr;  // "fixed", when the font list has none
    XFontSet fontSet = nullptr;         // the font list's
};

#endif
