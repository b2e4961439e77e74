#include "tests/framework/TreeFixture.h"

#include <chrono>
#include <memory>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "framework/TreeDragIcons.h"

namespace {

// Real drags of tree rows with XTest, within one tree and between trees on
// two connections of this process, as between the editor and the test
// display. Every step waits for what it needs, not for a fixed time, so that
// a loaded machine only makes the drags slower.
class TreeDragTest : public TreeFixture {
protected:
    // How long one step may wait for its effect.
    static const int stepBoundMs = 15000;

    void SetUp() override
    {
        TreeFixture::SetUp();
        ASSERT_NE(dragAcrossConnections(), nullptr);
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

    // The pointer to (x, y) of w during the drag; done once the drop site
    // there has answered the drag's motion to that point, so that its
    // drag-over feedback has run. A motion that the toolkit answers with
    // its drop-site entry instead is sent again.
    Step settleAt(Widget w, int x, int y)
    {
        using Clock = std::chrono::steady_clock;
        auto sent = std::make_shared<Clock::time_point>();
        return {[=] {
                    pointerTo(display, w, x, y);
                    *sent = Clock::now();
                },
                [=] {
                    Window child;
                    int rx, ry;
                    XTranslateCoordinates(XtDisplay(w), XtWindow(w), DefaultRootWindow(XtDisplay(w)), x, y, &rx,
                                          &ry, &child);
                    if (answeredX == rx && answeredY == ry)
                        return true;
                    if (Clock::now() - *sent > std::chrono::milliseconds(250)) {
                        pointerTo(display, w, x, y);
                        *sent = Clock::now();
                    }
                    return false;
                }};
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
        // A pixel into the gap: the drop site leaves out the area's top edge.
        return a.gap ? v->getY() - 1 : v->getTextView()->getY() + 3;
    }

    // Drags with Button2 from one row to another (Control held for a copy),
    // playing the steps of between on the way; answers whether every step
    // came about in time, the last being the end of the drag.
    bool drag(Aim from, Aim to, bool copy = false, std::vector<Step> between = {})
    {
        Display *d = display;
        Widget src = from.tree->getWidget(), dst = to.tree->getWidget();
        SensitiveRec *source = row(from.tree, from.name);
        short fx = aimX(from), fy = aimY(from), tx = aimX(to), ty = aimY(to);
        KeyCode control = XKeysymToKeycode(d, XK_Control_L);
        unsigned held = Button2Mask | (copy ? ControlMask : 0);
        finished = receiverDone = false;
        answeredX = answeredY = -1;
        // The drop side is through once its drag context goes: it has had
        // the source's answer to the end of the transfer.
        current = this;
        fedBack = false;
        Arg args[2];
        XtSetArg(args[0], XmNdropProc, dropWatched);
        XtSetArg(args[1], XmNdragProc, dragWatched);
        XmDropSiteUpdate(dst, args, 2);
        std::vector<Step> list = {
            pointerStep(src, fx, fy, 0),
            {[=] {
                 if (copy)
                     XTestFakeKeyEvent(d, control, True, CurrentTime);
                 pointerButton(d, 2, true);
             },
             // The drag has started from the row: watch its answers and end.
             [=] {
                 Widget dc = (SensitiveRec *)SensitiveRec::draggedObject == source ? source->getDragContext() : nullptr;
                 if (!dc)
                     return false;
                 XtAddCallback(dc, XmNdragMotionCallback, answered, this);
                 XtAddCallback(dc, XmNdragDropFinishCallback, dragEnded, this);
                 return true;
             }},
            pointerStep(src, fx + 8, fy + 4, held),
            pointerStep(src, fx + 16, fy + 8, held),
            pointerStep(dst, tx - 4, ty - 1, held),
            pointerStep(dst, tx - 2, ty, held),
            settleAt(dst, tx, ty),
        };
        list.insert(list.end(), between.begin(), between.end());
        list.push_back(settleAt(dst, tx, ty));
        list.push_back({[=] {
                            pointerButton(d, 2, false);
                            if (copy)
                                XTestFakeKeyEvent(d, control, False, CurrentTime);
                        },
                        [this] { return finished && receiverDone; }});
        bool ok = playGesture(list, stepBoundMs);
        processPending();
        XSync(secondDisplay(), False);
        processPending();
        return ok;
    }

    static void dropWatched(Widget w, XtPointer client, XtPointer call)
    {
        XtAddCallback(((XmDropProcCallbackStruct *)call)->dragContext, XmNdestroyCallback, receiverEnded, current);
        TreeView::dropProc(w, client, call);
    }
    // Notes whether the drop site showed one of its drag-over icons.
    static void dragWatched(Widget w, XtPointer client, XtPointer call)
    {
        TreeView::dragProc(w, client, call);
        Widget icon = nullptr;
        XtVaGetValues(((XmDragProcCallbackStruct *)call)->dragContext, XmNstateCursorIcon, &icon, nullptr);
        const TreeDragIcons &icons = TreeDragIcons::of(w);
        if (icon && (icon == icons.asChild || icon == icons.insertBefore || icon == icons.forbidden))
            current->fedBack = true;
    }
    static void receiverEnded(Widget, XtPointer self, XtPointer) { ((TreeDragTest *)self)->receiverDone = true; }
    static void dragEnded(Widget, XtPointer self, XtPointer)
    {
        ((TreeDragTest *)self)->finished = true;
    }
    // The drop site's answer to a motion, at the pointer's root position.
    static void answered(Widget, XtPointer self, XtPointer call)
    {
        XmDragMotionCallbackStruct *cb = (XmDragMotionCallbackStruct *)call;
        ((TreeDragTest *)self)->answeredX = cb->x;
        ((TreeDragTest *)self)->answeredY = cb->y;
    }

    TNode rootA{"A"}, rootB{"B"};
    Widget shellA = nullptr, shellB = nullptr;
    TreeView *treeA = nullptr, *treeB = nullptr;
    bool finished = false, fedBack = false;
    static TreeDragTest *current;
    int answeredX = -1, answeredY = -1;
};

TreeDragTest *TreeDragTest::current = nullptr;

TEST_F(TreeDragTest, MoveBetweenTwoConnectionsMakesTheLastChildOfTheRowDroppedOn)
{
    ASSERT_TRUE(drag({treeA, "x", false}, {treeB, "p", false}));
    EXPECT_EQ(rootA.text(), "A(y)");
    EXPECT_EQ(rootB.text(), "B(p(q x))");
    // Both trees were rebuilt from the change.
    EXPECT_EQ(row(treeA, "x"), nullptr);
    ASSERT_NE(row(treeB, "x"), nullptr);
    EXPECT_TRUE(row(treeB, "x")->getVisible());
    // To the drop site the source is another program's: it shows nothing.
    EXPECT_FALSE(fedBack);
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
        return Step{[&into] {
                        if (SensitiveRec *item = SensitiveRec::draggedObject)
                            XtVaGetValues(item->getDragContext(), XmNstateCursorIcon, &into, nullptr);
                    },
                    nullptr};
    };
    Widget area = treeA->getWidget();
    TreeNodeView *x = row(treeA, "x");
    short rowX = x->getTextView()->getX() + 3, rowY = x->getTextView()->getY() + 3;
    short gapY = x->getY() - 3, awayX = x->getRightBorder() + 4;
    ASSERT_TRUE(drag({treeA, "y", false}, {treeA, "x", false}, false,
                     {
                         icon(overRow),
                         settleAt(area, rowX, gapY),
                         icon(overGap),
                         settleAt(area, awayX, rowY),
                         icon(overNothing),
                     }));
    EXPECT_EQ(rootA.text(), "A(x(y))");
    const TreeDragIcons &icons = TreeDragIcons::of(area);
    EXPECT_EQ(overRow, icons.asChild);
    EXPECT_EQ(overGap, icons.insertBefore);
    EXPECT_EQ(overNothing, icons.forbidden);
    EXPECT_TRUE(fedBack);
    EXPECT_NE(overRow, nullptr);
    EXPECT_NE(overGap, overRow);
    EXPECT_NE(overNothing, overGap);
}

}  // namespace
