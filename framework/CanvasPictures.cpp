/*
 * Composes and caches the two pixmaps of each picture file for one canvas. get looks the file up
 * by name and, on a miss, has compose load it through WinView and draw both versions, caching the
 * Picture only when loading worked. Pictures are held through unique_ptr, so a returned pointer
 * stays valid while the vector grows, until the destructor frees every pixmap.
 */
#include "framework/CanvasPictures.h"

#include <Xm/Xm.h>

#include "framework/WinView.h"

CanvasPictures::CanvasPictures(Widget area, GC foregroundGC, GC backgroundGC)
    : area(area), display(XtDisplay(area)), foregroundGC(foregroundGC), backgroundGC(backgroundGC)
{
}

CanvasPictures::~CanvasPictures()
{
    for (auto &p : pictures) {
        XFreePixmap(display, p->plain);
        XFreePixmap(display, p->pressed);
    }
}

const CanvasPictures::Picture *CanvasPictures::get(const char *file)
{
    if (!file)
        return nullptr;
    // Linear search by name: a file is composed once while it loads, but a file that fails is
    // tried again on every call.
    for (auto &p : pictures)
        if (p->file == file)
            return p.get();
    std::unique_ptr<Picture> p(new Picture);
    p->file = file;
    // On failure the unique_ptr frees p and nothing is cached.
    if (!compose(*p))
        return nullptr;
    pictures.push_back(std::move(p));
    return pictures.back().get();
}

bool CanvasPictures::compose(Picture &p)
{
    XpmAttributes attributes;
    Pixmap picture = 0, mask = 0;
    if (!WinView::getNamedPixmap(area, p.file.c_str(), attributes, picture, mask))
        return false;
    Pixel shadow = 1;
    XtVaGetValues(area, XmNbottomShadowColor, &shadow, nullptr);
    Screen *screen = XtScreen(area);
    unsigned w = attributes.width, h = attributes.height;
    // Two extra pixels hold the shadow's 2-pixel offset and the pressed image's 1-pixel shift: a
    // 16×16 picture gives 18×18 pixmaps.
    p.width = (unsigned short)(w + 2);
    p.height = (unsigned short)(h + 2);
    Window root = RootWindowOfScreen(screen);
    p.plain = XCreatePixmap(display, root, p.width, p.height, DefaultDepthOfScreen(screen));
    p.pressed = XCreatePixmap(display, root, p.width, p.height, DefaultDepthOfScreen(screen));
    XFillRectangle(display, p.plain, backgroundGC, 0, 0, p.width, p.height);
    XFillRectangle(display, p.pressed, backgroundGC, 0, 0, p.width, p.height);
    XGCValues saved;
    // The foreground GC is the canvas's own, so its foreground and clip origin are saved here and
    // put back after drawing.
    XGetGCValues(display, foregroundGC, GCForeground | GCClipXOrigin | GCClipYOrigin, &saved);
    XSetForeground(display, foregroundGC, shadow);
    // With a mask the shadow takes the picture's shape, copied from the mask's single plane at (2,
    // 2); without one it is a solid rectangle.
    if (mask)
        XCopyPlane(display, mask, p.plain, foregroundGC, 0, 0, w, h, 2, 2, 1);
    else
        XFillRectangle(display, p.plain, foregroundGC, 2, 2, w, h);
    XSetClipMask(display, foregroundGC, mask);
    // The clip origin follows each copy's destination offset, (0, 0) for plain and (1, 1) for
    // pressed, so only the picture's masked pixels land.
    XSetClipOrigin(display, foregroundGC, 0, 0);
    XCopyArea(display, picture, p.plain, foregroundGC, 0, 0, w, h, 0, 0);
    XSetClipOrigin(display, foregroundGC, 1, 1);
    XCopyArea(display, picture, p.pressed, foregroundGC, 0, 0, w, h, 1, 1);
    XSetForeground(display, foregroundGC, saved.foreground);
    XSetClipOrigin(display, foregroundGC, saved.clip_x_origin, saved.clip_y_origin);
    XSetClipMask(display, foregroundGC, None);
    return true;
}
