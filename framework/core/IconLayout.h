#ifndef QUORVEL_ICONLAYOUT_H
#define QUORVEL_ICONLAYOUT_H

#include <vector>

// The arithmetic of the icon view, apart from X so that it can be checked
// without a display: an icon's picture and name, and the icons in a grid of
// equal cells that wraps at the visible width, or one icon per line.
namespace IconLayout {

// One icon: its picture's and its name's size in, the icon's size and
// the positions out (place).
struct IconParts {
    unsigned short pictureWidth = 0;
    unsigned short pictureHeight = 0;
    bool named = false;
    unsigned short nameWidth = 0;
    unsigned short nameHeight = 0;
    unsigned short width = 0;
    unsigned short height = 0;
    int pictureX = 0;
    int pictureY = 0;
    int nameX = 0;
    int nameY = 0;
};

// The icon at (x, y) with gap between picture and name. In a grid the
// name stands below the picture, both centred; in one-row mode it
// stands right of the picture, centred on the picture's middle.
void place(IconParts &icon, int x, int y, unsigned short gap, bool oneRow);

// An icon's size and, from arrange, its top-left corner.
struct Slot {
    unsigned short width = 0;
    unsigned short height = 0;
    int x = 0;
    int y = 0;
};

// spacing + the widest icon + spacing.
unsigned short cellWidth(const std::vector<Slot> &slots, unsigned short spacing);

// Places the slots in canvas order: centred in cells of cellWidth,
// spacing apart, a row ending where the next icon would reach beyond
// visibleWidth (one icon per row at least); each row starts spacing below
// the lowest icon so far. In one-row mode every icon starts a row at the
// left margin.
void arrange(std::vector<Slot> &slots, unsigned short spacing, unsigned short visibleWidth, bool oneRow);

// The drawing area's size for the placed slots: the farthest right and
// bottom edges plus spacing, or 1 where there is nothing.
void areaSize(const std::vector<Slot> &slots, unsigned short spacing, unsigned &width, unsigned &height);

}  // namespace IconLayout

#endif
