/*
 * Computes icon geometry with no display. place sizes one icon from its picture and optional name
 * and positions both parts. arrange lays sized slots out in rows of equal cells, and areaSize
 * measures the area those placed slots cover. areaSize reads the x and y that arrange writes, so
 * it is called after arrange.
 */
#include "framework/core/IconLayout.h"

#include <cstddef>

#include "framework/core/CanvasGeometry.h"

void IconLayout::place(IconParts &icon, int x, int y, unsigned short gap, bool oneRow)
{
    unsigned short pw = icon.pictureWidth, ph = icon.pictureHeight;
    // An unnamed icon counts its name as 0 by 0, so only the picture sets its size.
    unsigned short tw = icon.named ? icon.nameWidth : 0, th = icon.named ? icon.nameHeight : 0;
    if (oneRow) {
        icon.width = icon.named ? pw + gap + tw : pw;
        icon.height = icon.named && th > ph ? th : ph;
        icon.pictureX = x;
        icon.pictureY = y;
        icon.nameX = x + pw + gap;
        icon.nameY = y + CanvasGeometry::centre(ph, th);
    } else {
        icon.width = icon.named && tw > pw ? tw : pw;
        icon.height = icon.named ? ph + gap + th : ph;
        icon.pictureX = x + CanvasGeometry::centre(icon.width, pw);
        icon.pictureY = y;
        icon.nameX = x + CanvasGeometry::centre(icon.width, tw);
        icon.nameY = y + ph + gap;
    }
}

unsigned short IconLayout::cellWidth(const std::vector<Slot> &slots, unsigned short spacing)
{
    unsigned short widest = 0;
    for (const Slot &s : slots)
        if (s.width > widest)
            widest = s.width;
    return (unsigned short)(spacing + widest + spacing);
}

void IconLayout::arrange(std::vector<Slot> &slots, unsigned short spacing, unsigned short visibleWidth, bool oneRow)
{
    if (slots.empty())
        return;
    int cell = cellWidth(slots, spacing);
    int half = cell / 2;
    // A view narrower than one cell still uses a full cell as its limit.
    int limit = visibleWidth > cell ? visibleWidth : cell;
    int rowTop = spacing;
    // At the left margin, centred in the first cell (one-row mode: flush).
    auto startRow = [&](Slot &s) {
        s.x = oneRow ? spacing : spacing + half - s.width / 2;
        s.y = rowTop;
    };
    startRow(slots[0]);
    int bottom = slots[0].y + slots[0].height;
    // The second icon's cell starts one cell and two spacings from the left edge. With spacing 4
    // and a widest icon of 20, the cell is 28 and half is 14. A first icon 10 wide sits at x 13,
    // and cellLeft becomes 36.
    int cellLeft = spacing + cell + spacing;
    for (size_t i = 1; i < slots.size(); i++) {
        Slot &s = slots[i];
        s.x = cellLeft + half - s.width / 2;
        s.y = rowTop;
        // Continuing that example with visibleWidth 60, a second icon 20 wide lands at x 40. Its
        // right edge plus spacing is 64, beyond 60, so it wraps and starts the next row.
        if (s.x + s.width + spacing > limit || oneRow) {
            rowTop = bottom + spacing;
            startRow(s);
            // The loop's closing step adds one cell and a spacing to this, so the next icon goes
            // into the second cell of the new row.
            cellLeft = spacing;
        }
        if (s.y + s.height > bottom)
            bottom = s.y + s.height;
        cellLeft += cell + spacing;
    }
}

void IconLayout::areaSize(const std::vector<Slot> &slots, unsigned short spacing, unsigned &width, unsigned &height)
{
    int right = 0, bottom = 0;
    for (const Slot &s : slots) {
        if (s.x + s.width > right)
            right = s.x + s.width;
        if (s.y + s.height > bottom)
            bottom = s.y + s.height;
    }
    // When nothing reaches past 0, the size is 1 rather than 0, and spacing is added only when
    // something was placed.
    width = right ? right + spacing : 1;
    height = bottom ? bottom + spacing : 1;
}
