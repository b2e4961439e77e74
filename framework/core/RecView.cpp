/*
 * Each hit test builds the canvas rectangle anew from the position and current size.
 */
#include "framework/core/RecView.h"

char RecView::isIn(int px, int py)
{
    return getRec().isIn(px, py);
}

char RecView::isInRec(const CanvasRec &r)
{
    return getRec().isInside(r);
}

char RecView::isInRecPart(const CanvasRec &r)
{
    return getRec().overlaps(r);
}
