#include "framework/core/RecView.h"

// In int: the far edges of a view near the end of the 16-bit range do not wrap.

char RecView::isIn(short px, short py)
{
    return x <= px && px <= x + getWidth() && y <= py && py <= y + getHeight();
}

char RecView::isInRec(Rec &r)
{
    return x >= r.x && x + getWidth() <= r.x + r.width && y >= r.y && y + getHeight() <= r.y + r.height;
}

char RecView::isInRecPart(Rec &r)
{
    return !(x + getWidth() < r.x || r.x + r.width < x) && y + getHeight() >= r.y && r.y + r.height >= y;
}
