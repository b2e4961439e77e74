#include "framework/core/CanvasGeometry.h"

#include <cstdint>
#include <cstdlib>

bool CanvasGeometry::isDoubleClick(unsigned long now, unsigned long last)
{
    return (uint32_t)(now - last) <= doubleClickTime;
}

void CanvasGeometry::bandRec(CanvasRec &band, int anchorX, int anchorY, int x, int y)
{
    if (x == anchorX || y == anchorY)
        return;
    band.x = x < anchorX ? x : anchorX;
    band.y = y < anchorY ? y : anchorY;
    band.width = (unsigned)abs(x - anchorX);
    band.height = (unsigned)abs(y - anchorY);
}

CanvasGeometry::Scroll CanvasGeometry::scrollToShow(const CanvasRec &viewport, const CanvasRec &item,
                                                    unsigned areaWidth, unsigned areaHeight)
{
    Scroll s;
    // The corners where the item's top-left may stand and the item still be
    // wholly in view. An item larger than the view has none but the view's
    // own corner (the difference must not wrap round to a huge size).
    CanvasRec corners = viewport;
    corners.width = viewport.width > item.width ? viewport.width - item.width : 0;
    corners.height = viewport.height > item.height ? viewport.height - item.height : 0;
    if (corners.isIn(item.x, item.y))
        return s;
    // Aligned with the near edge of the view, or with the far edge when
    // the item lies wholly beyond it.
    long long h = item.x, v = item.y;
    if (item.x > viewport.right())
        h -= (long long)viewport.width - item.width;
    if (item.y > viewport.bottom())
        v -= (long long)viewport.height - item.height;
    if (0 <= h && h < (long long)areaWidth - viewport.width) {
        s.setH = true;
        s.h = (int)h;
    }
    if (0 <= v && v < (long long)areaHeight - viewport.height) {
        s.setV = true;
        s.v = (int)v;
    }
    return s;
}

int CanvasGeometry::clampOffset(int offset, unsigned extent, unsigned view)
{
    long long last = extent > view ? (long long)extent - view : 0;
    return offset < 0 ? 0 : offset > last ? (int)last : offset;
}

CanvasGeometry::Bar CanvasGeometry::bar(unsigned extent, unsigned view, int offset)
{
    Bar b;
    unsigned shown = view ? view : 1;
    b.maximum = (int)(extent > shown ? extent : shown);
    b.sliderSize = (int)shown;
    b.value = clampOffset(offset, extent, shown);
    b.pageIncrement = (int)shown;
    return b;
}

CanvasGeometry::Bars CanvasGeometry::barsNeeded(unsigned areaWidth, unsigned areaHeight, unsigned fullWidth,
                                                unsigned fullHeight, unsigned barWidth, unsigned barHeight)
{
    // Each bar narrows the view for the other.
    auto beyond = [](unsigned area, unsigned full, unsigned taken) { return full < taken || area > full - taken; };
    Bars b;
    b.vertical = beyond(areaHeight, fullHeight, 0);
    b.horizontal = beyond(areaWidth, fullWidth, b.vertical ? barWidth : 0);
    if (b.horizontal && !b.vertical)
        b.vertical = beyond(areaHeight, fullHeight, barHeight);
    return b;
}

short CanvasGeometry::onWindow(int coordinate, int offset)
{
    // Windows are at most a screen wide; this keeps away from the 16-bit
    // limits with room for the widths added to it.
    const long long reach = 16000;
    long long w = (long long)coordinate - offset;
    return (short)(w < -reach ? -reach : w > reach ? reach : w);
}
