#include "TreeFixture.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Real drags of tree rows with XTest, within one tree and between trees on
// two connections of this process, as between the editor and the test
// display.
class TreeDragTest : public TreeFixture {
protected:
    void SetUp() override
    {
        TreeFixture::SetUp();
        ASSERT_NE(secondDisplay(), nullptr);
        for (Display *d : {display, secondDisplay()})
            XtVaSetValues(XmGetXmDisplay(d), XmNdragInitiatorProtocolStyle, XmDRAG_DYNAMIC,
                          XmNdragReceiverProtocolStyle, XmDRAG_DYNAMIC, nullptr);
        new TNode("x", &rootA);
        new TNode("y", &rootA);
        new TNode("q", new TNode("p", &rootB));
        treeA = showTree(display, &rootA, shellA, 10, 10, 300, 300);
        treeB = showTree(secondDisplay(), &rootB, shellB, 400, 10, 300, 300);
        XSync(secondDisplay(), False);
        processPending();
    }
    void TearDown() override
    {
        delete treeA;
        delete treeB;
        XtDestroyWidget(shellA);
        XtDestroyWidget(shellB);
        processPending();
        XSync(secondDisplay(), False);
    }

    // Where to aim in a row: on its name, or in the gap just above it.
    struct Aim {
        TreeView *tree;
        const char *name;
        bool gap;
    };
    short aimX(const Aim &a) { return row(a.tree, a.name)->getTextView()->getX() + 3; }
    short aimY(const Aim &a)
    {
        TreeNodeView *v = row(a.tree, a.name);
        return a.gap ? v->getY() - 3 : v->getTextView()->getY() + 3;
    }

    // Drags with Button2 from one row to another (Control held for a copy),
    // playing the steps of between on the way; waits for the drag's end.
    bool drag(Aim from, Aim to, bool copy = false, std::vector<std::function<void()>> between = {})
    {
        Display *d = display;
        Widget src = from.tree->getWidget(), dst = to.tree->getWidget();
        short fx = aimX(from), fy = aimY(from), tx = aimX(to), ty = aimY(to);
        KeyCode control = XKeysymToKeycode(d, XK_Control_L);
        finished = false;
        std::vector<std::function<void()>> steps = {
            [=] { pointerTo(d, src, fx, fy); },
            [=] {
                if (copy)
                    XTestFakeKeyEvent(d, control, True, CurrentTime);
                pointerButton(d, 2, true);
            },
            [=] { pointerTo(d, src, fx + 8, fy + 4); },
            [=] {
                pointerTo(d, src, fx + 16, fy + 8);
                // The drag has started: watch for its end.
                if (SensitiveRec *item = SensitiveRec::draggedObject)
                    if (Widget dc = item->getDragContext())
                        XtAddCallback(dc, XmNdragDropFinishCallback, dragEnded, this);
            },
            [=] { pointerTo(d, dst, tx - 4, ty - 1); },
            [=] { pointerTo(d, dst, tx - 2, ty); },
            [=] { pointerTo(d, dst, tx, ty); },
        };
        steps.insert(steps.end(), between.begin(), between.end());
        steps.push_back([=] { pointerTo(d, dst, tx, ty); });
        steps.push_back([=] {
            pointerButton(d, 2, false);
            if (copy)
                XTestFakeKeyEvent(d, control, False, CurrentTime);
        });
        playSteps(steps, 80);
        bool ended = runUntil([this] { return finished; }, 8000);
        processPending();
        XSync(secondDisplay(), False);
        processPending();
        return ended;
    }

    static void dragEnded(Widget, XtPointer self, XtPointer)
    {
        ((TreeDragTest *)self)->finished = true;
    }

    TNode rootA{"A"}, rootB{"B"};
    Widget shellA = nullptr, shellB = nullptr;
    TreeView *treeA = nullptr, *treeB = nullptr;
    bool finished = false;
};

TEST_F(TreeDragTest, MoveBetweenTwoConnectionsMakesTheLastChildOfTheRowDroppedOn)
{
    ASSERT_TRUE(drag({treeA, "x", false}, {treeB, "p", false}));
    EXPECT_EQ(rootA.text(), "A(y)");
    EXPECT_EQ(rootB.text(), "B(p(q x))");
    // Both trees were rebuilt from the change.
    EXPECT_EQ(row(treeA, "x"), nullptr);
    ASSERT_NE(row(treeB, "x"), nullptr);
    EXPECT_TRUE(row(treeB, "x")->getVisible());
}

TEST_F(TreeDragTest, CopyBetweenTwoConnectionsGoesBeforeTheRowBelowTheGap)
{
    ASSERT_TRUE(drag({treeA, "y", false}, {treeB, "q", true}, true));
    EXPECT_EQ(rootA.text(), "A(x y)");
    EXPECT_EQ(rootB.text(), "B(p(y' q))");
}

TEST_F(TreeDragTest, DropAboveTheRootChangesNothing)
{
    ASSERT_TRUE(drag({treeA, "x", false}, {treeB, "B", true}));
    EXPECT_EQ(rootA.text(), "A(x y)");
    EXPECT_EQ(rootB.text(), "B(p(q))");
}

// Within one connection the drag shows where the drop would go.
TEST_F(TreeDragTest, MoveWithinOneTreeShowsTheKindOfTargetOnTheWay)
{
    Widget overRow = nullptr, overGap = nullptr, overNothing = nullptr;
    auto icon = [](Widget &into) {
        return [&into] {
            if (SensitiveRec *item = SensitiveRec::draggedObject)
                XtVaGetValues(item->getDragContext(), XmNstateCursorIcon, &into, nullptr);
        };
    };
    Display *d = display;
    Widget area = treeA->getWidget();
    TreeNodeView *x = row(treeA, "x");
    short rowX = x->getTextView()->getX() + 3, rowY = x->getTextView()->getY() + 3;
    short gapY = x->getY() - 3, awayX = x->getRightBorder() + 4;
    ASSERT_TRUE(drag({treeA, "y", false}, {treeA, "x", false}, false,
                     {
                         icon(overRow),
                         [=] { pointerTo(d, area, rowX, gapY); },
                         icon(overGap),
                         [=] { pointerTo(d, area, awayX, rowY); },
                         icon(overNothing),
                     }));
    EXPECT_EQ(rootA.text(), "A(x(y))");
    EXPECT_NE(overRow, nullptr);
    EXPECT_NE(overGap, nullptr);
    EXPECT_NE(overNothing, nullptr);
    EXPECT_NE(overRow, overGap);
    EXPECT_NE(overGap, overNothing);
    EXPECT_NE(overRow, overNothing);
}

}  // namespace
