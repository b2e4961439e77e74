#include "WinBaseFixture.h"

#include <string>
#include <vector>

#include <X11/extensions/XTest.h>
#include <Xm/PushB.h>

#include "KivView.h"

namespace {

std::vector<unsigned> helpIds;

void recordHelp(unsigned int id)
{
    helpIds.push_back(id);
}

class KivViewPointerTest : public WinBaseFixture {
protected:
    void SetUp() override
    {
        WinBaseFixture::SetUp();
        helpIds.clear();
        KivView::setHelpHook(recordHelp);
        window = new TestWindow(nullptr, "ContextHelp");
        button = XtVaCreateManagedWidget("button", xmPushButtonWidgetClass, window->form, nullptr);
        window->addHelpId(window->form, 7);
        window->open();
        ASSERT_TRUE(runUntil([&] {
            XWindowAttributes wa;
            return XtIsRealized(button) && XGetWindowAttributes(display, XtWindow(button), &wa) &&
                   wa.map_state == IsViewable;
        }));
    }
    void TearDown() override
    {
        delete window;
        KivView::setHelpHook(nullptr);
    }

    // The pick reads events straight from Xlib, so no timer runs during it:
    // the click is queued on the second connection with a delay the server
    // keeps, and arrives once the pick holds the pointer.
    void clickDuringPick(int rootX, int rootY)
    {
        Display *input = secondDisplay();
        XTestFakeMotionEvent(input, -1, rootX, rootY, CurrentTime);
        XTestFakeButtonEvent(input, 1, True, 300);
        XTestFakeButtonEvent(input, 1, False, 50);
        XFlush(input);
        window->contextHelp();
        processPending();
    }

    TestWindow *window = nullptr;
    Widget button = nullptr;
};

TEST_F(KivViewPointerTest, ContextHelpCallsTheHelpNearestAboveThePickedWidget)
{
    Position x = 0, y = 0;
    XtTranslateCoords(button, 3, 3, &x, &y);
    clickDuringPick(x, y);
    EXPECT_EQ(helpIds, std::vector<unsigned>{7});
}

TEST_F(KivViewPointerTest, ContextHelpOutsideTheApplicationCallsNothing)
{
    Screen *s = DefaultScreenOfDisplay(display);
    clickDuringPick(WidthOfScreen(s) - 2, HeightOfScreen(s) - 2);
    EXPECT_TRUE(helpIds.empty());
}

}  // namespace
