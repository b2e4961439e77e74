#ifndef QUORVEL_TREEDROP_H
#define QUORVEL_TREEDROP_H

class TreeNodeBase;

// The rules of a drop on a tree, apart from X so that they can be checked
// without a display.
namespace TreeDrop {

// Drops dragged on target: as target's last child, or, with before, in
// front of target under target's parent; move takes dragged from its
// parent, otherwise a copy is dropped. Answers whether the drop took
// place; a refused drop changes nothing. Refused: no node, before the
// root, a move onto or into the dragged node's own subtree or before
// itself, a node the new parent does not accept (by its class, or when
// adding it, as a widget too deep for the tree), and a copy of a node
// that cannot be copied. The parents that changed announce
// CHANGE_CHILDREN, each once.
bool drop(TreeNodeBase *dragged, TreeNodeBase *target, bool before, bool move);

// Puts dragged (move: taken from its parent) or a copy of it under
// newParent, in front of before (null: as the last child), and answers the
// node placed; null, with the tree as it was, when no copy could be made or
// newParent refused the node as it was added. Announces nothing.
TreeNodeBase *place(TreeNodeBase *dragged, TreeNodeBase *newParent, TreeNodeBase *before, bool move);

// The drag-over icon to show as the pointer moves onto a target (or
// none): it changes only when the kind of target does.
enum Feedback { KEEP, INSERT_BEFORE, AS_CHILD, FORBIDDEN };
Feedback feedback(bool hadTarget, bool wasBefore, bool hasTarget, bool before);

}  // namespace TreeDrop

#endif
