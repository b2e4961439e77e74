#include "framework/core/Rec.h"

#include <climits>

namespace {

// The snapped value; rounding down instead where rounding up would leave the
// field's range (the value would wrap round).
int snap(int value, unsigned short grid, int max)
{
    int g = grid ? grid : 1;
    int r = value % g;
    if (r > g / 2 && value - r + g <= max)
        return value - r + g;
    return value - r;
}

}  // namespace

void Rec::gridX(unsigned short grid)
{
    x = static_cast<short>(snap(x, grid, SHRT_MAX));
}

void Rec::gridY(unsigned short grid)
{
    y = static_cast<short>(snap(y, grid, SHRT_MAX));
}

void Rec::gridWidth(unsigned short grid)
{
    width = static_cast<unsigned short>(snap(width, grid, USHRT_MAX));
}

void Rec::gridHeight(unsigned short grid)
{
    height = static_cast<unsigned short>(snap(height, grid, USHRT_MAX));
}

bool Rec::isIn(short px, short py) const
{
    return x <= px && px <= x + width && y <= py && py <= y + height;
}
