#include "framework/TreeNodeView.h"

#include <unordered_set>
#include <vector>

#include "framework/ExpandBoxPixmaps.h"
#include "framework/core/TreeLayout.h"
#include "framework/TreeView.h"

TreeNodeView::ExpandIcon::ExpandIcon(TreeNodeBase *node, TreeNodeView *owner)
    : StatePixmapRecView(node, owner), node(node), owner(owner)
{
    ExpandBoxPixmaps::add();
    addState(0, "@Collapse");
    addState(1, "@Expand");
    update(CHANGE_EXPAND);
}

void TreeNodeView::ExpandIcon::update(unsigned long flags)
{
    if (!(flags & CHANGE_EXPAND))
        return;
    char withChildren = 0;
    if (!node->getVDBoolean(owner, "WithChildren", withChildren))
        withChildren = node->getSize() != 0;
    setState(withChildren ? 1 : 0);
}

TreeNodeView::TreeNodeView() : SensitiveRec(nullptr, nullptr) {}

TreeNodeView::TreeNodeView(TreeView *tree, TreeNodeView *parent, TreeNodeBase *node)
    : SensitiveRec(node, tree), node(node), tree(tree), parent(parent)
{
    if (!node->getVDBoolean(this, "WithChildren", expanded))
        expanded = 1;
    // Children that are filled in on demand are not there yet.
    if (node->hasChildren() && node->getSize() == 0)
        expanded = 0;
    if (node->hasChildren())
        expandIcon = new ExpandIcon(node, this);
    pixmapView = new PixmapRecView(node, this);
    textView = new TextRecView(node, this);
}

// With a stack of its own: a recursion would take a frame per level of the
// tree, and documents are deeper than the program's stack.
void TreeNodeView::makeChildren()
{
    std::vector<TreeNodeView *> open{this};
    while (!open.empty()) {
        TreeNodeView *view = open.back();
        open.pop_back();
        for (unsigned i = 0; i < view->node->getSize(); i++)
            if (TreeNodeBase *c = view->node->child(i)) {
                TreeNodeView *v = tree->getPrototype()->copy(tree, view, c);
                view->children.add(v);
                if (!view->expanded || !view->visible)
                    v->visible = 0;
                open.push_back(v);
            }
    }
}

TreeNodeView::~TreeNodeView()
{
    deleteChildren();
    delete (ExpandIcon *)expandIcon;
    delete (PixmapRecView *)pixmapView;
    delete (TextRecView *)textView;
}

TreeNodeView *TreeNodeView::copy(TreeView *tree, TreeNodeView *parent, TreeNodeBase *node)
{
    return new TreeNodeView(tree, parent, node);
}

// Leaves first, each the last of its parent's, so that no destructor
// deletes a subtree of its own and the arrays drop their last cells.
void TreeNodeView::deleteChildren()
{
    if (!children.getSize())
        return;
    // The views leave the tree's items in one pass: one at a time, each
    // would search and shift them.
    if (tree) {
        std::unordered_set<SensitiveRec *> gone;
        std::vector<TreeNodeView *> open{this};
        while (!open.empty()) {
            TreeNodeView *view = open.back();
            open.pop_back();
            for (unsigned i = 0; i < view->children.getSize(); i++) {
                gone.insert(view->children[i]);
                open.push_back(view->children[i]);
            }
        }
        tree->removeItems(gone);
    }
    TreeNodeView *view = this;
    for (;;) {
        if (unsigned n = view->children.getSize()) {
            view = view->children[n - 1];
            continue;
        }
        if (view == this)
            return;
        TreeNodeView *up = view->parent;
        delete view;  // the arrays drop its cells
        view = up;
    }
}

void TreeNodeView::rebuildChildren()
{
    deleteChildren();
    makeChildren();
    for (unsigned i = 0; i < children.getSize(); i++)
        tree->addTreeNodeView(children[i]);
}

void TreeNodeView::update(unsigned long flags)
{
    if (!tree)
        return;
    if (flags & CHANGE_CHILDREN) {
        rebuildChildren();
        if (node->hasChildren() && !expandIcon)
            expandIcon = new ExpandIcon(node, this);
        else if (!node->hasChildren() && expandIcon)
            delete (ExpandIcon *)expandIcon;
        tree->needRefresh();
    }
    if (flags & CHANGE_EXPAND) {
        node->getVDBoolean(this, "WithChildren", expanded);
        // Only a shown node shows its children: a row under a collapsed
        // ancestor stays hidden whatever its own state.
        for (unsigned i = 0; i < children.getSize(); i++)
            children[i]->visibilityChanged(visible && expanded);
        tree->needRefresh();
    }
}

void TreeNodeView::setPosition(int px, int py)
{
    RecView::setPosition(px, py);
    TreeLayout::Row row;
    RecView *parts[3] = {expandIcon, pixmapView, textView};
    TreeLayout::Part *slots[3] = {&row.expand, &row.icon, &row.name};
    for (int i = 0; i < 3; i++)
        if (parts[i]) {
            slots[i]->present = true;
            slots[i]->width = parts[i]->getWidth();
            slots[i]->height = parts[i]->getHeight();
        }
    TreeLayout::placeRow(row, px, py);
    rowWidth = row.width;
    rowHeight = row.height;
    for (int i = 0; i < 3; i++)
        if (parts[i])
            parts[i]->setPosition(slots[i]->x, slots[i]->y);
}

void TreeNodeView::calculate() { TreeLayout::layOutSubtree(*this); }

char TreeNodeView::isInRecPart(const CanvasRec &r)
{
    return fullRec.overlaps(r);
}

void TreeNodeView::draw(char inverse)
{
    if (!widget || !XtWindow(widget))
        return;
    Display *d = XtDisplay(widget);
    Window w = XtWindow(widget);
    if (node->hasChildren() && expanded && children.getSize()) {
        // Only the lines in view: a node may have thousands of children.
        const CanvasRec &port = tree->getViewport();
        short lineX = tree->windowX(x + getIndent() / 2);
        int top = expandIcon ? expandIcon->getBottomBorder() : y + rowHeight;
        TreeNodeView *last = children[children.getSize() - 1];
        XDrawLine(d, w, foregroundGC, lineX, tree->windowY(top), lineX, tree->windowY(last->y + last->rowHeight / 2));
        for (unsigned i = 0; i < children.getSize(); i++) {
            TreeNodeView *c = children[i];
            int middle = c->y + c->rowHeight / 2;
            if (middle >= port.y && middle <= port.bottom())
                XDrawLine(d, w, foregroundGC, lineX, tree->windowY(middle), tree->windowX(c->x - 1),
                          tree->windowY(middle));
        }
    }
    RecView *parts[3] = {expandIcon, pixmapView, textView};
    for (RecView *p : parts)
        if (p)
            p->draw(inverse);
}

void TreeNodeView::select(char add, int px, int py)
{
    if (expandIcon && expandIcon->isIn(px, py)) {
        if (expanded)
            hideChildren();
        else
            showChildren();
        return;
    }
    SensitiveRec::select(add, px, py);
}

void TreeNodeView::edit(int, int, char on)
{
    if (textView)
        textView->setEditable(on);
}

void TreeNodeView::configure()
{
    if (tree)
        tree->refreshTree();
}

char TreeNodeView::isBefore(int px, int py)
{
    return x <= px && px <= x + rowWidth && y - gap <= py && py <= y;
}

void TreeNodeView::highlightBefore(char on)
{
    if (!widget || !XtWindow(widget))
        return;
    short lineY = tree->windowY(y - gap / 2);
    XDrawLine(XtDisplay(widget), XtWindow(widget), on ? foregroundGC : backgroundGC, tree->windowX(x), lineY,
              tree->windowX(x + getWidth()), lineY);
}

// A view that is as v already keeps its subtree as it is: a node below it
// that was opened or closed updates its own. Opening a chain of closed
// sections then walks the chain once, not once per section.
void TreeNodeView::visibilityChanged(char v)
{
    std::vector<TreeNodeView *> open{this};
    while (!open.empty()) {
        TreeNodeView *view = open.back();
        open.pop_back();
        if (view->visible == v)
            continue;
        view->visible = v;
        if (view->expanded)
            for (unsigned i = 0; i < view->children.getSize(); i++)
                open.push_back(view->children[i]);
    }
}

void TreeNodeView::showChildren()
{
    expanded = 1;
    if (node->populate())
        rebuildChildren();
    node->setVDBoolean(this, "WithChildren", 1);
    node->changed(CHANGE_EXPAND);
}

void TreeNodeView::hideChildren()
{
    expanded = 0;
    node->setVDBoolean(this, "WithChildren", 0);
    node->changed(CHANGE_EXPAND);
}
