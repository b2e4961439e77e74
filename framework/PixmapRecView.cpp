/*
 * Shows an item's icon: the constructor takes the widget and GC of the owner's container,
 * buildImages takes the model's plain and pressed images from that container's pictures, and draw
 * copies one of them to the window at the item's canvas place.
 */
#include "framework/PixmapRecView.h"

#include <cstdio>

#include "framework/SensitiveContainer.h"

PixmapRecView::PixmapRecView(Iconable *model, SensitiveRec *owner)
    : RecView(model), iconable(model), owner(owner), container(owner ? owner->getContainer() : nullptr)
{
    if (container) {
        widget = container->getWidget();
        foregroundGC = container->getForegroundGC();
    }
    buildImages();
}

PixmapRecView::~PixmapRecView() = default;

void PixmapRecView::buildImages()
{
    pixmap = pressedPixmap = 0;
    width = height = 0;
    // Without an owner there is no widget, so the view stays empty at 0 x 0 and draw does nothing.
    if (!widget)
        return;
    const CanvasPictures::Picture *picture = container->getPictures().get(iconable->getPixmapFile());
    if (!picture) {
        fputs("NULL-Pixmap in contructor of PixmapRecView\n", stderr);
        return;
    }
    pixmap = picture->plain;
    pressedPixmap = picture->pressed;
    width = picture->width;
    height = picture->height;
}

void PixmapRecView::update(unsigned long flags)
{
    if (!(flags & CHANGE_NAME))
        return;
    buildImages();
    owner->configure();
}

void PixmapRecView::draw(char)
{
    if (!widget || !XtWindow(widget))
        return;
    // Selected or pressed picks the pressed image, when there is one.
    Pixmap image = (iconable->isSelected() || owner->getPressed()) && pressedPixmap ? pressedPixmap : pixmap;
    if (!image)
        return;
    XCopyArea(XtDisplay(widget), image, XtWindow(widget), foregroundGC, 0, 0, width, height, container->windowX(x),
              container->windowY(y));
}
