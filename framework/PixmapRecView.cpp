#include "framework/PixmapRecView.h"

#include <cstdio>

#include "framework/SensitiveContainer.h"
#include "framework/WinView.h"

PixmapRecView::PixmapRecView(Iconable *model, SensitiveRec *owner)
    : RecView(model), iconable(model), owner(owner), container(owner ? owner->getContainer() : nullptr)
{
    if (container) {
        widget = container->getWidget();
        display = XtDisplay(widget);
        foregroundGC = container->getForegroundGC();
        backgroundGC = container->getBackgroundGC();
    }
    buildImages();
}

PixmapRecView::~PixmapRecView()
{
    freeImages();
}

void PixmapRecView::freeImages()
{
    if (!display)
        return;
    if (pixmap)
        XFreePixmap(display, pixmap);
    if (pressedPixmap)
        XFreePixmap(display, pressedPixmap);
    pixmap = pressedPixmap = 0;
    width = height = 0;
}

void PixmapRecView::buildImages()
{
    if (!widget)
        return;
    const char *file = iconable->getPixmapFile();
    XpmAttributes attributes;
    Pixmap picture = 0, mask = 0;
    if (!file || !WinView::getNamedPixmap(widget, file, attributes, picture, mask)) {
        fputs("NULL-Pixmap in contructor of PixmapRecView\n", stderr);
        return;
    }
    Pixel shadow = 1;
    XtVaGetValues(widget, XmNbottomShadowColor, &shadow, nullptr);

    Screen *screen = XtScreen(widget);
    unsigned w = attributes.width, h = attributes.height;
    width = (unsigned short)(w + 2);
    height = (unsigned short)(h + 2);
    Window root = RootWindowOfScreen(screen);
    pixmap = XCreatePixmap(display, root, width, height, DefaultDepthOfScreen(screen));
    pressedPixmap = XCreatePixmap(display, root, width, height, DefaultDepthOfScreen(screen));
    XFillRectangle(display, pixmap, backgroundGC, 0, 0, width, height);
    XFillRectangle(display, pressedPixmap, backgroundGC, 0, 0, width, height);

    XGCValues saved;
    XGetGCValues(display, foregroundGC, GCForeground | GCClipXOrigin | GCClipYOrigin, &saved);
    XSetForeground(display, foregroundGC, shadow);
    if (mask)
        XCopyPlane(display, mask, pixmap, foregroundGC, 0, 0, w, h, 2, 2, 1);
    else
        XFillRectangle(display, pixmap, foregroundGC, 2, 2, w, h);

    XSetClipMask(display, foregroundGC, mask);
    XSetClipOrigin(display, foregroundGC, 0, 0);
    XCopyArea(display, picture, pixmap, foregroundGC, 0, 0, w, h, 0, 0);
    XSetClipOrigin(display, foregroundGC, 1, 1);
    XCopyArea(display, picture, pressedPixmap, foregroundGC, 0, 0, w, h, 1, 1);

    XSetForeground(display, foregroundGC, saved.foreground);
    XSetClipOrigin(display, foregroundGC, saved.clip_x_origin, saved.clip_y_origin);
    XSetClipMask(display, foregroundGC, None);
}

void PixmapRecView::update(unsigned long flags)
{
    if (!(flags & CHANGE_NAME))
        return;
    freeImages();
    buildImages();
    owner->configure();
}

void PixmapRecView::draw(char)
{
    if (!widget || !XtWindow(widget))
        return;
    Pixmap image = (iconable->isSelected() || owner->getPressed()) && pressedPixmap ? pressedPixmap : pixmap;
    if (!image)
        return;
    XCopyArea(XtDisplay(widget), image, XtWindow(widget), foregroundGC, 0, 0, width, height, x, y);
}
