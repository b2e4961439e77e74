#include "tests/support/XFixture.h"

#include <cstdlib>

#include <X11/Shell.h>
#include <X11/extensions/XTest.h>
#include <chrono>

#include "framework/KivView.h"

XtAppContext XFixture::app = nullptr;
Display *XFixture::display = nullptr;

void XFixture::SetUp()
{
    ASSERT_TRUE(display || getenv("DISPLAY")) << "no X display: run the tests through scripts/test";
    if (!display) {
        // The one application context is KivView's, as in the program, so
        // that windows and boxes share the tests' event loop.
        if (!KivView::context) {
            int argc = 1;
            static char name[] = "quorveltest";
            static char *argv[] = {name, nullptr};
            KivView::init("QuorvelTest", argc, argv, KivView::builtInResources);
        }
        app = KivView::context;
        display = XtDisplay(KivView::firstTopLevel);
    }
}

XFixture::~XFixture()
{
    if (stepTimerId)
        XtRemoveTimeOut(stepTimerId);  // steps left over by a failed test
    if (gestureTimerId)
        XtRemoveTimeOut(gestureTimerId);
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

bool XFixture::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // A timer wakes the loop so that the deadline is seen without events.
    XtIntervalId tick = 0;
    struct Tick {
        static void proc(XtPointer p, XtIntervalId *) { *(XtIntervalId *)p = 0; }
    };
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            break;
        if (!tick)
            tick = XtAppAddTimeOut(app, 20, Tick::proc, &tick);
        XtAppProcessEvent(app, XtIMAll);
    }
    if (tick)
        XtRemoveTimeOut(tick);
    return done();
}

Display *XFixture::secondDisplay()
{
    static Display *second = nullptr;
    if (!second && app) {
        int argc = 1;
        char name[] = "quorveltest";
        char *argv[] = {name, nullptr};
        second = XtOpenDisplay(app, nullptr, name, "QuorvelTest", nullptr, 0, &argc, argv);
    }
    return second;
}

void XFixture::pointerTo(Display *d, Widget w, int x, int y)
{
    Window child;
    int rx, ry;
    Display *wd = XtDisplay(w);
    XTranslateCoordinates(wd, XtWindow(w), DefaultRootWindow(wd), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
    XFlush(d);
}

void XFixture::pointerButton(Display *d, unsigned button, bool press)
{
    XTestFakeButtonEvent(d, button, press, CurrentTime);
    XFlush(d);
}

void XFixture::playSteps(std::vector<std::function<void()>> list, unsigned long intervalMs)
{
    steps = std::move(list);
    stepIndex = 0;
    stepInterval = intervalMs;
    if (stepTimerId)
        XtRemoveTimeOut(stepTimerId);
    stepTimerId = XtAppAddTimeOut(app, stepInterval, stepTimer, this);
}

void XFixture::stepTimer(XtPointer self, XtIntervalId *)
{
    XFixture *f = (XFixture *)self;
    f->stepTimerId = 0;
    if (f->stepIndex >= f->steps.size())
        return;
    f->steps[f->stepIndex++]();
    if (f->stepIndex < f->steps.size())
        f->stepTimerId = XtAppAddTimeOut(app, f->stepInterval, stepTimer, self);
}

namespace {
long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

bool XFixture::playGesture(std::vector<Step> list, int untilMs)
{
    gesture = std::move(list);
    gestureIndex = 0;
    gestureUntilMs = untilMs;
    gestureLateStep = -1;
    gestureDone = false;
    if (gestureTimerId)
        XtRemoveTimeOut(gestureTimerId);
    gestureTimerId = XtAppAddTimeOut(app, 0, gestureTimer, this);
    // Bounds the whole: every step may wait its full time.
    int total = (int)(gesture.size() + 1) * untilMs;
    bool ended = runUntil([this] { return gestureDone; }, total);
    if (!ended) {
        if (gestureTimerId)
            XtRemoveTimeOut(gestureTimerId);
        gestureTimerId = 0;
        ADD_FAILURE() << "gesture stopped at step " << gestureIndex;
    }
    if (gestureLateStep >= 0)
        ADD_FAILURE() << "gesture step " << gestureLateStep << ": its effect did not arrive within " << untilMs
                      << " ms";
    return ended && gestureLateStep < 0;
}

// Polls the condition of the step that ran last, then runs the next.
void XFixture::gestureTimer(XtPointer self, XtIntervalId *)
{
    XFixture *f = (XFixture *)self;
    f->gestureTimerId = 0;
    if (f->gestureIndex > 0 && f->gestureLateStep < 0) {
        const std::function<bool()> &until = f->gesture[f->gestureIndex - 1].until;
        if (until && !until()) {
            if (nowMs() - f->gestureWaitStart < f->gestureUntilMs) {
                f->gestureTimerId = XtAppAddTimeOut(app, 5, gestureTimer, self);
                return;
            }
            f->gestureLateStep = (long)f->gestureIndex - 1;
        }
    }
    if (f->gestureIndex >= f->gesture.size()) {
        f->gestureDone = true;
        return;
    }
    f->gestureWaitStart = nowMs();
    f->gesture[f->gestureIndex++].act();
    f->gestureTimerId = XtAppAddTimeOut(app, f->gestureLateStep < 0 ? 0 : 20, gestureTimer, self);
}

bool XFixture::inputIs(Widget w, int x, int y, unsigned int state)
{
    Display *d = XtDisplay(w);
    Window root, child;
    int rootX, rootY, winX, winY;
    unsigned int mask = 0;
    if (!XQueryPointer(d, XtWindow(w), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
        return false;
    const unsigned int watched =
        Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask | ShiftMask | ControlMask | Mod1Mask;
    // The reply came after every event the input caused: once those are
    // dispatched too, the handlers have seen the input.
    return winX == x && winY == y && (mask & watched) == state && XEventsQueued(d, QueuedAlready) == 0;
}
