/*
 * A picture part with a list of states, each pairing a state number with a pixmap and mask read
 * through WinView's named-pixmap lookup. setState picks the current state, and draw copies its
 * pixmap through the mask into the canvas window. configure runs after each add and remove: it
 * sizes the part to the widest and tallest picture and places each picture within that size. The
 * contexts and drawing area come from the owning item's canvas; without one, addState adds nothing
 * and draw does nothing.
 */
#include "framework/StatePixmapRecView.h"

#include "framework/core/CanvasGeometry.h"
#include "framework/SensitiveContainer.h"
#include "framework/WinView.h"

StatePixmapRecView::StatePixmapRecView(Iconable *model, SensitiveRec *owner) : RecView(model)
{
    container = owner ? owner->getContainer() : nullptr;
    if (container) {
        foregroundGC = container->getForegroundGC();
        backgroundGC = container->getBackgroundGC();
        widget = container->getWidget();
    }
}

StatePixmapRecView::~StatePixmapRecView()
{
    // Deleting a StatePixmap drops its cell from states, so the loop keeps taking index 0 until
    // the array is empty.
    while (states.getSize())
        delete (StatePixmap *)states[0];
}

void StatePixmapRecView::addState(unsigned char state, const char *pixmapName)
{
    XpmAttributes attributes;
    Pixmap pixmap = 0, mask = 0;
    if (!widget || !pixmapName || !WinView::getNamedPixmap(widget, pixmapName, attributes, pixmap, mask))
        return;
    StatePixmap *s = new StatePixmap;
    s->state = state;
    // Xpm gives unsigned sizes; they are narrowed to the part's unsigned short.
    s->width = (unsigned short)attributes.width;
    s->height = (unsigned short)attributes.height;
    s->pixmap = pixmap;
    s->mask = mask;
    states.add(s);
    configure();
}

void StatePixmapRecView::removeState(unsigned char state)
{
    // i advances only when nothing was deleted, because a deletion moves the next cell into index
    // i.
    for (unsigned i = 0; i < states.getSize();) {
        if (states[i]->state == state)
            delete (StatePixmap *)states[i];  // the array drops the cell
        else
            i++;
    }
    configure();
}

void StatePixmapRecView::setState(unsigned char state)
{
    for (unsigned i = 0; i < states.getSize(); i++) {
        // With repeated numbers, the first matching state wins.
        if (states[i]->state == state) {
            current = states[i];
            return;
        }
    }
}

void StatePixmapRecView::configure()
{
    // Recomputed from zero, so a part without states measures 0x0.
    width = height = 0;
    for (unsigned i = 0; i < states.getSize(); i++) {
        if (states[i]->width > width)
            width = states[i]->width;
        if (states[i]->height > height)
            height = states[i]->height;
    }
    for (unsigned i = 0; i < states.getSize(); i++) {
        StatePixmap *s = states[i];
        // Each picture's offset within the part, from the part's size and its own; draw adds it to
        // the part's position.
        s->dx = CanvasGeometry::centre(width, s->width);
        s->dy = CanvasGeometry::centre(height, s->height);
    }
}

void StatePixmapRecView::draw(char)
{
    StatePixmap *s = current;
    if (!widget || !XtWindow(widget) || !s)
        return;
    Display *display = XtDisplay(widget);
    // Canvas position of the picture, mapped into the drawing area's window.
    int px = container->windowX(x + s->dx), py = container->windowY(y + s->dy);
    // The mask clips the copy to the picture's shape, and the clip origin puts the mask at the
    // picture's corner.
    XSetClipMask(display, foregroundGC, s->mask);
    XSetClipOrigin(display, foregroundGC, px, py);
    XCopyArea(display, s->pixmap, XtWindow(widget), foregroundGC, 0, 0, s->width, s->height, px, py);
    // foregroundGC is shared with the canvas and the other parts; a mask left on it would clip
    // their drawing.
    XSetClipMask(display, foregroundGC, None);
    XSetClipOrigin(display, foregroundGC, 0, 0);
}
