/*
 * A tree view of widgets that gives each item a new WidgetController over the Lwidget it shows.
 */
#include "model/WidgetTreeView.h"

#include "model/Lwidget.h"
#include "model/WidgetController.h"

WidgetTreeView::WidgetTreeView(Lwidget *root, Widget parent, TreeNodeView *prototype)
    : TreeView(root, parent, prototype)
{
}

Controller *WidgetTreeView::getController(SensitiveRec *item)
{
    return new WidgetController(dynamic_cast<Lwidget *>(item->getModel()), item);
}
