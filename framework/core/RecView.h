#ifndef QUORVEL_RECVIEW_H
#define QUORVEL_RECVIEW_H

#include "framework/core/Rec.h"
#include "framework/core/View.h"

// A view of a model that occupies a rectangle of an item canvas: an item, or
// a part of one (its name, its icon, its expand box).
class RecView : public View {
public:
    explicit RecView(Model *model) : View(model) {}

    virtual void setPosition(short px, short py)
    {
        x = px;
        y = py;
    }
    virtual unsigned short getWidth() = 0;
    virtual unsigned short getHeight() = 0;
    // Edges included.
    virtual char isIn(short px, short py);
    // Wholly inside r, edges included.
    virtual char isInRec(Rec &r);
    // Overlapping r, edges included.
    virtual char isInRecPart(Rec &r);
    // inverse: drawn as under a rubber band.
    virtual void draw(char inverse) = 0;

    short getX() { return x; }
    short getY() { return y; }
    int getRightBorder() { return x + getWidth(); }
    int getBottomBorder() { return y + getHeight(); }

protected:
    short x = 0;
    short y = 0;
};

#endif
