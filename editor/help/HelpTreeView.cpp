#include "editor/help/HelpTreeView.h"

#include "editor/help/HelpNodeController.h"
#include "editor/help/HelpTreeNodeView.h"
#include "editor/help/RyvHelp.h"
#include "help/HelpNode.h"

HelpTreeView::HelpTreeView(HelpNode *root, Widget parent, RyvHelp *window)
    : TreeView(root, parent, new HelpTreeNodeView(window)), window(window)
{
    setDragOperations(XmDROP_MOVE | XmDROP_COPY | XmDROP_LINK);
    // So that a drag over the read-only tree shows no drop feedback.
    if (!window || !window->isEditable()) {
        Arg inactive[1];
        XtSetArg(inactive[0], XmNdropSiteActivity, XmDROP_SITE_INACTIVE);
        XmDropSiteUpdate(widget, inactive, 1);
    }
}

// A section of another document would take its links and ids into this
// one, and the builder's own help is never edited.
bool HelpTreeView::acceptsDrop(TreeNodeBase *dragged)
{
    if (!dragged || !window || !window->isEditable())
        return false;
    TreeNodeBase *top = dragged;
    while (top->tnb_getParent())
        top = top->tnb_getParent();
    return top == getRoot();
}

Controller *HelpTreeView::getController(SensitiveRec *item)
{
    return new HelpNodeController(dynamic_cast<HelpNode *>(item->getModel()), item, window);
}

void HelpTreeView::expand(HelpNode *section)
{
    scrollToMakeVisible(section);
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->getModel() == section) {
            TreeNodeView *row = static_cast<TreeNodeView *>((SensitiveRec *)items[i]);
            if (!row->getExpanded())
                row->showChildren();
            return;
        }
}
