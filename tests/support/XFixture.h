#ifndef QUORVEL_TEST_XFIXTURE_H
#define QUORVEL_TEST_XFIXTURE_H

// gtest first: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <X11/Intrinsic.h>

// An application context with one connection to the test command's display
// ($DISPLAY), opened once per process and shared by the tests in it.
class XFixture : public ::testing::Test {
protected:
    void SetUp() override;

    // A new unrealized application shell on the display.
    Widget createShell(const char *name = "shell");
    // Dispatches every event and timer that is due, until none is left.
    void processPending();

    static XtAppContext app;
    static Display *display;
};

#endif
