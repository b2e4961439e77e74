// Interactive creation from the catalogue. The placement loop blocks and
// dispatches nothing, so its input is played from another thread, through
// XTest on a connection of its own, while the loop runs.
#include "tests/live/LiveFixture.h"

#include <chrono>
#include <thread>
#include <vector>

#include <X11/extensions/XTest.h>

#include "live/LcreatorController.h"
#include "live/WidgetDrop.h"
#include "model/InterfaceWindow.h"
#include "model/Lpalette.h"
#include "model/Lproperty.h"
#include "model/WidgetClipboard.h"
#include "tests/live/Stacking.h"
#include "tests/support/Boxes.h"
#include "tests/support/Capture.h"

namespace {

// Real input on the test display: the pointer to a root point, or a button.
struct Input {
    enum Kind { MOVE, PRESS, RELEASE } kind;
    int a, b;  // root x and y, or the button
};

class LcreatorCreateTest : public LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        ifc = newInterface();
        ifc->getShell()->getProperties()->setResource("width", 400L);
        ifc->getShell()->getProperties()->setResource("height", 300L);
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 400, 300);
        menuBar = add(form, "XmCreateMenuBar", "menuBar", 0, 250, 400, 40);
        show(ifc);
    }

    // Runs the interactive creation of the class word while another thread plays
    // script, 80 ms a step; every button is up again afterwards.
    Lwidget *create(const char *classWord, std::vector<Input> script)
    {
        std::thread player([script] {
            Display *d = XOpenDisplay(nullptr);
            for (const Input &in : script) {
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
                if (in.kind == Input::MOVE)
                    XTestFakeMotionEvent(d, -1, in.a, in.b, CurrentTime);
                else
                    XTestFakeButtonEvent(d, in.a, in.kind == Input::PRESS, CurrentTime);
                XSync(d, False);
            }
            XCloseDisplay(d);
        });
        Lwidget *made = LcreatorController::create(Lcreator::getClass(classWord));
        player.join();
        processPending();
        return made;
    }

    // A click, or with a size a band from the point, at (x, y) of w's live
    // window; a null w means root coordinates.
    Lwidget *place(const char *classWord, Lwidget *w, int x, int y, int width = 0, int height = 0)
    {
        int rx = x, ry = y;
        if (w) {
            Window child;
            Widget live = LiveFixture::live(w);
            XTranslateCoordinates(XtDisplay(live), XtWindow(live), DefaultRootWindow(XtDisplay(live)), x, y, &rx,
                                  &ry, &child);
        }
        return create(classWord, {{Input::MOVE, rx, ry},
                                  {Input::PRESS, 1, 0},
                                  {Input::MOVE, rx + width, ry + height},
                                  {Input::RELEASE, 1, 0}});
    }

    unsigned interfaces() { return project->getInterfaces()->getSize(); }

    Linterface *ifc = nullptr;
    Lwidget *form = nullptr;
    Lwidget *menuBar = nullptr;
};

// Numbers count per class for the whole process, skip names the interface
// holds, and are never given again.
TEST_F(LcreatorCreateTest, NewWidgetsAreNumberedPerClass)
{
    add(form, "XmArrowButton", "arrowButton_1", 10, 10);
    form->changed(CHANGE_CHILDREN);
    Lwidget *second = place("XmArrowButton", form, 50, 40);
    ASSERT_NE(nullptr, second);
    EXPECT_STREQ("arrowButton_2", second->getName());
    EXPECT_EQ(form, second->getParent());
    EXPECT_TRUE(second->isSelected());
    EXPECT_EQ(1u, Selectable::getSelection().getSize());
    EXPECT_EQ(50, second->getProperties()->getResource("x"));
    EXPECT_EQ(40, second->getProperties()->getResource("y"));
    EXPECT_NE(nullptr, live(second));

    Lwidget *third = place("XmArrowButton", form, 90, 40);
    ASSERT_NE(nullptr, third);
    EXPECT_STREQ("arrowButton_3", third->getName());
    EXPECT_TRUE(third->isSelected());
    EXPECT_FALSE(second->isSelected());

    delete second;
    form->changed(CHANGE_CHILDREN);
    Lwidget *fourth = place("XmArrowButton", form, 130, 40);
    ASSERT_NE(nullptr, fourth);
    EXPECT_STREQ("arrowButton_4", fourth->getName());
}

TEST_F(LcreatorCreateTest, AClickGivesADefaultSizeOnlyToClassesThatWantOne)
{
    struct Case {
        const char *classWord;
        int width, height;                 // dragged
        long expectWidth, expectHeight;    // 0: no size given
    } cases[] = {
        {"XmForm", 0, 0, 100, 100},
        {"XmPushButton", 0, 0, 0, 0},
        {"XmForm", 60, 40, 60, 40},
        {"XmPushButton", 70, 30, 70, 30},
    };
    int x = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.classWord) + " " + std::to_string(c.width));
        Lwidget *made = place(c.classWord, form, x, 100, c.width, c.height);
        x += 90;
        ASSERT_NE(nullptr, made);
        Lproperty *p = made->getProperties();
        EXPECT_EQ(c.expectWidth != 0, p->hasSpecSize());
        if (c.expectWidth) {
            EXPECT_EQ(c.expectWidth, p->getResource("width"));
            EXPECT_EQ(c.expectHeight, p->getResource("height"));
        }
    }
}

// A class that the container refuses is not placed in it.
TEST_F(LcreatorCreateTest, AMenuBarTakesNoPushButton)
{
    EXPECT_EQ(nullptr, place("XmPushButton", menuBar, 20, 10));
    EXPECT_EQ(0u, menuBar->getSize());
    Lwidget *cascade = place("XmCascadeButton", menuBar, 20, 10);
    ASSERT_NE(nullptr, cascade);
    EXPECT_EQ(menuBar, cascade->getParent());
}

// A dialog shell holds one child, whichever way a second one comes: a
// click of the palette and a template are refused with a line, Paste and a
// drop are not offered; the shell keeps its child.
TEST_F(LcreatorCreateTest, ADialogShellHoldingItsChildTakesNoOther)
{
    Linterface *dialog = project->addInterface(Lcreator::getClass("XmDialogShell"));
    ASSERT_NE(nullptr, dialog);
    Lwidget *shell = dialog->getShell();
    Lwidget *only = add(shell, "XmPushButton", "only", 0, 0, 80, 30);
    Lwidget *other = add(form, "XmLabel", "other", 10, 10);
    show(dialog);
    Lwhere into;
    into.parent = shell;
    const std::string refused = std::string("inside '") + shell->getName() + "': a dialog shell holds one child.\n";
    Lcreator *list = Lcreator::getClass("XmCreateScrolledList");
    Captured out = capture([&] { EXPECT_EQ(nullptr, list->createLwidget(into)); });
    EXPECT_EQ(out.out, "Cannot place a XmCreateScrolledList " + refused);
    out = capture([&] { EXPECT_EQ(nullptr, Lpalette::place(other, into)); });
    EXPECT_EQ(out.out, "Cannot place a XmLabel " + refused);
    RefArray<Lwidget> picked;
    picked.add(other);
    WidgetClipboard::copy(picked, 0);
    EXPECT_FALSE(WidgetClipboard::canPaste(shell));
    EXPECT_EQ(nullptr, WidgetDrop::targetFor(shell, other, true));
    processPending();
    ASSERT_EQ(1u, shell->getSize());
    EXPECT_EQ(only, (*shell)[0]);
    EXPECT_NE(nullptr, live(only));
}

TEST_F(LcreatorCreateTest, Button3CancelsAndMakesNothing)
{
    unsigned before = form->getSize();
    Window child;
    int rx, ry;
    Widget w = live(form);
    XTranslateCoordinates(XtDisplay(w), XtWindow(w), DefaultRootWindow(XtDisplay(w)), 30, 30, &rx, &ry, &child);
    EXPECT_EQ(nullptr, create("XmLabel", {{Input::MOVE, rx, ry}, {Input::PRESS, 3, 0}, {Input::RELEASE, 3, 0}}));
    EXPECT_EQ(before, form->getSize());
}

// A dialog placed into an interface opens in front of it, and stays there
// when a child placed into it makes it anew.
TEST_F(LcreatorCreateTest, ADialogStaysInFrontOfItsInterface)
{
    Lwidget *dialog = place("XmCreateFormDialog", form, 20, 20, 150, 100);
    ASSERT_NE(nullptr, dialog);
    Widget interfaceShell = ifc->getView()->getPopupShell();
    EXPECT_TRUE(inFront(XtParent(live(dialog)), interfaceShell)) << "made";
    ASSERT_NE(nullptr, place("XmPushButton", dialog, 10, 10));
    ASSERT_NE(nullptr, live(dialog));
    EXPECT_TRUE(inFront(XtParent(live(dialog)), interfaceShell)) << "a child placed into it";
}

// Outside every interface a dialog is refused, a shell opens an empty
// interface on the band, and any other class an interface of the default
// shell that holds it.
TEST_F(LcreatorCreateTest, OutsideEveryInterface)
{
    unsigned before = interfaces();
    {
        Boxes boxes;
        EXPECT_EQ(nullptr, place("XmCreateFormDialog", nullptr, 900, 700));
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Error|Can't create a dialog on root."});
    }
    EXPECT_EQ(before, interfaces());

    EXPECT_EQ(nullptr, place("TransientShell", nullptr, 900, 700, 120, 80));
    ASSERT_EQ(before + 1, interfaces());
    Linterface *shellOnly = (*project->getInterfaces())[before];
    EXPECT_EQ(Lcreator::getClass("TransientShell"), shellOnly->getShell()->getClass());
    EXPECT_EQ(0u, shellOnly->getShell()->getSize());
    EXPECT_EQ(900, shellOnly->getX());
    EXPECT_EQ(700, shellOnly->getY());
    EXPECT_EQ(120, shellOnly->getWidth());
    EXPECT_EQ(80, shellOnly->getHeight());
    EXPECT_NE(nullptr, live(shellOnly->getShell()));

    Lcreator::setDefaultShell(Lcreator::getClass("ApplicationShell"));
    Lwidget *button = place("XmPushButton", nullptr, 1100, 900);
    Lcreator::setDefaultShell(Lcreator::getClass("TopLevelShell"));
    ASSERT_NE(nullptr, button);
    ASSERT_EQ(before + 2, interfaces());
    Linterface *holder = (*project->getInterfaces())[before + 1];
    EXPECT_EQ(holder, button->getInterface());
    EXPECT_EQ(Lcreator::getClass("ApplicationShell"), holder->getShell()->getClass());
    EXPECT_EQ(holder->getShell(), button->getParent());
    EXPECT_EQ(1100, holder->getX());
    EXPECT_EQ(900, holder->getY());
    EXPECT_EQ(0, button->getProperties()->getResource("x"));  // at the corner of its window
    EXPECT_NE(nullptr, live(button));
}

}  // namespace
