/*
 * Items draw through the graphics contexts and drawing area of their canvas, taken once at
 * construction; a prototype, made with no container, keeps them null, so expose and the drag icon
 * lookup do nothing with a window. move records the item in the static draggedObject and starts
 * the drag with convertProc as converter, which passes each data request to that item's convert,
 * or to DragTransfer with no model when the item is gone. Selection is handed to the model, and
 * update redraws the item on CHANGE_SELECT.
 */
#include "framework/SensitiveRec.h"

#include "framework/DragTransfer.h"
#include "framework/SensitiveContainer.h"
#include "framework/WinView.h"

Ref<SensitiveRec> SensitiveRec::draggedObject;

SensitiveRec::SensitiveRec(Iconable *model, SensitiveContainer *container)
    : RecView(model), iconable(model), container(container)
{
    if (container) {
        foregroundGC = container->getForegroundGC();
        backgroundGC = container->getBackgroundGC();
        widget = container->getWidget();
    }
}

void SensitiveRec::update(unsigned long flags)
{
    if (flags & CHANGE_SELECT)
        expose();
}

void SensitiveRec::highlight(char on)
{
    // An unchanged state returns early and costs no redraw; setPressed, by contrast, redraws on
    // every call.
    if (on == highlighted)
        return;
    highlighted = on;
    expose();
}

void SensitiveRec::setPressed(char on)
{
    pressed = on;
    expose();
}

void SensitiveRec::expose()
{
    // Returns for hidden items, prototypes, an unrealized drawing area and items outside the
    // viewport, so only items in view are drawn.
    if (!visible || !container || !widget || !XtWindow(widget) || !isInRecPart(container->getViewport()))
        return;
    // The frame lies one pixel outside the item on each side. It is drawn in the background colour
    // when not highlighted, so switching highlight off erases it. For example, an item at (10, 20)
    // of 30x12 gets a 32x14 frame from canvas point (9, 19).
    XDrawRectangle(XtDisplay(widget), XtWindow(widget), highlighted ? foregroundGC : backgroundGC,
                   container->windowX(x - 1), container->windowY(y - 1), getWidth() + 2, getHeight() + 2);
    draw(0);
}

void SensitiveRec::select(char add, int, int)
{
    iconable->select(add);
}

void SensitiveRec::edit(int, int, char) {}

void SensitiveRec::move(Widget w, XEvent *event, int, int, unsigned char operations)
{
    // Set before the drag starts, so convertProc can answer the requests that arrive during it.
    draggedObject = this;
    Atom *targets = nullptr;
    unsigned count = 0;
    Widget icon = nullptr;
    dragQueryExports(targets, count, icon);
    dragContext = DragTransfer::start(w, event, targets, count, convertProc, operations, icon);
}

void SensitiveRec::dragQueryExports(Atom *&targets, unsigned &count, Widget &icon)
{
    // The targets are filled lazily, on the first drag; a zero first atom means not yet filled.
    // Without a widget they stay zero.
    if (!exportTargets[0] && widget)
        DragTransfer::exportTargets(XtDisplay(widget), iconable->getClassName(), exportTargets);
    targets = exportTargets;
    // Always 2, the size of exportTargets.
    count = 2;
    const char *pixmap = iconable->getPixmapFile();
    icon = pixmap && widget ? WinView::getIconFromPixmapName(widget, pixmap) : nullptr;
}

Boolean SensitiveRec::convert(Widget w, Atom *, Atom *target, Atom *type, XtPointer *value, unsigned long *length,
                              int *format)
{
    return DragTransfer::convert(w, *target, iconable, iconable->getClassName(), iconable->getName(), type, value,
                                 length, format);
}

Boolean SensitiveRec::convertProc(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                                  unsigned long *length, int *format, unsigned long *, XtPointer, XtRequestId *)
{
    if (SensitiveRec *item = draggedObject)
        return item->convert(w, selection, target, type, value, length, format);
    // With no dragged item left, DragTransfer gets no model, class or name.
    return DragTransfer::convert(w, *target, nullptr, nullptr, nullptr, type, value, length, format);
}
