#include "tests/framework/TreeFixture.h"

#include <cstring>
#include <memory>
#include <string>

#include <Xm/DropSMgr.h>

#include "framework/TreeDragIcons.h"

namespace {

class TreeViewTest : public TreeFixture {
protected:
    void TearDown() override
    {
        delete tree;
        if (shell)
            XtDestroyWidget(shell);
        processPending();
    }
    void show(Dimension width = 400, Dimension height = 400)
    {
        tree = showTree(display, &root, shell, 0, 0, width, height);
    }
    // Button1 on the middle of a row's expand box, then the release.
    void pressBox(const char *name)
    {
        TreeNodeView *v = row(tree, name);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->getExpandIcon(), nullptr) << name;
        TreeNodeView::ExpandIcon *box = v->getExpandIcon();
        now += 10000;  // never a double click
        press(tree, box->getX() + box->getWidth() / 2, box->getY() + box->getHeight() / 2, Button1Mask, now);
        XEvent release = {};
        release.type = ButtonRelease;
        SensitiveContainer::button_release(tree->getWidget(), tree, &release, nullptr);
        processPending();
    }

    void showsAndTakesClick(int count, bool deep, int targetIndex);
    std::unique_ptr<TNode> bigRoot;  // outlives the tree that shows it

    TNode root{"root"};
    Widget shell = nullptr;
    TreeView *tree = nullptr;
    Time now = 100000;
    XtPointer userData = nullptr;
};

TEST_F(TreeViewTest, RowsStandUnderTheExpandBoxGapApartJoinedByLinesAndSizeTheDrawingArea)
{
    new TNode("first", &root);
    new TNode("second", &root);
    show();
    TreeNodeView *r = row(tree, "root"), *first = row(tree, "first"), *second = row(tree, "second");
    ASSERT_TRUE(r && first && second);
    ASSERT_NE(r->getExpandIcon(), nullptr);
    EXPECT_EQ(r->getExpandIcon()->getWidth(), 16);
    EXPECT_EQ(r->getPixmapView()->getWidth(), 34);

    EXPECT_EQ(r->getX(), 5);
    EXPECT_EQ(r->getY(), 5);
    EXPECT_EQ(first->getX(), 5 + 16);
    EXPECT_EQ(first->getY(), 5 + r->getHeight() + 10);
    EXPECT_EQ(second->getX(), 5 + 16);
    EXPECT_EQ(second->getY(), first->getY() + first->getHeight() + 10);
    // Leaves have no box: the icon starts the row.
    EXPECT_EQ(first->getExpandIcon(), nullptr);
    EXPECT_EQ(first->getPixmapView()->getX(), first->getX());
    EXPECT_EQ(r->getPixmapView()->getX(), 5 + 16 + 5);
    EXPECT_EQ(r->getTextView()->getX(), 5 + 16 + 5 + 34 + 5);

    EXPECT_EQ(tree->getAreaWidth(), r->getFullRec().width + 11);
    EXPECT_EQ(tree->getAreaHeight(), r->getFullRec().height + 11);
    EXPECT_EQ(r->getFullRec().height, second->getY() + second->getHeight() - 5);

    // A longer name lays the tree out anew.
    unsigned short oldWidth = second->getWidth();
    second->getTreeNodeBase()->setName("second, with a name wider than any row");
    second->getTreeNodeBase()->changed(CHANGE_NAME);
    processPending();
    ASSERT_GT(second->getWidth(), oldWidth);
    EXPECT_EQ(second->getWidth(), 34 + 5 + second->getTextView()->getWidth());
    EXPECT_EQ(r->getFullRec().width, 16 + second->getWidth());
    EXPECT_EQ(tree->getAreaWidth(), r->getFullRec().width + 11);

    // A line runs down from the expand box, in the middle of the indent, to
    // the middle of the last child's row, and one across to each child's row.
    Pixel foreground = 0, background = 0;
    XtVaGetValues(tree->getWidget(), XmNforeground, &foreground, XmNbackground, &background, nullptr);
    ASSERT_NE(foreground, background);
    auto pixel = [&](int x, int y) {
        XImage *image = XGetImage(display, XtWindow(tree->getWidget()), x, y, 1, 1, AllPlanes, ZPixmap);
        Pixel p = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return p;
    };
    const int lineX = 5 + 16 / 2, boxBottom = r->getExpandIcon()->getBottomBorder();
    const int firstMiddle = first->getY() + first->getHeight() / 2;
    const int lastMiddle = second->getY() + second->getHeight() / 2;
    struct {
        const char *what;
        int x, y;
        bool line;
    } cases[] = {
        {"down from the box", lineX, boxBottom + 1, true},
        {"down past the first child", lineX, firstMiddle + 5, true},
        {"not below the last child's middle", lineX, lastMiddle + 2, false},
        {"not beside the line", lineX + 1, boxBottom + 5, false},
        {"across to the first child", lineX + 3, firstMiddle, true},
        // The child's highlight frame takes the column at its x - 1.
        {"up to the child's frame", first->getX() - 2, firstMiddle, true},
        {"across to the last child", first->getX() - 2, lastMiddle, true},
        {"not above the middle", first->getX() - 2, firstMiddle - 1, false},
    };
    for (auto &c : cases)
        EXPECT_EQ(pixel(c.x, c.y) == foreground, c.line) << c.what;

    // A collapsed node draws no lines.
    r->hideChildren();
    processPending();
    EXPECT_EQ(pixel(lineX, boxBottom + 1), background);
}

TEST_F(TreeViewTest, ExpandBoxHidesAndShowsChildrenKeepingSelectionAndSettingAcrossRebuild)
{
    TNode *a = new TNode("a", &root);
    TNode *a1 = new TNode("a1", a);
    new TNode("a2", a);
    new TNode("b", &root);
    show();
    a1->select(0);
    ASSERT_TRUE(row(tree, "a1")->getVisible());
    EXPECT_EQ(row(tree, "a")->getExpandIcon()->getCurrent()->state, 1) << "a minus while shown";

    pressBox("a");
    EXPECT_FALSE(row(tree, "a")->getExpanded());
    EXPECT_FALSE(row(tree, "a1")->getVisible());
    EXPECT_FALSE(row(tree, "a2")->getVisible());
    EXPECT_TRUE(row(tree, "b")->getVisible());
    EXPECT_EQ(row(tree, "a")->getExpandIcon()->getCurrent()->state, 0);
    EXPECT_TRUE(a1->isSelected());
    EXPECT_FALSE(a->isSelected()) << "a press on the box selects nothing";
    // The rows below close up.
    EXPECT_EQ(row(tree, "b")->getY(), row(tree, "a")->getY() + row(tree, "a")->getHeight() + 10);
    EXPECT_NE(strstr(a->getViewData(), "BOOLEAN TreeNodeView WithChildren FALSE"), nullptr) << a->getViewData();

    // New views keep the state: it lives in the node.
    root.changed(CHANGE_CHILDREN);
    processPending();
    ASSERT_NE(row(tree, "a1"), nullptr);
    EXPECT_FALSE(row(tree, "a")->getExpanded());
    EXPECT_FALSE(row(tree, "a1")->getVisible());

    pressBox("a");
    EXPECT_TRUE(row(tree, "a1")->getVisible());
    EXPECT_TRUE(row(tree, "a2")->getVisible());
    EXPECT_TRUE(a1->isSelected());
    EXPECT_NE(strstr(a->getViewData(), "BOOLEAN TreeNodeView WithChildren TRUE"), nullptr) << a->getViewData();
}

TEST_F(TreeViewTest, ChildrenNotLoadedStartCollapsedAndAreMadeWhenShown)
{
    TNode *lazy = new TNode("lazy", &root);
    lazy->lazy = true;
    show();
    TreeNodeView *v = row(tree, "lazy");
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->getExpanded());
    ASSERT_NE(v->getExpandIcon(), nullptr);
    EXPECT_EQ(v->getExpandIcon()->getCurrent()->state, 0) << "a plus";

    pressBox("lazy");
    ASSERT_EQ(lazy->getSize(), 2u);
    ASSERT_NE(row(tree, "lazy.1"), nullptr);
    EXPECT_TRUE(row(tree, "lazy.1")->getVisible());
    EXPECT_TRUE(row(tree, "lazy.2")->getVisible());
    EXPECT_EQ(row(tree, "lazy.2")->getX(), row(tree, "lazy")->getX() + 16);
    EXPECT_EQ(row(tree, "lazy")->getExpandIcon()->getCurrent()->state, 1);
}

TEST_F(TreeViewTest, NodeThatGainsOrLosesChildrenGetsOrLosesItsBoxAndRows)
{
    TNode *leaf = new TNode("leaf", &root);
    new TNode("after", &root);
    show();
    ASSERT_EQ(row(tree, "leaf")->getExpandIcon(), nullptr);

    TNode *child = new TNode("child", leaf);
    leaf->changed(CHANGE_CHILDREN);
    processPending();
    TreeNodeView *v = row(tree, "leaf"), *c = row(tree, "child");
    ASSERT_NE(v->getExpandIcon(), nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->getVisible());
    EXPECT_EQ(c->getX(), v->getX() + 16);
    EXPECT_EQ(c->getY(), v->getY() + v->getHeight() + 10);
    EXPECT_EQ(row(tree, "after")->getY(), c->getY() + c->getHeight() + 10);

    delete child;  // the node announces the loss itself
    processPending();
    EXPECT_EQ(row(tree, "child"), nullptr);
    EXPECT_EQ(row(tree, "leaf")->getExpandIcon(), nullptr);
    EXPECT_EQ(row(tree, "after")->getY(), v->getY() + v->getHeight() + 10);
}

TEST_F(TreeViewTest, ExpandingARowUnderACollapsedAncestorKeepsItsChildrenHidden)
{
    TNode *a = new TNode("a", &root);
    new TNode("c", new TNode("b", a));
    show();
    row(tree, "b")->hideChildren();
    row(tree, "a")->hideChildren();
    processPending();
    ASSERT_FALSE(row(tree, "b")->getVisible());

    row(tree, "b")->showChildren();
    processPending();
    EXPECT_TRUE(row(tree, "b")->getExpanded());
    EXPECT_FALSE(row(tree, "c")->getVisible()) << "a is still collapsed";

    row(tree, "a")->showChildren();
    processPending();
    EXPECT_TRUE(row(tree, "b")->getVisible());
    EXPECT_TRUE(row(tree, "c")->getVisible());
}

TEST_F(TreeViewTest, ScrollToMakeVisibleExpandsEveryCollapsedAncestor)
{
    TNode *last = nullptr;
    for (int i = 0; i < 12; i++)
        last = new TNode("c" + std::to_string(i), &root);
    TNode *deep = new TNode("deep", new TNode("middle", last));
    show(220, 160);
    row(tree, "middle")->hideChildren();
    row(tree, "c11")->hideChildren();
    processPending();
    ASSERT_FALSE(row(tree, "deep")->getVisible());
    ASSERT_FALSE(row(tree, "middle")->getVisible());

    tree->scrollToMakeVisible(deep);
    processPending();
    TreeNodeView *v = row(tree, "deep");
    EXPECT_TRUE(row(tree, "c11")->getExpanded());
    EXPECT_TRUE(row(tree, "middle")->getExpanded());
    EXPECT_TRUE(row(tree, "middle")->getVisible());
    EXPECT_TRUE(v->getVisible());
    const CanvasRec &port = tree->getViewport();
    EXPECT_GT(port.y, 0) << "scrolled down";
    EXPECT_GE(v->getY(), port.y);
    EXPECT_LE(v->getY() + v->getHeight(), port.y + port.height);
}

// Deleted inside a dispatch, the tree's widgets outlive it; a box opened
// there runs a loop that must bring them nothing for the tree: no Expose, no
// map, no drag message.
TEST_F(TreeViewTest, ABoxOpenedRightAfterTheTreeWasDeletedInADispatchReachesNoTree)
{
    new TNode("leaf", &root);
    show();
    Widget area = tree->getWidget();
    int answer = messageBoxInsideDispatch(
        shell,
        [this] {
            delete tree;
            tree = nullptr;
        },
        [&] {
            EXPECT_EQ(XmDropSiteRegistered(area), False);
            XtVaGetValues(area, XmNuserData, &userData, nullptr);
            XUnmapWindow(display, XtWindow(area));
            XMapWindow(display, XtWindow(area));
            XClearArea(display, XtWindow(area), 0, 0, 0, 0, True);
            XSync(display, False);
            processPending();
        });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(userData, nullptr);
}

// The drag-over icons are made once per display connection: a tree adds
// none, and its death takes none along.
TEST_F(TreeViewTest, TreesOfADisplayShareTheirDragOverIcons)
{
    show();
    Widget asChild = TreeDragIcons::of(tree->getWidget()).asChild;
    ASSERT_NE(asChild, nullptr);
    static bool destroyed;
    destroyed = false;
    XtAddCallback(asChild, XmNdestroyCallback, [](Widget, XtPointer, XtPointer) { destroyed = true; }, nullptr);
    TNode otherRoot("other");
    Widget otherShell = nullptr;
    TreeView *other = showTree(display, &otherRoot, otherShell, 420, 0);
    EXPECT_EQ((Widget)TreeDragIcons::of(other->getWidget()).asChild, asChild);
    delete other;
    XtDestroyWidget(otherShell);
    processPending();
    EXPECT_FALSE(destroyed);
    Display *second = secondDisplay();
    ASSERT_NE(second, nullptr);
    EXPECT_NE((Widget)TreeDragIcons::of(XmGetXmDisplay(second)).asChild, asChild);
}

TEST_F(TreeViewTest, OnlyShownRowsTakeADrop)
{
    TNode *a = new TNode("a", &root);
    new TNode("a1 with a name longer than any other row", a);
    new TNode("b", &root);
    show(600, 400);
    TreeNodeView *hidden = row(tree, "a1 with a name longer than any other row");
    short hx = hidden->getX() + hidden->getWidth() - 3, hy = hidden->getY() + 3;
    char before = 0;
    EXPECT_EQ(tree->dropTarget(hx, hy, before), hidden);

    row(tree, "a")->hideChildren();
    processPending();
    ASSERT_EQ(tree->queryAsChild(hx, hy), hidden) << "the hidden row keeps its old place";
    EXPECT_EQ(tree->dropTarget(hx, hy, before), nullptr);

    // On a row: onto it; in the gap just above it: before it.
    TreeNodeView *b = row(tree, "b");
    EXPECT_EQ(tree->dropTarget(b->getX() + 2, b->getY() + 2, before), b);
    EXPECT_FALSE(before);
    EXPECT_EQ(tree->dropTarget(b->getX() + 2, b->getY() - 3, before), b);
    EXPECT_TRUE(before);
    EXPECT_EQ(tree->dropTarget(b->getX() + b->getWidth() + 20, b->getY() + 2, before), nullptr);

    // The gap above a row spans the row's width and the gap's height, edges
    // included.
    const int w = b->getWidth(), gap = b->getGap();
    ASSERT_EQ(gap, 10);
    struct {
        int dx, dy;
        bool in;
    } edges[] = {{0, -gap, true}, {0, -gap - 1, false}, {w, 0, true}, {w + 1, 0, false}, {-1, -1, false},
                 {0, 1, false}};
    for (auto &e : edges)
        EXPECT_EQ(b->isBefore(b->getX() + e.dx, b->getY() + e.dy) != 0, e.in) << e.dx << "," << e.dy;
}

// The window the canvas shows through: the scrolled window's clip window
// when it has one, else the drawing area itself.
Widget shownArea(SensitiveContainer *canvas)
{
    Widget clip = nullptr;
    XtVaGetValues(canvas->getTop(), XmNclipWindow, &clip, nullptr);
    return clip ? clip : canvas->getWidget();
}

// A tree of count sections below "top", all under it or each under the one
// before (deep). Every row must stand below the one before it; collapsed
// under the root, as a document is read, the target is then scrolled to
// as Find does, which opens every level above it: it must show in the
// view with its name drawn, and a click where it shows must select it.
void TreeViewTest::showsAndTakesClick(int count, bool deep, int targetIndex)
{
    bigRoot.reset(new TNode("top"));
    TNode *parent = bigRoot.get(), *target = nullptr;
    for (int i = 1; i <= count; i++) {
        TNode *n = new TNode("Section " + std::to_string(i), parent);
        if (i == targetIndex)
            target = n;
        if (deep)
            parent = n;
    }
    tree = showTree(display, bigRoot.get(), shell, 0, 0, 300, 300);
    RefArray<SensitiveRec> &items = tree->getItems();
    ASSERT_EQ(items.getSize(), unsigned(count + 1));
    unsigned misplaced = 0;
    for (unsigned i = 1; i < items.getSize() && !misplaced; i++)
        if (items[i]->getY() <= items[i - 1]->getY())
            misplaced = i;
    EXPECT_EQ(misplaced, 0u) << "a row at or above the one before it";

    row(tree, "top")->hideChildren();
    processPending();
    tree->scrollToMakeVisible(target);
    processPending();
    TreeNodeView *v = static_cast<TreeNodeView *>((SensitiveRec *)items[targetIndex]);
    ASSERT_EQ(v->getModel(), target);
    ASSERT_TRUE(v->getVisible());
    auto &port = tree->getViewport();
    EXPECT_GE(v->getX(), port.x);
    EXPECT_GE(v->getY(), port.y);
    EXPECT_LE(v->getX() + v->getWidth(), port.x + int(port.width));
    EXPECT_LE(v->getY() + v->getHeight(), port.y + int(port.height));

    Widget area = shownArea(tree);
    TextRecView *name = v->getTextView();
    int nx = name->getX() - port.x, ny = name->getY() - port.y;
    ASSERT_TRUE(nx >= 0 && ny >= 0 && nx + name->getWidth() <= int(port.width) &&
                ny + name->getHeight() <= int(port.height))
        << "the name at " << nx << ", " << ny << " of the view";
    Pixel foreground = 0;
    XtVaGetValues(tree->getWidget(), XmNforeground, &foreground, nullptr);
    // Drawn once the exposures of the scroll have come back from the server.
    auto inked = [&] {
        XImage *drawn =
            XGetImage(display, XtWindow(area), nx, ny, name->getWidth(), name->getHeight(), AllPlanes, ZPixmap);
        bool found = false;
        for (int y = 0; drawn && y < drawn->height && !found; y++)
            for (int x = 0; x < drawn->width && !found; x++)
                found = XGetPixel(drawn, x, y) == foreground;
        if (drawn)
            XDestroyImage(drawn);
        return found;
    };
    EXPECT_TRUE(runUntil(inked, 5000)) << "the name is drawn";

    int cx = nx + 3, cy = ny + name->getHeight() / 2;
    SensitiveContainer::lastTime = 0;  // no double click with a click before
    ASSERT_TRUE(playGesture({
        pointerStep(area, cx, cy, 0),
        {[] { pointerButton(display, 1, true); }, [=] { return inputIs(area, cx, cy, Button1Mask); }},
        {[] { pointerButton(display, 1, false); }, [=] { return inputIs(area, cx, cy, 0); }},
    }));
    EXPECT_TRUE(target->isSelected());
}

// Trees far longer and deeper than the 16 bits of X geometry reach.
TEST_F(TreeViewTest, RowsBeyondTheReachOfXGeometryShowAndTakeTheirClicks)
{
    struct {
        const char *shape;
        int count;
        bool deep;
        int target;
    } cases[] = {{"10,000 rows", 10000, false, 9710}, {"2,000 levels", 2000, true, 2000}};
    for (auto &c : cases) {
        SCOPED_TRACE(c.shape);
        showsAndTakesClick(c.count, c.deep, c.target);
        delete tree;
        tree = nullptr;
        XtDestroyWidget(shell);
        shell = nullptr;
        processPending();
        bigRoot.reset();
    }
}

}  // namespace
