#ifndef QUORVEL_TEST_XFIXTURE_H
#define QUORVEL_TEST_XFIXTURE_H

// gtest first: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <X11/Intrinsic.h>

// An application context with one connection to the test command's display
// ($DISPLAY), opened once per process and shared by the tests in it.
class XFixture : public ::testing::Test {
protected:
    void SetUp() override;
    ~XFixture() override;

    // A new unrealized application shell on the display.
    Widget createShell(const char *name = "shell");
    // Dispatches every event and timer that is due, until none is left.
    void processPending();

    // Dispatches events (waiting for them) until done() is true or timeoutMs
    // have passed; returns done().
    bool runUntil(const std::function<bool()> &done, int timeoutMs = 5000);

    // A second connection to the same display in the same application
    // context (drops between the editor and the test display cross the
    // server this way); opened at the first call.
    static Display *secondDisplay();

    // Real input through XTest on connection d, so that pointer queries and
    // grabs see it: the pointer to (x, y) of w's window, a button change.
    static void pointerTo(Display *d, Widget w, int x, int y);
    static void pointerButton(Display *d, unsigned button, bool press);
    // Runs each step from an Xt timer, intervalMs apart, while runUntil
    // dispatches: a drag needs the event loop between its input events.
    void playSteps(std::vector<std::function<void()>> steps, unsigned long intervalMs = 60);

    // One step of a gesture: an action, then the condition that shows its
    // effect has arrived (none: the next step follows at once).
    struct Step {
        std::function<void()> act;
        std::function<bool()> until;
    };
    // Plays the steps in order from Xt timers (so they also run inside a
    // drag's own event loop), each after the condition of the one before
    // holds: under load the steps wait for the server and the handlers
    // rather than for a fixed time. A condition still false after untilMs
    // fails the test; the remaining steps are then played without waiting,
    // so that buttons and keys go up again. Returns once every step ran,
    // true when no condition was late.
    bool playGesture(std::vector<Step> steps, int untilMs = 10000);
    // Whether the pointer is at (x, y) of w's window with exactly the
    // buttons and Shift, Control and Mod1 of state held, and every event
    // read on w's connection has been dispatched (XTest input on that
    // connection has then reached its handlers).
    static bool inputIs(Widget w, int x, int y, unsigned int state);

    static XtAppContext app;
    static Display *display;

private:
    static void stepTimer(XtPointer self, XtIntervalId *);
    static void gestureTimer(XtPointer self, XtIntervalId *);
    std::vector<std::function<void()>> steps;
    size_t stepIndex = 0;
    unsigned long stepInterval = 60;
    XtIntervalId stepTimerId = 0;
    std::vector<Step> gesture;
    size_t gestureIndex = 0;
    int gestureUntilMs = 0;
    long long gestureWaitStart = 0;  // steady clock, ms
    long gestureLateStep = -1;
    bool gestureDone = false;
    XtIntervalId gestureTimerId = 0;
};

#endif
