#ifndef QUORVEL_PLACEMENTGEOMETRY_H
#define QUORVEL_PLACEMENTGEOMETRY_H

#include "framework/core/Rec.h"

// The arithmetic of the interactive placement, apart from X so that it can
// be checked without a display: the zones of a widget pressed for a resize,
// one pointer step applied to the rectangle being resized, the snapping of
// the moved edges and of placed points to the grid. A grid below 1 counts
// as 1 everywhere.
namespace PlacementGeometry {

// The zone of a widget that a press falls in, which says the edges that
// follow the pointer.
enum Mode {
    MOVE = 0,  // the middle: a click, nothing follows
    TOP = 1,
    TOP_LEFT = 2,
    LEFT = 3,
    BOTTOM_LEFT = 4,
    BOTTOM = 5,
    BOTTOM_RIGHT = 6,
    RIGHT = 7,
    TOP_RIGHT = 8
};

// The zone of (px, py) in a widget whose width and height divided by 3 are
// w3 and h3: left of w3, right of 2 * w3, else the middle column; the rows
// likewise.
Mode modeOf(int px, int py, int w3, int h3);

// One pointer step (dx, dy) applied to the edges that mode moves. A step
// that would make the width or height negative (or too large for 16 bits)
// is dropped for that edge; a size of 0 is allowed.
void step(Mode mode, int dx, int dy, int &x, int &y, unsigned short &width, unsigned short &height);

// Snaps the edges that mode moves to the nearest multiple of grid (the
// rectangle's own rules); a moved left or top edge keeps the right or
// bottom edge where it was, the size clamped at 0.
void snapEdges(Mode mode, Rec &r, unsigned grid);

// p with its distance from origin cut down to a multiple of grid, towards
// origin.
int towards(int p, int origin, unsigned grid);
// v cut down to a multiple of grid, towards 0.
int down(int v, unsigned grid);

// The corner of the rubber band that a point at (x, y) from the start
// (x0, y0) drags; KEEP while it is on the start's row or column.
enum Corner { KEEP = -1, BOTTOM_RIGHT_CORNER, BOTTOM_LEFT_CORNER, TOP_LEFT_CORNER, TOP_RIGHT_CORNER };
Corner cornerOf(int x, int y, int x0, int y0);

// Where a text of the given extents goes so that it is centred on the
// rectangle (x, y, width, height); width and height may be negative.
void labelOrigin(int x, int y, int width, int height, int lbearing, int rbearing, int ascent, int descent,
                 int &textX, int &baseline);

// v limited to the range of a 16-bit position or size.
short toPosition(long v);
unsigned short toSize(long v);

}  // namespace PlacementGeometry

#endif
