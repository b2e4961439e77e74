/*
 * Sizes a row to its tallest present part, then places the present parts left to right from x,
 * each centred vertically in the row, and records the width they span.
 */
#include "framework/core/TreeLayout.h"

#include "framework/core/CanvasGeometry.h"

void TreeLayout::placeRow(Row &row, int x, int y)
{
    Part *parts[3] = {&row.expand, &row.icon, &row.name};
    row.height = 0;
    for (Part *p : parts)
        if (p->present && p->height > row.height)
            row.height = p->height;
    // Each part but the name is followed by the spacing.
    int left = x;
    for (Part *p : parts) {
        if (!p->present)
            continue;
        p->x = left;
        p->y = y + CanvasGeometry::centre(row.height, p->height);
        left += p->width + (p == &row.name ? 0 : partSpacing);
    }
    // E.g. no expand box, an icon 16 wide and a name 40 wide: 16 + 5 + 40 = 61.
    row.width = (unsigned short)(left - x);
}
