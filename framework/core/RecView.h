#ifndef QUORVEL_RECVIEW_H
#define QUORVEL_RECVIEW_H

#include "framework/core/CanvasRec.h"
#include "framework/core/View.h"

// A view of a model that occupies a rectangle of an item canvas: an item, or
// a part of one (its name, its icon, its expand box).
class RecView : public View {
public:
    explicit RecView(Model *model) : View(model) {}

    // In canvas coordinates, which outgrow the 16 bits of X geometry.
    virtual void setPosition(int px, int py)
    {
        x = px;
        y = py;
    }
    virtual unsigned short getWidth() = 0;
    virtual unsigned short getHeight() = 0;
    // Edges included.
    virtual char isIn(int px, int py);
    // Wholly inside r, edges included.
    virtual char isInRec(const CanvasRec &r);
    // Overlapping r, edges included.
    virtual char isInRecPart(const CanvasRec &r);
    // inverse: drawn as under a rubber band.
    virtual void draw(char inverse) = 0;

    int getX() { return x; }
    int getY() { return y; }
    CanvasRec getRec() { return {x, y, getWidth(), getHeight()}; }
    int getRightBorder() { return x + getWidth(); }
    int getBottomBorder() { return y + getHeight(); }

protected:
    int x = 0;
    int y = 0;
};

#endif
