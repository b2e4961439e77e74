#include "tests/live/LiveFixture.h"

#include <string>

#include <Xm/PushB.h>

#include "model/Lproperty.h"
#include "tests/support/Capture.h"

namespace {

class LiveCallbackTest : public LiveFixture {};

// A button whose activate callback has the attribute "manage" opens the
// dialog it names; a name that no live widget bears is reported.
TEST_F(LiveCallbackTest, ManageCallbackManagesTheNamedDialog)
{
    Linterface *ifc = newInterface();
    Lwidget *form = add(ifc->getShell(), "XmForm", "form", 0, 0, 200, 100);
    Lwidget *open = add(form, "XmPushButton", "open", 10, 10);
    Lwidget *dialog = add(form, "XmCreateFormDialog", "dialog", 0, 0, 100, 80);
    Lwidget *broken = add(form, "XmPushButton", "broken", 10, 50);
    ASSERT_TRUE(open->getProperties()->setResource("activateCallback", "dialog", "manage"));
    ASSERT_TRUE(broken->getProperties()->setResource("activateCallback", "nobody", "manage"));
    show(ifc);
    XtUnmanageChild(live(dialog));
    ASSERT_FALSE(XtIsManaged(live(dialog)));

    XtCallCallbacks(live(open), XmNactivateCallback, nullptr);
    EXPECT_TRUE(XtIsManaged(live(dialog)));
    std::string err = capture([&] { XtCallCallbacks(live(broken), XmNactivateCallback, nullptr); }).err;
    EXPECT_EQ(err, "Can't find Widget nobody.\n");
}

}  // namespace
