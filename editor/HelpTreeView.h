#ifndef QUORVEL_HELPTREEVIEW_H
#define QUORVEL_HELPTREEVIEW_H

#include "framework/TreeView.h"

class HelpNode;
class RyvHelp;

// The contents tree of a help window: one row per section; a click shows
// the section, and each row's popup menu carries the window's node
// commands (HelpNodeController).
class HelpTreeView : public TreeView {
public:
    // Under parent, rows made from a HelpTreeNodeView prototype bound to
    // window; nodes are dragged to move, copy or link.
    HelpTreeView(HelpNode *root, Widget parent, RyvHelp *window);

    Controller *getController(SensitiveRec *item) override;

private:
    RyvHelp *window;
};

#endif
