#ifndef QUORVEL_SENSITIVEREC_H
#define QUORVEL_SENSITIVEREC_H

#include <Xm/Xm.h>

#include "framework/core/Iconable.h"
#include "framework/core/RecView.h"

class SensitiveContainer;

// One item of an item canvas: the view of one model on one canvas. It draws
// itself from parts, answers selection, renaming and drags; the layouts
// place it (configure) and say where an insertion goes (isBefore).
class SensitiveRec : public RecView {
public:
    // A null container makes a prototype, which draws nothing.
    SensitiveRec(Iconable *model, SensitiveContainer *container);

    // CHANGE_SELECT redraws; the other flags are the subclasses'.
    void update(unsigned long flags) override;

    virtual void highlight(char on);
    // Draws the item when it is visible and in view.
    virtual void expose();
    // x and y serve subclasses that react to the part hit.
    virtual void select(char add, int x, int y);
    // Starts a drag of the item from w.
    virtual void move(Widget w, XEvent *event, int x, int y, unsigned char operations);
    // Starts or ends the renaming of the name part; nothing here.
    virtual void edit(int x, int y, char on);
    virtual void configure() = 0;
    virtual void dragQueryExports(Atom *&targets, unsigned &count, Widget &icon);
    // The drag data: "DELETE", "COMPOUND_TEXT" (the name) and the model's
    // class target (its drag token). Subclasses may add targets.
    virtual Boolean convert(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                            unsigned long *length, int *format);
    virtual char isBefore(int x, int y) = 0;
    virtual void highlightBefore(char on) = 0;

    void setPressed(char on);
    Iconable *getModel() { return iconable; }
    SensitiveContainer *getContainer() { return container; }
    char getPressed() { return pressed; }
    char getHighlighted() { return highlighted; }
    char getVisible() { return visible; }
    void setVisible(char v) { visible = v; }  // no redraw
    Widget getDragContext() { return dragContext; }

    // The converter of every item drag: answers for draggedObject; once
    // that item is gone only "DELETE" is answered.
    static Boolean convertProc(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                               unsigned long *length, int *format, unsigned long *maxLength,
                               XtPointer clientData, XtRequestId *requestId);
    // The item that started the most recent drag; held so that a request
    // after its death touches nothing.
    static Ref<SensitiveRec> draggedObject;

protected:
    Iconable *iconable;  // the model; the item dies with it
    SensitiveContainer *container;
    char visible = 1;
    Widget dragContext = nullptr;
    GC foregroundGC = nullptr;
    GC backgroundGC = nullptr;
    Widget widget = nullptr;  // the canvas's drawing area
    char pressed = 0;
    Atom exportTargets[2] = {0, 0};
    char highlighted = 0;
};

#endif
