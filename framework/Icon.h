#ifndef QUORVEL_ICON_H
#define QUORVEL_ICON_H

#include "framework/PixmapRecView.h"
#include "framework/SensitiveRec.h"
#include "framework/TextRecView.h"

class IconView;

// One element of an icon view: its picture with its name below it, or
// right of it in one-row mode.
class Icon : public SensitiveRec {
public:
    // A prototype: no model, no view, no parts.
    Icon();
    // The name part only when the view shows names.
    Icon(Iconable *model, IconView *view);
    ~Icon() override;

    // The icon of an element, made from the view's prototype; the class and
    // template icons override it.
    virtual Icon *copy(Iconable *model, IconView *view);

    // The name part redraws the icon when the selection changes; without
    // one the icon does it itself, or a picture would keep its old look.
    void update(unsigned long flags) override;
    const char *getName() override { return "IconView"; }
    // Places the parts and takes the icon's size from them.
    void setPosition(int px, int py) override;
    unsigned short getWidth() override { return width; }
    unsigned short getHeight() override { return height; }
    // On the picture or the name; the rest of the rectangle misses.
    char isIn(int px, int py) override;
    void draw(char inverse) override;
    void edit(int px, int py, char on) override;
    void configure() override;
    // Left of the icon and not above its top.
    char isBefore(int px, int py) override;
    void highlightBefore(char on) override;

    PixmapRecView *getPixmapView() { return pixmapView; }
    TextRecView *getTextView() { return textView; }

protected:
    IconView *view = nullptr;
    unsigned short gap = 2;
    unsigned short width = 0;
    unsigned short height = 0;
    Ref<PixmapRecView> pixmapView;  // owned
    Ref<TextRecView> textView;      // owned
};

#endif
