#ifndef QUORVEL_TREENODEVIEW_H
#define QUORVEL_TREENODEVIEW_H

#include "framework/PixmapRecView.h"
#include "framework/core/CanvasRec.h"
#include "framework/core/RefArray.h"
#include "framework/SensitiveRec.h"
#include "framework/StatePixmapRecView.h"
#include "framework/TextRecView.h"
#include "framework/core/TreeNode.h"

class TreeView;

// One row of a tree view: expand box, icon and name of a node, indented
// under its parent's row; it owns the views of the node's children. Whether
// the children are shown is kept as the node's setting "WithChildren", so
// that it is saved with the model and survives a rebuild of the views.
class TreeNodeView : public SensitiveRec {
public:
    // The expand box: a plus while the children are hidden, a minus while
    // they are shown.
    class ExpandIcon : public StatePixmapRecView {
    public:
        ExpandIcon(TreeNodeBase *node, TreeNodeView *owner);
        // CHANGE_EXPAND picks the picture, without a redraw.
        void update(unsigned long flags) override;

    private:
        TreeNodeBase *node;
        TreeNodeView *owner;
    };

    // A prototype: no node, no tree, no parts.
    TreeNodeView();
    // The view of node alone; makeChildren adds its children's.
    TreeNodeView(TreeView *tree, TreeNodeView *parent, TreeNodeBase *node);
    ~TreeNodeView() override;

    // The view of a node, made from the tree's prototype; node views of
    // other kinds override it.
    virtual TreeNodeView *copy(TreeView *tree, TreeNodeView *parent, TreeNodeBase *node);

    void update(unsigned long flags) override;
    const char *getName() override { return "TreeNodeView"; }
    // Places the row and its parts; the children are placed by calculate.
    void setPosition(int px, int py) override;
    unsigned short getWidth() override { return rowWidth; }
    unsigned short getHeight() override { return rowHeight; }
    // Against the extent of the row and its expanded subtree, so that the
    // lines to the children are redrawn too.
    char isInRecPart(const CanvasRec &r) override;
    void draw(char inverse) override;
    // A press on the expand box shows or hides the children and selects
    // nothing.
    void select(char add, int px, int py) override;
    void edit(int px, int py, char on) override;
    void configure() override;
    // In the gap just above the row.
    char isBefore(int px, int py) override;
    void highlightBefore(char on) override;

    // The views of the node's whole subtree; the caller puts them on the
    // canvas (TreeView::addTreeNodeView).
    void makeChildren();
    // Lays out the expanded subtree below the row.
    void calculate();
    // A collapsed node's children keep their own state.
    void visibilityChanged(char v);
    void showChildren();
    void hideChildren();

    TreeNodeBase *getTreeNodeBase() { return node; }
    const CanvasRec &getFullRec() { return fullRec; }
    RefArray<TreeNodeView> &getChildren() { return children; }
    TreeNodeView *getTNVParent() { return parent; }
    ExpandIcon *getExpandIcon() { return expandIcon; }
    PixmapRecView *getPixmapView() { return pixmapView; }
    TextRecView *getTextView() { return textView; }
    char getExpanded() { return expanded; }
    unsigned short getGap() { return gap; }

    // For the subtree layout.
    unsigned childCount() { return children.getSize(); }
    TreeNodeView *childAt(unsigned i) { return children[i]; }
    bool isExpanded() { return expanded; }
    unsigned short getIndent() { return expandIcon ? expandIcon->getWidth() : indent; }
    void setFullRec(const CanvasRec &r) { fullRec = r; }

protected:
    // Deletes the child views and makes them anew from the prototype.
    void rebuildChildren();
    void deleteChildren();

    TreeNodeBase *node = nullptr;
    unsigned short rowWidth = 0;
    unsigned short rowHeight = 0;
    RefArray<TreeNodeView> children;  // owned
    CanvasRec fullRec;
    Ref<ExpandIcon> expandIcon;  // owned
    Ref<PixmapRecView> pixmapView;  // owned
    Ref<TextRecView> textView;  // owned
    TreeView *tree = nullptr;
    TreeNodeView *parent = nullptr;
    char expanded = 1;
    unsigned short indent = 30;
    unsigned short gap = 10;
};

#endif
