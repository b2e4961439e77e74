#include "XFixture.h"

#include <X11/Shell.h>

XtAppContext XFixture::app = nullptr;
Display *XFixture::display = nullptr;

void XFixture::SetUp()
{
    if (!display) {
        XtToolkitInitialize();
        app = XtCreateApplicationContext();
        int argc = 1;
        char name[] = "quorveltest";
        char *argv[] = {name, nullptr};
        display = XtOpenDisplay(app, nullptr, name, "QuorvelTest", nullptr, 0, &argc, argv);
    }
    ASSERT_NE(display, nullptr) << "no X display: run the tests through scripts/test";
}

Widget XFixture::createShell(const char *name)
{
    return XtVaAppCreateShell(name, "QuorvelTest", applicationShellWidgetClass, display, nullptr);
}

void XFixture::processPending()
{
    XSync(display, False);
    while (XtAppPending(app))
        XtAppProcessEvent(app, XtIMAll);
}
