#ifndef QUORVEL_PIXMAPRECVIEW_H
#define QUORVEL_PIXMAPRECVIEW_H

#include <X11/Intrinsic.h>

#include "framework/core/Iconable.h"
#include "framework/core/RecView.h"

class SensitiveContainer;
class SensitiveRec;

// The icon part of an item: the model's picture with a drop shadow, and a
// pressed image one pixel lower and to the right without it. Both images
// are composed once and copied on every draw.
class PixmapRecView : public RecView {
public:
    PixmapRecView(Iconable *model, SensitiveRec *owner);
    ~PixmapRecView() override;
    // The item deletes its parts.
    bool destroyFromModel() override { return false; }

    // CHANGE_NAME (a new name or picture) composes the images again.
    void update(unsigned long flags) override;
    unsigned short getWidth() override { return width; }
    unsigned short getHeight() override { return height; }
    void draw(char inverse) override;

    Pixmap getPixmap() { return pixmap; }
    Pixmap getPressedPixmap() { return pressedPixmap; }

protected:
    void buildImages();
    void freeImages();

    Iconable *iconable;
    SensitiveRec *owner;
    SensitiveContainer *container;
    Widget widget = nullptr;
    // Kept for freeing the images: the canvas destroys the drawing area
    // before it deletes its items.
    Display *display = nullptr;
    GC foregroundGC = nullptr;
    GC backgroundGC = nullptr;
    Pixmap pixmap = 0;
    Pixmap pressedPixmap = 0;
    // The picture's size plus 2; 0 x 0 without a picture.
    unsigned short width = 0;
    unsigned short height = 0;
};

#endif
