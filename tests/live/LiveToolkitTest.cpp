// What the installed toolkit does with the two mechanisms the live widgets
// rest on, measured with real input: an event handler that clears the
// continue-to-dispatch flag, and the passive Button3 grab that a popup menu
// leaves on its parent.
#include "tests/support/XFixture.h"

#include <X11/Shell.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

namespace {

class LiveToolkitTest : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        shell = XtVaAppCreateShell("toolkit", "QuorvelTest", applicationShellWidgetClass, display, XmNx, 50, XmNy,
                                   50, nullptr);
        button = XtVaCreateManagedWidget("button", xmPushButtonWidgetClass, shell, XmNwidth, 120, XmNheight, 60,
                                         nullptr);
        XtAddCallback(button, XmNactivateCallback, [](Widget, XtPointer n, XtPointer) { ++*(int *)n; }, &activated);
        XtRealizeWidget(shell);
        processPending();
    }
    void TearDown() override
    {
        XtDestroyWidget(shell);
        processPending();
    }

    // Counts the presses and releases the handler sees and answers the
    // continue-to-dispatch flag with pass.
    static void handler(Widget, XtPointer self, XEvent *event, Boolean *cont)
    {
        LiveToolkitTest *t = (LiveToolkitTest *)self;
        (event->type == ButtonPress ? t->presses : t->releases)++;
        *cont = t->pass;
    }

    Step buttonStep(unsigned button, bool press, unsigned int stateAfter)
    {
        return {[=] { pointerButton(display, button, press); }, [=] { return inputIs(this->button, 30, 30, stateAfter); }};
    }

    Widget shell = nullptr, button = nullptr;
    int activated = 0, presses = 0, releases = 0;
    Boolean pass = True;
};

TEST_F(LiveToolkitTest, HandlerThatStopsDispatchKeepsTheTranslationsFromAClick)
{
    XtAddEventHandler(button, ButtonPressMask | ButtonReleaseMask, False, handler, this);
    for (Boolean p : {True, False}) {
        pass = p;
        activated = presses = releases = 0;
        ASSERT_TRUE(playGesture({pointerStep(button, 30, 30, 0), buttonStep(1, true, Button1Mask),
                                 buttonStep(1, false, 0)}));
        processPending();
        EXPECT_EQ(presses, 1);
        EXPECT_EQ(releases, 1);
        EXPECT_EQ(activated, p ? 1 : 0) << "continue-to-dispatch " << (int)p;
    }
}

// A popup menu grabs Button3 on its parent: a press on a child of the parent
// goes to the grab window, so the child's handler never sees the press,
// until the grab is released.
TEST_F(LiveToolkitTest, PopupMenuGrabKeepsButton3FromTheChildUntilUngrabbed)
{
    XtAddEventHandler(button, ButtonPressMask | ButtonReleaseMask, False, handler, this);
    Widget menu = XmCreatePopupMenu(shell, (char *)"menu", nullptr, 0);
    XtVaCreateManagedWidget("entry", xmPushButtonWidgetClass, menu, nullptr);
    for (bool ungrab : {false, true}) {
        if (ungrab)
            XtUngrabButton(shell, Button3, AnyModifier);
        presses = releases = 0;
        ASSERT_TRUE(playGesture({pointerStep(button, 30, 30, 0), buttonStep(3, true, Button3Mask),
                                 buttonStep(3, false, 0)}));
        processPending();
        EXPECT_EQ(presses, ungrab ? 1 : 0) << "ungrabbed " << ungrab;
        EXPECT_FALSE(XtIsManaged(menu)) << "the grab alone posts nothing";
    }
    XtDestroyWidget(menu);
}

}  // namespace
