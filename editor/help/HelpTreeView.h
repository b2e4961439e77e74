#ifndef QUORVEL_HELPTREEVIEW_H
#define QUORVEL_HELPTREEVIEW_H

#include "framework/TreeView.h"

class HelpNode;
class RyvHelp;

// The contents tree of a help window: one row per section; a click shows
// the section, and each row's popup menu carries the window's node
// commands (HelpNodeController). Only an editable window's tree takes
// drops, and only of sections of its own document.
class HelpTreeView : public TreeView {
public:
    // Under parent, rows made from a HelpTreeNodeView prototype bound to
    // window; nodes are dragged to move, copy or link.
    HelpTreeView(HelpNode *root, Widget parent, RyvHelp *window);

    Controller *getController(SensitiveRec *item) override;
    bool acceptsDrop(TreeNodeBase *dragged) override;
    // Shows the children of section, opening it and its ancestors.
    void expand(HelpNode *section);

private:
    RyvHelp *window;
};

#endif
