#ifndef QUORVEL_TREELAYOUT_H
#define QUORVEL_TREELAYOUT_H

#include <vector>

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

// Lays out the subtree of top, whose row is placed: the children of an
// expanded node in stacked rows, each the node's indent to the right of its
// row and the node's gap below the extent of the one before; each node's
// extent is its row and, when expanded, its children's extents. A stack of
// its own walks the subtree, so that no depth overflows the program's.
// N offers getX(), getY(), getWidth() and getHeight() (its row),
// childCount(), childAt(i) (an N *, maybe null), isExpanded(), getIndent(),
// getGap(), setPosition(x, y) and setFullRec(extent).
template <class N>
void layOutSubtree(N &top)
{
    struct Open {
        N *node;
        unsigned next;
        int nextY;
        unsigned width;
    };
    auto opened = [](N *node) {
        return Open{node, 0, node->getY() + node->getHeight() + node->getGap(), node->getWidth()};
    };
    std::vector<Open> open{opened(&top)};
    while (!open.empty()) {
        Open &o = open.back();
        N *node = o.node;
        if (node->isExpanded() && o.next < node->childCount()) {
            N *child = node->childAt(o.next++);
            if (!child)
                continue;
            child->setPosition(node->getX() + node->getIndent(), o.nextY);
            open.push_back(opened(child));
            continue;
        }
        CanvasRec full;
        full.x = node->getX();
        full.y = node->getY();
        full.width = o.width;
        full.height = (unsigned)(o.nextY - node->getY() - node->getGap());
        node->setFullRec(full);
        open.pop_back();
        if (open.empty())
            break;
        Open &parent = open.back();
        unsigned indent = parent.node->getIndent();
        parent.nextY += (int)full.height + parent.node->getGap();
        if (full.width + indent > parent.width)
            parent.width = full.width + indent;
    }
}

}  // namespace TreeLayout

#endif
