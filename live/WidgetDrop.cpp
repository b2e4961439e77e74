/*
 * Decides where a dragged widget may be dropped and places it there. targetFor starts from the
 * widget under the drop and may move up to its parent, refusing shells and moves into the dragged
 * widget's own subtree. place reparents or copies the widget through TreeDrop, writes its position
 * converted from pixels and records the changes in a Notify. announce sends those changes later
 * and then clears the Notify.
 */
#include "live/WidgetDrop.h"

#include "framework/core/TreeDrop.h"
#include "model/Lcreator.h"
#include "model/Lproperty.h"
#include "model/Lwidget.h"

Lwidget *WidgetDrop::targetFor(Lwidget *target, Lwidget *dragged, bool move)
{
    // Shells are never dropped.
    if (!target || !dragged || (dragged->getClass() && dragged->getClass()->isShell()))
        return nullptr;
    // A target that cannot take the widget hands the drop to its parent, one level only.
    if (!target->asChildOk(dragged))
        target = target->getParent();
    if (move && target == dragged)
        target = target->getParent();
    if (!target)
        return nullptr;
    // Walks up from the target; meeting the dragged widget means a move into its own subtree,
    // which is refused.
    if (move)
        for (Lwidget *a = target; a; a = a->getParent())
            if (a == dragged)
                return nullptr;
    return target->asChildOk(dragged) ? target : nullptr;
}

bool WidgetDrop::place(Lwidget *target, Lwidget *dragged, bool move, int x, int y, Notify &notify)
{
    TreeNodeBase *oldParent = dragged->tnb_getParent();
    // A move within the same parent keeps the widget and only changes its position.
    bool stays = move && oldParent == target;
    Lwidget *placed = dragged;
    if (!stays) {
        placed = dynamic_cast<Lwidget *>(TreeDrop::place(dragged, target, nullptr, move));
        if (!placed)
            return false;
    }
    Lproperty *own = placed->getProperties();
    int cx = x, cy = y;
    // Pixels are converted with the placed widget's properties, or with the target's when it has
    // none; without either, x and y are stored unconverted.
    if (Lproperty *units = own ? own : target->getProperties())
        units->convertFromPixel(x, y, cx, cy);
    if (own) {
        own->setResource("x", (long)cx);
        own->setResource("y", (long)cy);
    }
    // A reparent or copy notifies the new parent, and a move also notifies the old one; a move
    // within the same parent notifies only the widget.
    notify.newParent = stays ? nullptr : target;
    notify.moved = stays ? placed : nullptr;
    notify.oldParent = move && !stays ? oldParent : nullptr;
    return true;
}

void WidgetDrop::announce(Notify &notify)
{
    // A change may delete the others: their references then read nil.
    if (Lwidget *p = notify.newParent)
        p->changed(CHANGE_CHILDREN);
    if (Lwidget *m = notify.moved)
        m->changed(CHANGE_VALUE);
    if (TreeNodeBase *o = notify.oldParent)
        o->changed(CHANGE_CHILDREN);
    notify.newParent = nullptr;
    notify.moved = nullptr;
    notify.oldParent = nullptr;
}
