// The placement grabs the pointer and dispatches nothing until the click, so
// the click is queued beforehand through XTest on a connection of its own,
// with server-side delays.
#include "tests/live/LiveFixture.h"

#include <X11/extensions/XTest.h>

#include "framework/MenuEntry.h"
#include "live/InterfaceController.h"
#include "live/InterfaceView.h"
#include "model/Lproperty.h"

namespace {

class InterfaceLinkTest : public LiveFixture {};

TEST_F(InterfaceLinkTest, CreateLinkPutsALinkWhereTheUserClicks)
{
    Linterface *target = newInterface();
    target->getShell()->getProperties()->setResource("width", 300L);
    target->getShell()->getProperties()->setResource("height", 200L);
    Lwidget *form = add(target->getShell(), "XmForm", "form", 0, 0, 300, 200);
    Linterface *linked = newInterface();
    // Away from where the windows of other tests on the display appear, and
    // on top.
    target->moveTo(900, 700, 0);
    show(target);
    XRaiseWindow(XtDisplay(project->getTopLevel()), XtWindow(target->getView()->getPopupShell()));

    int rootX = 0, rootY = 0;
    Window child;
    Widget live = LiveFixture::live(form);
    XTranslateCoordinates(XtDisplay(live), XtWindow(live), DefaultRootWindow(XtDisplay(live)), 40, 50, &rootX,
                          &rootY, &child);
    Display *input = XOpenDisplay(nullptr);
    ASSERT_TRUE(input);
    XTestFakeMotionEvent(input, -1, rootX, rootY, 300);
    XTestFakeButtonEvent(input, 1, True, 100);
    XTestFakeButtonEvent(input, 1, False, 50);
    XFlush(input);

    InterfaceController c(linked, nullptr);
    c.createMenuEntries();
    for (unsigned i = 0; i < c.getEntries().getSize(); i++)
        if (c.getEntries()[i]->match("CreateLink"))
            c.act(c.getEntries()[i]);
    XSync(input, False);
    XCloseDisplay(input);

    ASSERT_EQ(form->getSize(), 1u);
    Lwidget *link = (*form)[0];
    EXPECT_TRUE(link->isLinked());
    EXPECT_STREQ(link->getNameOfLinkedInterface(), linked->getName());
    EXPECT_EQ(link->getProperties()->getResource("x"), 40);
    EXPECT_EQ(link->getProperties()->getResource("y"), 50);
}

}  // namespace
