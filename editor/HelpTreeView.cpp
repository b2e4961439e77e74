/*
 * Binds the generic tree view to help nodes; each row gets a HelpNodeController.
 */
#include "editor/HelpTreeView.h"

#include "editor/HelpNodeController.h"
#include "editor/HelpTreeNodeView.h"
#include "help/HelpNode.h"

HelpTreeView::HelpTreeView(HelpNode *root, Widget parent, RyvHelp *window)
    : TreeView(root, parent, new HelpTreeNodeView(window)), window(window)
{
    setDragOperations(XmDROP_MOVE | XmDROP_COPY | XmDROP_LINK);
}

Controller *HelpTreeView::getController(SensitiveRec *item)
{
    // The cast gives null when the row's model is not a HelpNode.
    return new HelpNodeController(dynamic_cast<HelpNode *>(item->getModel()), item, window);
}
