/*
 * Holds the pure arithmetic the placement engine and gesture share. modeOf picks the zone of a
 * press, step moves the edges of that zone by one pointer step without letting a size overflow,
 * and snapEdges then puts those edges on the grid; towards and down snap points. Every grid passes
 * through effective, and toPosition and toSize clamp results into the 16-bit ranges.
 */
#include "live/PlacementGeometry.h"

#include <climits>

namespace PlacementGeometry {

namespace {

// Positions are 16-bit: no grid step beyond their range makes sense.
int effective(unsigned grid)
{
    if (grid < 1)
        return 1;
    // Keeping the step in int also keeps the modulo from dividing by zero.
    return grid > SHRT_MAX ? SHRT_MAX : (int)grid;
}

bool movesTop(Mode m)
{
    return m == TOP || m == TOP_LEFT || m == TOP_RIGHT;
}

bool movesBottom(Mode m)
{
    return m == BOTTOM_LEFT || m == BOTTOM || m == BOTTOM_RIGHT;
}

bool movesLeft(Mode m)
{
    return m == TOP_LEFT || m == LEFT || m == BOTTOM_LEFT;
}

bool movesRight(Mode m)
{
    return m == BOTTOM_RIGHT || m == RIGHT || m == TOP_RIGHT;
}

// One edge's step: the near edge (left, top) moves the origin and takes the
// size along, the far edge only changes the size.
void stepEdge(bool nearEdge, int d, int &origin, unsigned short &size)
{
    // In long, a size of 65535 plus any int step cannot overflow before the range check.
    long newSize = nearEdge ? (long)size - d : (long)size + d;
    if (newSize < 0 || newSize > USHRT_MAX)
        return;
    if (nearEdge)
        origin += d;
    size = (unsigned short)newSize;
}

}  // namespace

Mode modeOf(int px, int py, int w3, int h3)
{
    // Boundaries belong to the middle: with w3 of 30, px of 30 and 60 are middle and 61 is right.
    int column = px < w3 ? 0 : px > 2 * w3 ? 2 : 1;  // left, middle, right
    int row = py < h3 ? 0 : py > 2 * h3 ? 2 : 1;     // top, middle, bottom
    static const Mode modes[3][3] = {
        {TOP_LEFT, TOP, TOP_RIGHT},
        {LEFT, MOVE, RIGHT},
        {BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT},
    };
    return modes[row][column];
}

void step(Mode mode, int dx, int dy, int &x, int &y, unsigned short &width, unsigned short &height)
{
    // A move shifts the origin and keeps the size.
    if (mode == MOVE) {
        x += dx;
        y += dy;
        return;
    }
    if (movesTop(mode))
        stepEdge(true, dy, y, height);
    if (movesBottom(mode))
        stepEdge(false, dy, y, height);
    if (movesLeft(mode))
        stepEdge(true, dx, x, width);
    if (movesRight(mode))
        stepEdge(false, dx, x, width);
}

void snapEdges(Mode mode, Rec &r, unsigned grid)
{
    // The old rectangle gives the far edge to keep.
    const Rec before = r;
    const unsigned short g = (unsigned short)effective(grid);
    if (mode == MOVE) {
        r.gridX(g);
        r.gridY(g);
        return;
    }
    if (movesTop(mode)) {
        r.gridY(g);
        // E.g. y 13 with height 40 has its bottom at 53; whatever gridY makes y, the height 40 +
        // 13 - y keeps the bottom at 53.
        r.height = toSize((long)before.height + before.y - r.y);
    }
    if (movesLeft(mode)) {
        r.gridX(g);
        r.width = toSize((long)before.width + before.x - r.x);
    }
    if (movesBottom(mode))
        r.gridHeight(g);
    if (movesRight(mode))
        r.gridWidth(g);
}

int towards(int p, int origin, unsigned grid)
{
    // % keeps the sign of the distance: the cut goes towards the origin.
    return p - (p - origin) % effective(grid);
}

int down(int v, unsigned grid)
{
    return v - v % effective(grid);
}

Corner cornerOf(int x, int y, int x0, int y0)
{
    // On the start's row or column no corner leads.
    if (x == x0 || y == y0)
        return KEEP;
    if (y > y0)
        return x > x0 ? BOTTOM_RIGHT_CORNER : BOTTOM_LEFT_CORNER;
    return x > x0 ? TOP_RIGHT_CORNER : TOP_LEFT_CORNER;
}

void labelOrigin(int x, int y, int width, int height, int lbearing, int rbearing, int ascent, int descent,
                 int &textX, int &baseline)
{
    // The text's ink is centred by taking half its bearings from the middle.
    textX = x + width / 2 - (lbearing + rbearing) / 2;
    baseline = y + height / 2 + (ascent + descent) / 2;
}

short toPosition(long v)
{
    // Clamped first, so the cast never wraps.
    return (short)(v < SHRT_MIN ? SHRT_MIN : v > SHRT_MAX ? SHRT_MAX : v);
}

unsigned short toSize(long v)
{
    return (unsigned short)(v < 0 ? 0 : v > USHRT_MAX ? USHRT_MAX : v);
}

}  // namespace PlacementGeometry
