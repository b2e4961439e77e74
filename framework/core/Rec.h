#ifndef QUORVEL_REC_H
#define QUORVEL_REC_H

// A rectangle of the canvases and the live widgets. The right edge x + width
// and the bottom edge y + height belong to it.
struct Rec {
    short x = 0;
    short y = 0;
    unsigned short width = 0;
    unsigned short height = 0;

    // Snap to a multiple of grid: a remainder above half the grid rounds away
    // from zero, any other towards it. A grid of 0 counts as 1.
    void gridX(unsigned short grid);
    void gridY(unsigned short grid);
    void gridWidth(unsigned short grid);
    void gridHeight(unsigned short grid);

    bool isIn(short px, short py) const;
};

#endif
