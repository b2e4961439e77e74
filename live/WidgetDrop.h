#ifndef QUORVEL_WIDGETDROP_H
#define QUORVEL_WIDGETDROP_H

#include "framework/core/Ref.h"
#include "framework/core/TreeNode.h"

class Lwidget;

// The rules of dropping a widget on a live widget, apart from X: which
// widget takes the dropped one, and the change of the widget tree that a
// move or a copy makes. The changes are announced only once the drop has
// ended (announce), since the views rebuild the live widgets that the drag
// still uses.
class WidgetDrop {
public:
    // The widgets to tell when a drop has ended; each may be nil.
    struct Notify {
        Ref<Lwidget> newParent;   // CHANGE_CHILDREN: it got the widget
        Ref<Lwidget> moved;       // CHANGE_VALUE: moved within its parent
        Ref<TreeNodeBase> oldParent;  // CHANGE_CHILDREN: it lost the widget
    };

    // The widget that takes dragged when it is dropped on target: target,
    // or target's parent when target cannot hold dragged or, for a move, is
    // dragged itself. Null when the drop is not valid: no such widget, a
    // holder that refuses dragged's class, a move into dragged's own
    // subtree, or a dragged shell (a shell is the top of an interface and
    // never a child).
    static Lwidget *targetFor(Lwidget *target, Lwidget *dragged, bool move);

    // Places dragged (move) or a copy of it under target, which targetFor
    // chose, at (x, y), pixels in target's window converted into the
    // widget's unit type. A move within the same parent only changes the
    // position; any other placement adds the widget to target, renaming it
    // where needed. notify is set to the widgets that the end of the drop
    // tells. False, with the tree unchanged, when no copy could be made or
    // target refused the widget (a tree too deep: with a message).
    static bool place(Lwidget *target, Lwidget *dragged, bool move, int x, int y, Notify &notify);

    // Tells the widgets of notify, new parent first, and clears it.
    static void announce(Notify &notify);
};

#endif
