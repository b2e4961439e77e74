// The window of an interface: made by the live views at the first show,
// placed and sized as the interface remembers, closed by the window
// manager, gone with the interface or its project.
#include "tests/live/LiveFixture.h"

#include <string>

#include "model/InterfaceWindow.h"
#include "tests/live/Stacking.h"
#include "tests/support/Capture.h"

namespace {

struct Geometry {
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
};

Geometry geometryOf(Widget w)
{
    Geometry g;
    XtVaGetValues(w, XmNx, &g.x, XmNy, &g.y, XmNwidth, &g.width, XmNheight, &g.height, nullptr);
    return g;
}

class InterfaceViewTest : public LiveFixture {};

TEST_F(InterfaceViewTest, TheWindowFollowsTheRememberedGeometry)
{
    Linterface *i = newInterface();
    Captured out = capture([&] { i->moveTo(30, 40, 0); });  // no position yet: stored
    EXPECT_EQ(out.out, "");
    i->setSize(120, 80);
    i->show();
    processPending();
    Widget shell = i->getView()->getPopupShell();
    Geometry g = geometryOf(shell);
    EXPECT_EQ(g.x, 30);
    EXPECT_EQ(g.y, 40);
    EXPECT_EQ(g.width, 120);
    EXPECT_EQ(g.height, 80);

    // From the window: stored, nothing printed or moved.
    out = capture([&] { i->moveTo(50, 60, 1); });
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(i->getX(), 50);
    EXPECT_EQ(i->getY(), 60);
    EXPECT_EQ(geometryOf(shell).x, 30);
    // From elsewhere, with a position known: the window goes back there.
    out = capture([&] { i->moveTo(10, 20, 0); });
    EXPECT_EQ(out.out, "move(50,60)\n");
    EXPECT_EQ(i->getX(), 50);
    g = geometryOf(shell);
    EXPECT_EQ(g.x, 50);
    EXPECT_EQ(g.y, 60);

    // An interface with children keeps the size its shell has.
    Linterface *filled = newInterface();
    add(filled->getShell(), "XmForm", "form", 0, 0);
    filled->setSize(120, 80);
    filled->show();
    g = geometryOf(filled->getView()->getPopupShell());
    EXPECT_FALSE(g.width == 120 && g.height == 80);
}

TEST_F(InterfaceViewTest, TheWindowManagersCloseHidesAndShowOpensAgain)
{
    Linterface *i = newInterface();
    i->show();
    processPending();
    InterfaceWindow *window = i->getView();
    ASSERT_TRUE(isOpen(window));
    sendDelete(window->getPopupShell());
    ASSERT_TRUE(runUntil([&] { return !isOpen(window); }));
    EXPECT_EQ(i->getView(), window);
    i->show();
    EXPECT_TRUE(isOpen(window));
    i->hide();
    EXPECT_FALSE(isOpen(window));
}

TEST_F(InterfaceViewTest, DeletingTheTopWidgetDeletesTheInterfaceAndItsWindow)
{
    Linterface *i = newInterface();
    i->show();
    Ref<Linterface> held(i);
    Ref<InterfaceWindow> window(i->getView());
    delete i->getShell();
    EXPECT_TRUE(held.isNil());
    EXPECT_TRUE(window.isNil());
    EXPECT_EQ(project->getInterfaces()->getSize(), 0u);
    EXPECT_EQ(project->getStartupInterface(), nullptr);
}

TEST_F(InterfaceViewTest, EveryInterfaceThatLoadedIsShown)
{
    delete project;
    project = nullptr;
    capture([&] { project = load(QUORVEL_SOURCE_DIR "/tests/fixtures/project/load/load.prj"); });
    ASSERT_EQ(project->getInterfaces()->getSize(), 3u);
    for (unsigned i = 0; i < project->getInterfaces()->getSize(); i++) {
        InterfaceWindow *window = (*project->getInterfaces())[i]->getView();
        ASSERT_TRUE(window);
        EXPECT_TRUE(XtIsRealized(window->getPopupShell()));
    }
}

TEST_F(InterfaceViewTest, AProjectReplacedInsideADispatchTakesItsWindowsAlong)
{
    Linterface *i = newInterface();
    show(i);
    Ref<InterfaceWindow> window(i->getView());
    ASSERT_FALSE(window.isNil());
    replaceInsideADispatch();
    EXPECT_TRUE(window.isNil());
    EXPECT_EQ(Lproject::current(), project);
    EXPECT_EQ(project->getInterfaces()->getSize(), 0u);
}

// Without a window manager nothing raises a window but the program: an
// interface shown comes in front of the other windows, its dialogs in
// front of it.
TEST_F(InterfaceViewTest, AnInterfaceShownComesToTheFrontItsDialogsBeforeIt)
{
    Linterface *i = newInterface();
    Lwidget *form = add(i->getShell(), "XmForm", "form", 0, 0, 200, 100);
    Lwidget *dialog = add(form, "XmCreateFormDialog", "dialog", 0, 0, 120, 80);
    show(i);
    Linterface *other = newInterface();
    show(other);
    auto shellOf = [](Linterface *ifc) { return ifc->getView()->getPopupShell(); };
    Widget dialogShell = XtParent(live(dialog));
    EXPECT_TRUE(inFront(shellOf(other), dialogShell)) << "a new interface";
    i->show();
    EXPECT_TRUE(inFront(shellOf(i), shellOf(other))) << "shown again";
    EXPECT_TRUE(inFront(dialogShell, shellOf(i))) << "shown again";
    other->hide();
    other->show();
    EXPECT_TRUE(inFront(shellOf(other), dialogShell)) << "hidden and shown";
}

}  // namespace
