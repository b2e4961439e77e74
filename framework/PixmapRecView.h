#ifndef QUORVEL_PIXMAPRECVIEW_H
#define QUORVEL_PIXMAPRECVIEW_H

#include <X11/Intrinsic.h>

#include "framework/core/Iconable.h"
#include "framework/core/RecView.h"

class SensitiveContainer;
class SensitiveRec;

// The icon part of an item: the model's picture with a drop shadow, and a
// pressed image one pixel lower and to the right without it. Both images
// are composed once per canvas (CanvasPictures) and copied on every draw.
class PixmapRecView : public RecView {
public:
    PixmapRecView(Iconable *model, SensitiveRec *owner);
    ~PixmapRecView() override;
    // The item deletes its parts.
    bool destroyFromModel() override { return false; }

    // CHANGE_NAME (a new name or picture) takes the images anew.
    void update(unsigned long flags) override;
    unsigned short getWidth() override { return width; }
    unsigned short getHeight() override { return height; }
    void draw(char inverse) override;

    Pixmap getPixmap() { return pixmap; }
    Pixmap getPressedPixmap() { return pressedPixmap; }

protected:
    void buildImages();

    Iconable *iconable;
    SensitiveRec *owner;
    SensitiveContainer *container;
    Widget widget = nullptr;
    GC foregroundGC = nullptr;
    Pixmap pixmap = 0;  // the canvas's
    Pixmap pressedPixmap = 0;
    // The picture's size plus 2; 0 x 0 without a picture.
    unsigned short width = 0;
    unsigned short height = 0;
};

#endif
