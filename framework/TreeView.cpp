/*
 * The canvas makes one TreeNodeView per node from the prototype and keeps them all in items, each
 * subtree added in pre-order, and lays them out from the root view once the drawing area has a
 * window. While something is dragged over the tree, dragProc picks a cursor icon from the row
 * under the pointer. On a drop, dropProc finds the target row and starts the data transfer, and
 * receive applies the drop once the data arrives. The static procedures find their tree through
 * the drawing area's userData, and the static drag state is shared by every tree.
 */
#include "framework/TreeView.h"

#include <vector>

#include "framework/DragTransfer.h"
#include "framework/TreeDragIcons.h"
#include "framework/core/TreeDrop.h"
#include "framework/core/TreeLayout.h"

Ref<TreeNodeBase> TreeView::oldTnb;
char TreeView::oldInsertBefore = 0;
TreeView::DropInfo TreeView::dropInfo;


TreeView::TreeView(TreeNodeBase *root, Widget parent, TreeNodeView *prototype)
    : SensitiveContainer(root, parent), root(root), prototype(prototype ? prototype : new TreeNodeView())
{
    // The import target is named after the root's class name, so only data offered under that name
    // can drop here; dropProc asks DragTransfer for the same name.
    importTarget = XInternAtom(XtDisplay(parent), root->getClassName(), False);
    // The static drag, drop and event procedures read the tree back from userData, and the
    // destructor clears it again.
    XtVaSetValues(widget, XmNuserData, (XtPointer)this, nullptr);
    Arg args[7];
    Cardinal n = 0;
    XtSetArg(args[n], XmNimportTargets, &importTarget); n++;
    XtSetArg(args[n], XmNnumImportTargets, 1); n++;
    XtSetArg(args[n], XmNdropSiteOperations, XmDROP_MOVE | XmDROP_COPY); n++;
    XtSetArg(args[n], XmNdropSiteType, XmDROP_SITE_COMPOSITE); n++;
    XtSetArg(args[n], XmNdropProc, dropProc); n++;
    XtSetArg(args[n], XmNdragProc, dragProc); n++;
    XtSetArg(args[n], XmNanimationStyle, XmDRAG_UNDER_NONE); n++;
    XmDropSiteRegister(widget, args, n);
    // Layout needs a window, and refreshTree returns early without one, so mapping the area
    // triggers the first real layout.
    XtAddEventHandler(widget, StructureNotifyMask, False, structureEvent, this);
    // Builds the initial views by the same path a change to the root's children takes.
    update(CHANGE_CHILDREN);
}

TreeView::~TreeView()
{
    // The drawing area may outlive this tree for a while (see the canvas).
    if (Widget area = widget) {
        // Unhooks the event handler, clears userData and unregisters the drop site, so that events
        // and drags on a surviving area no longer reach the deleted tree.
        XtRemoveEventHandler(area, StructureNotifyMask, False, structureEvent, this);
        XtVaSetValues(area, XmNuserData, nullptr, nullptr);
        XmDropSiteUnregister(area);
    }
    // The root view's children arrays own every other node view, so this one delete removes them
    // all.
    delete (TreeNodeView *)rootView;
    delete (TreeNodeView *)prototype;
}

void TreeView::update(unsigned long flags)
{
    if (!(flags & CHANGE_CHILDREN))
        return;
    // Always index 0: each delete shrinks items, and a deleted view takes its descendants with it.
    while (items.getSize())
        delete (SensitiveRec *)items[0];  // the array drops the cell
    // A null root leaves the canvas empty.
    if (TreeNodeBase *r = root) {
        TreeNodeView *top = prototype->copy(this, nullptr, r);
        rootView = top;
        // The whole subtree is built before addTreeNodeView puts it on the canvas.
        top->makeChildren();
        addTreeNodeView(top);
    }
    needRefresh();
}

void TreeView::addTreeNodeView(TreeNodeView *v)
{
    // Uses an explicit stack, so a deep tree costs no call frames.
    std::vector<TreeNodeView *> open{v};
    while (!open.empty()) {
        TreeNodeView *next = open.back();
        open.pop_back();
        items.add(next);
        RefArray<TreeNodeView> &children = next->getChildren();
        // Children are pushed last to first so that the first child is popped first; for a root R
        // with children A and B, items gets R, A, A's subtree, then B.
        for (unsigned i = children.getSize(); i > 0; i--)
            open.push_back(children[i - 1]);
    }
}

void TreeView::removeItems(const std::unordered_set<SensitiveRec *> &gone)
{
    // Filters in one pass and keeps the order; items R, A, A1, B with gone {A, A1} become R, B.
    RefArray<SensitiveRec> kept;
    for (unsigned i = 0; i < items.getSize(); i++)
        if (!gone.count(items[i]))
            kept.add(items[i]);
    items = kept;
}

void TreeView::refreshTree()
{
    TreeNodeView *r = rootView;
    Widget area = widget;
    if (!r || !area || !XtWindow(area))
        return;
    // Places the root row at the fixed origin; calculate then lays out the expanded subtree and
    // sets fullRec, whose size plus the margin becomes the area.
    r->setPosition(TreeLayout::origin, TreeLayout::origin);
    r->calculate();
    queryViewport();
    setArea(r->getFullRec().width + TreeLayout::areaMargin, r->getFullRec().height + TreeLayout::areaMargin);
    // A zero width and height clear the window to its edges, and True makes the server send Expose
    // events, so everything redraws.
    XClearArea(display, XtWindow(area), 0, 0, 0, 0, True);
}

void TreeView::scrollToMakeVisible(Iconable *model)
{
    // Linear search; the first view whose model matches is used.
    TreeNodeView *view = nullptr;
    for (unsigned i = 0; i < items.getSize() && !view; i++)
        if (items[i]->getModel() == model)
            view = static_cast<TreeNodeView *>((SensitiveRec *)items[i]);
    if (view) {
        View::transactionBegin();
        // Climbs while the current view is hidden, opening each ancestor it reaches, and stops at
        // a visible view or at the root.
        while (!view->getVisible() && view->getTNVParent()) {
            view = view->getTNVParent();
            view->showChildren();
        }
        View::transactionEnd();
    }
    SensitiveContainer::scrollToMakeVisible(model);
}

TreeNodeView *TreeView::dropTarget(int x, int y, char &before)
{
    // Rows are tried before gaps, so a point inside a row never counts as in front of the row
    // below it; with the default gap of 10, a point 4 pixels above a row's top and within its
    // width returns that row with before set.
    before = 0;
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->getVisible() && items[i]->isIn(x, y))
            return static_cast<TreeNodeView *>((SensitiveRec *)items[i]);
    for (unsigned i = 0; i < items.getSize(); i++)
        if (items[i]->getVisible() && items[i]->isBefore(x, y)) {
            before = 1;
            return static_cast<TreeNodeView *>((SensitiveRec *)items[i]);
        }
    return nullptr;
}

// Subclasses override this to refuse nodes before the drop rules are applied.
bool TreeView::acceptsDrop(TreeNodeBase *) { return true; }

void TreeView::structureEvent(Widget, XtPointer tree, XEvent *event, Boolean *)
{
    // StructureNotify also delivers other events, which are ignored.
    if (event->type == MapNotify)
        ((TreeView *)tree)->refreshTree();
}

void TreeView::dragProc(Widget w, XtPointer, XtPointer call)
{
    XmDragProcCallbackStruct *cb = (XmDragProcCallbackStruct *)call;
    TreeView *tree = nullptr;
    XtVaGetValues(w, XmNuserData, &tree, nullptr);
    Boolean external = False;
    XtVaGetValues(cb->dragContext, XmNsourceIsExternal, &external, nullptr);
    // A null userData means the tree is gone. Drags from other programs get no feedback here.
    if (!tree || external)
        return;
    switch (cb->reason) {
    case XmCR_DROP_SITE_ENTER_MESSAGE:
        // Saves the drag's state icon on entry so that leaving can restore it.
        XtVaGetValues(cb->dragContext, XmNstateCursorIcon, &tree->savedCursorIcon, nullptr);
        break;
    case XmCR_DROP_SITE_LEAVE_MESSAGE:
        XtVaSetValues(cb->dragContext, XmNstateCursorIcon, tree->savedCursorIcon, nullptr);
        tree->savedCursorIcon = nullptr;
        // Forgets the last target, so the next motion starts with no previous one.
        oldTnb = nullptr;
        break;
    case XmCR_DROP_SITE_MOTION_MESSAGE: {
        char before = 0;
        // Adds the viewport origin to the callback's window coordinates, giving the canvas
        // coordinates the rows are placed in.
        TreeNodeView *target = tree->dropTarget(cb->x + tree->viewport.x, cb->y + tree->viewport.y, before);
        TreeNodeBase *node = target ? target->getTreeNodeBase() : nullptr;
        Widget icon = nullptr;
        const TreeDragIcons &icons = TreeDragIcons::of(w);
        // Passes whether there was a previous target and its before flag, then whether there is
        // one now and its before flag; KEEP leaves the current icon in place.
        switch (TreeDrop::feedback(!oldTnb.isNil(), oldInsertBefore, node != nullptr, before)) {
        case TreeDrop::INSERT_BEFORE: icon = icons.insertBefore; break;
        case TreeDrop::AS_CHILD: icon = icons.asChild; break;
        case TreeDrop::FORBIDDEN: icon = icons.forbidden; break;
        case TreeDrop::KEEP: break;
        }
        if (icon)
            XtVaSetValues(cb->dragContext, XmNstateCursorIcon, icon, nullptr);
        // Remembered for the next motion message.
        oldTnb = node;
        oldInsertBefore = before;
        break;
    }
    default:
        break;
    }
}

void TreeView::dropProc(Widget w, XtPointer, XtPointer call)
{
    XmDropProcCallbackStruct *cb = (XmDropProcCallbackStruct *)call;

    TreeView *tree = nullptr;
    XtVaGetValues(w, XmNuserData, &tree, nullptr);
    char before = 0;
    // Converts coordinates the same way dragProc does.
    TreeNodeView *target = tree ? tree->dropTarget(cb->x + tree->viewport.x, cb->y + tree->viewport.y, before) : nullptr;
    TreeNodeBase *root = tree ? (TreeNodeBase *)tree->root : nullptr;
    // A help request or a drop that neither moves nor copies takes nothing.
    if (!target || !root || cb->dropAction != XmDROP ||
        (cb->operation != XmDROP_MOVE && cb->operation != XmDROP_COPY)) {
        // Ends the drop with no transfer.
        DragTransfer::refuse(cb->dragContext);
        return;
    }
    // dropInfo is static: it holds the one drop waiting for its data, and receive reads it back
    // through the info pointer.
    dropInfo.tree = tree;
    dropInfo.target = target->getTreeNodeBase();
    dropInfo.before = before;
    dropInfo.operation = cb->operation;
    // Requests the data under the root's class name, which matches the import target, with receive
    // as the handler.
    DragTransfer::transfer(cb, root->getClassName(), receive, &dropInfo);
}

char TreeView::receive(Lobject *object, XtPointer info)
{
    DropInfo *drop = (DropInfo *)info;
    TreeNodeBase *dragged = dynamic_cast<TreeNodeBase *>(object);
    // The target may have died before the data came.
    TreeNodeBase *target = drop->target;
    TreeView *tree = drop->tree;
    bool ok = tree && tree->acceptsDrop(dragged) &&
              TreeDrop::drop(dragged, target, drop->before, drop->operation == XmDROP_MOVE);
    // Clears the target so dropInfo holds no node between drops.
    drop->target = nullptr;
    return ok;
}
