/*
 * Tree of a widget hierarchy; each node's menu and double click come from a WidgetController.
 */
#include "live/WidgetTreeView.h"

#include "live/WidgetController.h"
#include "model/Lwidget.h"

WidgetTreeView::WidgetTreeView(Lwidget *root, Widget parent, TreeNodeView *prototype)
    : TreeView(root, parent, prototype)
{
}

Controller *WidgetTreeView::getController(SensitiveRec *item)
{
    // The cast gives null when the node's model is not an Lwidget.
    return new WidgetController(dynamic_cast<Lwidget *>(item->getModel()), item);
}
