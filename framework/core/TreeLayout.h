#ifndef QUORVEL_TREELAYOUT_H
#define QUORVEL_TREELAYOUT_H

#include "framework/core/CanvasRec.h"

// The arithmetic of the tree view, apart from X so that it can be checked
// without a display: where the parts of a row stand, and how a subtree
// stacks its rows below its own.
namespace TreeLayout {

// The root row's top-left corner on the drawing area.
constexpr short origin = 5;
// Added to the tree's extent to size the drawing area.
constexpr unsigned short areaMargin = 11;
// Between the parts of a row.
constexpr unsigned short partSpacing = 5;

// One part of a row; placeRow sets x and y of those present.
struct Part {
    bool present = false;
    unsigned short width = 0;
    unsigned short height = 0;
    int x = 0;
    int y = 0;
};

// Expand box, icon and name from left to right; placeRow sets the size.
struct Row {
    Part expand;
    Part icon;
    Part name;
    unsigned short width = 0;
    unsigned short height = 0;
};

// Sizes the row at (x, y) and places its parts side by side, each
// centred on the row's middle.
void placeRow(Row &row, int x, int y);

// Places the children of an expanded node in stacked rows, each indent
// to the right of node's row and gap below the extent of the one
// before, and answers node's extent: its row and, when expanded, its
// children's extents. N offers getX(), getY(), getWidth() and
// getHeight() (its row), childCount(), childAt(i) (an N *),
// setPosition(x, y), calculate() (which lays out that child's subtree)
// and getFullRec() (the extent calculate() found).
template <class N>
CanvasRec subtreeExtent(N &node, unsigned short indent, unsigned short gap, bool expanded)
{
    unsigned width = node.getWidth();
    int nextY = node.getY() + node.getHeight() + gap;
    if (expanded)
        for (unsigned i = 0; i < node.childCount(); i++) {
            N *child = node.childAt(i);
            if (!child)
                continue;
            child->setPosition(node.getX() + indent, nextY);
            child->calculate();
            const CanvasRec &r = child->getFullRec();
            nextY += r.height + gap;
            if (r.width + indent > width)
                width = r.width + indent;
        }
    CanvasRec full;
    full.x = node.getX();
    full.y = node.getY();
    full.width = width;
    full.height = (unsigned)(nextY - node.getY() - gap);
    return full;
}

}  // namespace TreeLayout

#endif
