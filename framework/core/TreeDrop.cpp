/*
 * Carries out dropping one tree node on another: drop checks the placement, place moves or copies
 * the node, and feedback picks what the drop indicator should show as the pointer moves. With
 * before, the node goes ahead of target under target's parent; otherwise it is added to target
 * itself. The parents whose children changed are told only after a placement succeeds.
 */
#include "framework/core/TreeDrop.h"

#include "framework/core/ChangeFlags.h"
#include "framework/core/TreeNode.h"

bool TreeDrop::drop(TreeNodeBase *dragged, TreeNodeBase *target, bool before, bool move)
{
    if (!dragged || !target)
        return false;
    TreeNodeBase *newParent = before ? target->tnb_getParent() : target;
    if (!newParent)
        return false;
    if (move) {
        // A node cannot move into itself or its own subtree: walking up from the new parent meets
        // dragged in that case.
        for (TreeNodeBase *n = newParent; n; n = n->tnb_getParent())
            if (n == dragged)
                return false;
        if (dragged == target)
            return false;
    }
    if (!newParent->tnb_asChildOk(dragged))
        return false;
    // Read before place, which changes the dragged node's parent.
    TreeNodeBase *oldParent = move ? dragged->tnb_getParent() : nullptr;
    if (!place(dragged, newParent, before ? target : nullptr, move))
        return false;
    newParent->changed(CHANGE_CHILDREN);
    if (oldParent && oldParent != newParent)
        oldParent->changed(CHANGE_CHILDREN);
    return true;
}

TreeNodeBase *TreeDrop::place(TreeNodeBase *dragged, TreeNodeBase *newParent, TreeNodeBase *before, bool move)
{
    TreeNodeBase *oldParent = move ? dragged->tnb_getParent() : nullptr;
    TreeNodeBase *oldNext = nullptr;  // where a refused move goes back
    if (oldParent) {
        oldNext = oldParent->childAfter(dragged);
        oldParent->tnb_remove(dragged);
    }
    TreeNodeBase *placed = move ? dragged : dragged->tnb_copy();
    if (!placed)
        return nullptr;
    if (before)
        newParent->tnb_insert(placed, before);
    else
        newParent->tnb_add(placed);
    // The new parent may refuse the child; then a copy is deleted and a moved node goes back to
    // its old parent before the node that followed it.
    if (placed->tnb_getParent() == newParent)
        return placed;
    if (!move)
        delete placed;
    else if (oldParent)
        oldParent->tnb_insert(dragged, oldNext);
    return nullptr;
}

TreeDrop::Feedback TreeDrop::feedback(bool hadTarget, bool wasBefore, bool hasTarget, bool before)
{
    // Example: staying on a target in the same before mode keeps the indicator, and leaving every
    // target after having one gives FORBIDDEN.
    if (hasTarget && before)
        return hadTarget && wasBefore ? KEEP : INSERT_BEFORE;
    if (hasTarget)
        return hadTarget && !wasBefore ? KEEP : AS_CHILD;
    return hadTarget ? FORBIDDEN : KEEP;
}
