#include "framework/core/CanvasGeometry.h"

#include <cstdint>
#include <cstdlib>

bool CanvasGeometry::isDoubleClick(unsigned long now, unsigned long last)
{
    return (uint32_t)(now - last) <= doubleClickTime;
}

void CanvasGeometry::bandRec(Rec &band, short anchorX, short anchorY, short x, short y)
{
    if (x == anchorX || y == anchorY)
        return;
    band.x = x < anchorX ? x : anchorX;
    band.y = y < anchorY ? y : anchorY;
    band.width = (unsigned short)abs(x - anchorX);
    band.height = (unsigned short)abs(y - anchorY);
}

CanvasGeometry::Scroll CanvasGeometry::scrollToShow(const Rec &viewport, const Rec &item, const Rec &area)
{
    Scroll s;
    // The corners where the item's top-left may stand and the item still be
    // wholly in view. An item larger than the view has none but the view's
    // own corner (the difference must not wrap round to a huge size).
    Rec corners = viewport;
    corners.width = viewport.width > item.width ? viewport.width - item.width : 0;
    corners.height = viewport.height > item.height ? viewport.height - item.height : 0;
    if (corners.isIn(item.x, item.y))
        return s;
    int dx = viewport.x - item.x, dy = viewport.y - item.y;
    if (item.x > viewport.x + viewport.width)
        dx += viewport.width - item.width;
    if (item.y > viewport.y + viewport.height)
        dy += viewport.height - item.height;
    int h = -area.x - dx, v = -area.y - dy;
    if (0 <= h && h < area.width - viewport.width) {
        s.setH = true;
        s.h = h;
    }
    if (0 <= v && v < area.height - viewport.height) {
        s.setV = true;
        s.v = v;
    }
    return s;
}
