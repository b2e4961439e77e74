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
        for (TreeNodeBase *n = newParent; n; n = n->tnb_getParent())
            if (n == dragged)
                return false;
        if (dragged == target)
            return false;
    }
    if (!newParent->tnb_asChildOk(dragged))
        return false;
    TreeNodeBase *oldParent = nullptr;
    if (move) {
        oldParent = dragged->tnb_getParent();
        if (oldParent)
            oldParent->tnb_remove(dragged);
    } else {
        dragged = dragged->tnb_copy();
        if (!dragged)
            return false;
    }
    if (before)
        newParent->tnb_insert(dragged, target);
    else
        newParent->tnb_add(dragged);
    newParent->changed(CHANGE_CHILDREN);
    if (oldParent && oldParent != newParent)
        oldParent->changed(CHANGE_CHILDREN);
    return true;
}

TreeDrop::Feedback TreeDrop::feedback(bool hadTarget, bool wasBefore, bool hasTarget, bool before)
{
    if (hasTarget && before)
        return hadTarget && wasBefore ? KEEP : INSERT_BEFORE;
    if (hasTarget)
        return hadTarget && !wasBefore ? KEEP : AS_CHILD;
    return hadTarget ? FORBIDDEN : KEEP;
}
