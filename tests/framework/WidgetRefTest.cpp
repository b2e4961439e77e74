/*
 * Checks that a WidgetRef follows the lifetime of the widget it holds: it reads null once Xt
 * destroys that widget, and reassigning it or ending its scope takes its destroy callback off the
 * widget it held. Each test makes core children of a new shell and destroys the shell last.
 */
#include "tests/support/XFixture.h"

#include <X11/Core.h>
#include <X11/StringDefs.h>

#include "framework/WidgetRef.h"

namespace {

using WidgetRefTest = XFixture;

Widget child(Widget parent, const char *name)
{
    return XtVaCreateWidget(name, coreWidgetClass, parent, XtNwidth, 10, XtNheight, 10, nullptr);
}

TEST_F(WidgetRefTest, ReadsNullOnceXtDestroysTheWidget)
{
    Widget shell = createShell();
    WidgetRef ref;
    ref = child(shell, "one");
    EXPECT_NE((Widget)ref, nullptr);
    // Outside any event dispatch, Xt runs the destroy callbacks at once, so the ref reads null on
    // the next line.
    XtDestroyWidget(ref);
    EXPECT_EQ((Widget)ref, nullptr);
    XtDestroyWidget(shell);
}

TEST_F(WidgetRefTest, ReassignmentLeavesNoCallbackBehind)
{
    Widget shell = createShell();
    Widget first = child(shell, "first"), second = child(shell, "second");
    WidgetRef ref;
    ref = first;
    ref = first;  // held once: one callback
    ref = second;
    // Moving to second took the callback off first, so destroying first leaves ref holding second.
    EXPECT_EQ(XtHasCallbacks(first, XtNdestroyCallback), XtCallbackHasNone);
    XtDestroyWidget(first);
    EXPECT_EQ((Widget)ref, second);
    {
        WidgetRef scoped;
        scoped = second;
    }
    XtDestroyWidget(second);  // the dead WidgetRef must not be called
    EXPECT_EQ((Widget)ref, nullptr);
    XtDestroyWidget(shell);
}

}  // namespace
