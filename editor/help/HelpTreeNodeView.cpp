#include "editor/help/HelpTreeNodeView.h"

#include "editor/help/RyvHelp.h"
#include "help/HelpNode.h"

HelpTreeNodeView::HelpTreeNodeView(TreeView *tree, TreeNodeView *parent, HelpNode *node, RyvHelp *window)
    : TreeNodeView(tree, parent, node), window(window), helpNode(node)
{
    gap = 5;
}

void HelpTreeNodeView::select(char add, int x, int y)
{
    TreeNodeView::select(add, x, y);
    if (window && helpNode && helpNode->isSelected())
        window->setSelectedHelpNode(helpNode, nullptr, 0);
}

void HelpTreeNodeView::move(Widget w, XEvent *event, int x, int y, unsigned char operations)
{
    if (window && window->isEditable())
        TreeNodeView::move(w, event, x, y, operations);
}

// A section the user never opened or closed starts collapsed, the root
// expanded; the setting is kept with the node, so a rebuilt tree keeps
// what the user chose.
TreeNodeView *HelpTreeNodeView::copy(TreeView *tree, TreeNodeView *parent, TreeNodeBase *node)
{
    HelpNode *help = dynamic_cast<HelpNode *>(node);
    char expanded;
    if (help && help->getParent() && !help->getVDBoolean(this, "WithChildren", expanded))
        help->setVDBoolean(this, "WithChildren", 0);
    return new HelpTreeNodeView(tree, parent, help, window);
}
