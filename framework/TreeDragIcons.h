#ifndef QUORVEL_TREEDRAGICONS_H
#define QUORVEL_TREEDRAGICONS_H

#include "framework/WidgetRef.h"

// The drag-over icons of the tree views, 16 by 16: an arrow in front of a
// row, an arrow into a row, and a forbidden sign. One set per display
// connection serves every tree on it.
class TreeDragIcons {
public:
    // The icons of w's display, made at the first request.
    static const TreeDragIcons &of(Widget w);

    WidgetRef insertBefore;
    WidgetRef asChild;
    WidgetRef forbidden;
};

#endif
