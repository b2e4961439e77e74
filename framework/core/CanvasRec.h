#ifndef QUORVEL_CANVASREC_H
#define QUORVEL_CANVASREC_H

// A rectangle of an item canvas, in the canvas's own coordinates. They reach
// past the 16 bits of X geometry (a tree of thousands of rows is taller than
// any window can be); only what is in view is drawn, at its place in the
// window. The right edge x + width and the bottom edge y + height belong to it.
struct CanvasRec {
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;

    int right() const { return x + (int)width; }
    int bottom() const { return y + (int)height; }
    bool isIn(int px, int py) const { return x <= px && px <= right() && y <= py && py <= bottom(); }
    // Edges included.
    bool overlaps(const CanvasRec &r) const
    {
        return !(right() < r.x || r.right() < x) && bottom() >= r.y && r.bottom() >= y;
    }
    // Wholly inside r, edges included.
    bool isInside(const CanvasRec &r) const
    {
        return x >= r.x && right() <= r.right() && y >= r.y && bottom() <= r.bottom();
    }
};

#endif
