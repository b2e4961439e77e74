#ifndef QUORVEL_SENSITIVECONTAINER_H
#define QUORVEL_SENSITIVECONTAINER_H

#include <Xm/Xm.h>

#include "framework/CanvasPictures.h"
#include "framework/core/Container.h"
#include "framework/Controller.h"
#include "framework/core/CanvasRec.h"
#include "framework/SensitiveRec.h"
#include "framework/WidgetRef.h"
#include "framework/WinView.h"

// The item canvas: the elements of a container model drawn as items on a
// scrolled bulletin board. It owns its items and turns pointer gestures on
// them into selection, default actions, renaming, popup menus and drags.
// The layouts (tree, icons) place the items in configure().
// Items stand in canvas coordinates, which may run far past the 16 bits of
// X geometry: the bulletin board is only as large as the view, the canvas
// keeps its own scroll offset (the viewport's corner) and draws only the
// items in view, each at its place in the window (windowX, windowY).
class SensitiveContainer : public WinView {
public:
    // The scrolled window is made unmanaged: the owner manages and places it.
    SensitiveContainer(ContainerBase *container, Widget parent);
    ~SensitiveContainer() override;

    void update(unsigned long) override {}
    // The owner deletes the canvas, not the model.
    bool destroyFromModel() override { return false; }

    virtual void makePopup(SensitiveRec *item, int x, int y);
    // A press at (x, y) of the canvas with the pointer's state mask.
    virtual void button(XEvent *event, int x, int y, unsigned int state);
    virtual Controller *getController(SensitiveRec *item);
    // Lays out all items, sizes the drawing area and redraws.
    virtual void configure() = 0;
    virtual void scrollToMakeVisible(Iconable *model);

    void edit(SensitiveRec *item, int x, int y, char on);
    void setHighlighted(Iconable *model);
    void getSelectedObjects(RefArray<Iconable> &out);
    // The first item in canvas order that holds the point, visible or not.
    SensitiveRec *queryAsChild(int x, int y);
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
    // The part of the canvas in view; its corner is the scroll offset.
    const CanvasRec &getViewport() { return viewport; }
    char isBandActive() { return bandActive; }
    const CanvasRec &getBandRec() { return bandRec; }
    RefArray<SensitiveRec> &getBandItems() { return bandItems; }
    RefArray<SensitiveRec> &getPressedItems() { return pressedItems; }
    void queryViewport();
    void doQuickHelp(int x, int y);

    // The size of the whole canvas, which the layouts give; the scroll bars
    // follow it.
    void setArea(unsigned width, unsigned height);
    unsigned getAreaWidth() { return areaWidth; }
    unsigned getAreaHeight() { return areaHeight; }
    // Shows the canvas from (x, y) on, kept within the area, and redraws.
    void scrollTo(int x, int y);
    // Where a point of the canvas is in the drawing area's window.
    short windowX(int x);
    short windowY(int y);
    // The font of the names, for measuring them without asking the server.
    XFontStruct *getFont() { return font; }
    // The items' pictures, shared by all of them.
    CanvasPictures &getPictures() { return *pictures; }

    // Applies a rubber band's items, in canvas order, to the selection:
    // without ctrl they replace it, with ctrl they join it.
    static void selectBand(RefArray<SensitiveRec> &band, char ctrl);

    static void configureEvent(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void expose(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void mouse_move(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void button_press(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void button_motion(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void button_release(Widget, XtPointer canvas, XEvent *event, Boolean *);
    static void scrollCB(Widget bar, XtPointer canvas, XtPointer call);

    // Shared by all canvases: a double click may join presses on two of
    // them, and a popup's controllers are discarded at the next popup of
    // any (Controller::discard).
    static Time lastTime;
    static RefArray<Controller> &all();

protected:
    // The first visible item containing the point, in canvas order.
    SensitiveRec *hitItem(int x, int y);
    // The first item of model, in canvas order.
    SensitiveRec *itemOf(Iconable *model);
    // The controllers of a gesture on item: those of every selected item,
    // in canvas order, when item is selected, else its own alone.
    void controllersFor(SensitiveRec *item, RefArray<Controller> &out);
    void unpressAll();
    void rubberDraw(int x, int y, char update);
    // The pointer in canvas coordinates, and the state mask.
    unsigned int queryPointer(int &x, int &y);
    // Keeps the scroll offset within the canvas, and the bars with it.
    void clampViewport();
    void updateBars();
    // Shows a scroll bar only where the canvas is larger than the view;
    // lays the canvas out anew in the view that is left.
    void fitBars();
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
    CanvasRec bandRec;
    int bandAnchorX = 0;
    int bandAnchorY = 0;
    RefArray<SensitiveRec> bandItems;
    RefArray<SensitiveRec> items;  // owned; canvas order
    Ref<SensitiveRec> highlightedItem;
    Ref<SensitiveRec> editedItem;
    WidgetRef top;
    WidgetRef horizontalBar;
    WidgetRef verticalBar;
    WidgetRef widget;
    Display *display = nullptr;
    GC foregroundGC = nullptr;
    GC backgroundGC = nullptr;
    GC xorGC = nullptr;  // the rubber band
    CanvasRec viewport;
    unsigned areaWidth = 1;
    unsigned areaHeight = 1;
    bool fittingBars = false;

private:
    XFontStruct *font = nullptr;
    std::unique_ptr<CanvasPictures> pictures;
    XFontStruct *loadedFont = nullptr;  // "fixed", when the font list has none
    XFontSet fontSet = nullptr;         // the font list's
};

#endif
