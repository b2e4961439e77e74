#ifndef QUORVEL_TREEVIEW_H
#define QUORVEL_TREEVIEW_H

#include <unordered_set>

#include <Xm/DragDrop.h>

#include "framework/SensitiveContainer.h"
#include "framework/core/TreeNode.h"
#include "framework/TreeNodeView.h"

// The item canvas of a tree: one row per node, indented under its parent,
// with connecting lines and expand boxes. It is a drop site for nodes of
// the root's class: dropped on a row a node becomes that node's last child,
// dropped in the gap just above a row it goes in front of it.
class TreeView : public SensitiveContainer {
public:
    // A null prototype means plain TreeNodeViews. The owner manages the
    // scrolled window.
    TreeView(TreeNodeBase *root, Widget parent, TreeNodeView *prototype);
    ~TreeView() override;

    // CHANGE_CHILDREN of the root rebuilds every node view.
    void update(unsigned long flags) override;
    void refresh() override { refreshTree(); }
    void act(const char *) override {}
    void configure() override { refreshTree(); }
    // Expands the collapsed ancestors of the model's row, then scrolls.
    void scrollToMakeVisible(Iconable *model) override;

    // Lays the whole tree out and sizes the drawing area.
    void refreshTree();
    // Puts v and, in pre-order, its descendants' views on the canvas.
    void addTreeNodeView(TreeNodeView *v);
    // Takes the views gone off the canvas, before they die.
    void removeItems(const std::unordered_set<SensitiveRec *> &gone);
    TreeNodeView *getPrototype() { return prototype; }
    TreeNodeBase *getRoot() { return root; }

    // Where a drop at (x, y) goes: the visible row containing the point,
    // else the visible row whose gap above holds it (before set). Hidden
    // rows keep stale positions and never take a drop.
    TreeNodeView *dropTarget(int x, int y, char &before);
    // Whether a node dropped here may be taken at all, before the drop
    // rules; every node by default.
    virtual bool acceptsDrop(TreeNodeBase *dragged);

    // The drop site's procedures; the drawing area's userData is the tree.
    static void dragProc(Widget w, XtPointer, XtPointer call);
    static void dropProc(Widget w, XtPointer, XtPointer call);
    static void structureEvent(Widget, XtPointer tree, XEvent *event, Boolean *);

protected:
    // The one drop in progress, between the drop and the data's arrival.
    struct DropInfo {
        Ref<TreeView> tree;
        Ref<TreeNodeBase> target;
        char before = 0;
        unsigned char operation = 0;
    };
    static char receive(Lobject *object, XtPointer info);

    Ref<TreeNodeBase> root;
    Ref<TreeNodeView> prototype;  // owned
    Ref<TreeNodeView> rootView;   // owned; owns the other node views
    Widget savedCursorIcon = nullptr;
    Atom importTarget = 0;

    // Shared by all trees: one drag is in progress at a time.
    static Ref<TreeNodeBase> oldTnb;
    static char oldInsertBefore;
    static DropInfo dropInfo;
};

#endif
