#ifndef QUORVEL_HELPTREENODEVIEW_H
#define QUORVEL_HELPTREENODEVIEW_H

#include "framework/TreeNodeView.h"

class HelpNode;
class RyvHelp;

// A row of a help window's contents tree: selecting it shows the section in
// the window; sections are dragged only in an editable window; below the
// root every section starts collapsed.
class HelpTreeNodeView : public TreeNodeView {
public:
    // The prototype of a tree bound to window.
    explicit HelpTreeNodeView(RyvHelp *window) : window(window) {}
    HelpTreeNodeView(TreeView *tree, TreeNodeView *parent, HelpNode *node, RyvHelp *window);

    void select(char add, int x, int y) override;
    void move(Widget w, XEvent *event, int x, int y, unsigned char operations) override;
    TreeNodeView *copy(TreeView *tree, TreeNodeView *parent, TreeNodeBase *node) override;

private:
    RyvHelp *window;
    HelpNode *helpNode = nullptr;
};

#endif
