/*
 * Gives every test in a process one shared Xt application context and display, taken from
 * KivView's init so that program windows and test code run in one event loop; SetUp must run
 * before any helper that uses app or display. Real input goes through XTest, and helpers wait by
 * dispatching events until a condition holds rather than by sleeping. Step lists are played by a
 * chain of Xt timers whose state lives in the gesture fields, so they keep going inside a drag's
 * or a box's own loop. When a grab stops our dispatching, playAside sends the input from a second
 * thread and connection instead.
 */
#include "tests/support/XFixture.h"

#include <cstdlib>

#include <X11/Shell.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <Xm/DrawingA.h>
#include <Xm/XmP.h>  // pixel geometry of widgets and gadgets
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "framework/KivView.h"
#include "framework/SensitiveContainer.h"
#include "framework/WinView.h"
#include "tests/support/CloseRequest.h"

XtAppContext XFixture::app = nullptr;
Display *XFixture::display = nullptr;

void XFixture::SetUp()
{
    ASSERT_TRUE(display || getenv("DISPLAY")) << "no X display: run the tests through scripts/test";
    if (!display) {
        // The one application context is KivView's, as in the program, so
        // that windows and boxes share the tests' event loop.
        if (!KivView::getContext()) {
            int argc = 1;
            static char name[] = "quorveltest";
            static char *argv[] = {name, nullptr};
            // Runs at most once per process: later fixtures find KivView's context already made.
            KivView::init("QuorvelTest", argc, argv, KivView::builtInResources);
        }
        app = KivView::getContext();
        display = XtDisplay(KivView::getTopLevel());
        // Only the first setup in a process resets the server's input; later tests inherit this
        // process's own state.
        startInputAfresh(display);
    }
}

void XFixture::startInputAfresh(Display *d)
{
    // The shared server keeps its input state between test processes. One
    // that ended in the middle of a gesture leaves its buttons down; one
    // whose focus window died can leave the focus on None, where every key
    // is lost. The next starts as on a new server: buttons up, the focus
    // following the pointer.
    XSetInputFocus(d, PointerRoot, RevertToPointerRoot, CurrentTime);
    Window root, child;
    int rx, ry, wx, wy;
    unsigned int mask = 0;
    // False when the pointer is on another screen than the root; nothing is then released.
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask))
        return;
    // Button n's bit is Button1Mask shifted by n-1, e.g. button 3 gives Button1Mask << 2, which is
    // Button3Mask.
    for (unsigned button = 1; button <= 5; button++)
        if (mask & (Button1Mask << (button - 1)))
            XTestFakeButtonEvent(d, button, False, CurrentTime);
    // The releases and the focus change reach the server before the first test sends input.
    XSync(d, False);
}

XFixture::~XFixture()
{
    // The pending timer holds this fixture's address and must not fire once the fixture is gone.
    if (gestureTimerId)
        XtRemoveTimeOut(gestureTimerId);
}

Widget XFixture::createShell(const char *name)
{
    return XtVaAppCreateShell(name, "QuorvelTest", applicationShellWidgetClass, display, nullptr);
}

void XFixture::processPending()
{
    // XSync waits until the server has handled every request so far, so the events they cause are
    // queued before the loop drains the queue.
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
        // Clearing the id lets the loop add a new 20 ms timer, so XtAppProcessEvent never blocks
        // longer than that without an event.
        static void proc(XtPointer p, XtIntervalId *) { *(XtIntervalId *)p = 0; }
    };
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            break;
        if (!tick)
            tick = XtAppAddTimeOut(app, 20, Tick::proc, &tick);
        XtAppProcessEvent(app, XtIMAll);
    }
    // The timer points at the local tick and must not fire after this call returns.
    if (tick)
        XtRemoveTimeOut(tick);
    // Asked once more, so a condition that turned true in the last dispatch still counts.
    return done();
}

Display *XFixture::secondDisplay()
{
    // One second connection per process, kept open; without app (SetUp not yet run) the result
    // stays null.
    static Display *second = nullptr;
    if (!second && app) {
        int argc = 1;
        char name[] = "quorveltest";
        char *argv[] = {name, nullptr};
        second = XtOpenDisplay(app, nullptr, name, "QuorvelTest", nullptr, 0, &argc, argv);
    }
    return second;
}

Display *XFixture::dragAcrossConnections()
{
    Display *second = secondDisplay();
    // Both ends of a drag between the connections must use the same protocol.
    if (second)
        for (Display *d : {display, second})
            XtVaSetValues(XmGetXmDisplay(d), XmNdragInitiatorProtocolStyle, XmDRAG_DYNAMIC,
                          XmNdragReceiverProtocolStyle, XmDRAG_DYNAMIC, nullptr);
    return second;
}

void XFixture::pointerTo(Display *d, Widget w, int x, int y)
{
    Window child;
    int rx, ry;
    Display *wd = XtDisplay(w);
    // Coordinates come from w's own connection; the motion goes out on d, at screen -1, the
    // pointer's current screen.
    XTranslateCoordinates(wd, XtWindow(w), DefaultRootWindow(wd), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
    XFlush(d);
}

void XFixture::pointerButton(Display *d, unsigned button, bool press)
{
    XTestFakeButtonEvent(d, button, press, CurrentTime);
    XFlush(d);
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
    // Fresh state for this gesture; a timer left from an earlier one is replaced, so only one
    // chain runs.
    gesture = std::move(list);
    gestureIndex = 0;
    gestureUntilMs = untilMs;
    gestureLateStep = -1;
    gestureDone = false;
    if (gestureTimerId)
        XtRemoveTimeOut(gestureTimerId);
    // A zero delay starts the first step from inside the loop that runUntil drives.
    gestureTimerId = XtAppAddTimeOut(app, 0, gestureTimer, this);
    // Bounds the whole: every step may wait its full time.
    int total = (int)(gesture.size() + 1) * untilMs;
    bool ended = runUntil([this] { return gestureDone; }, total);
    if (!ended) {
        // A gesture cut off by the deadline must not go on playing into later code.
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
    // This timer has fired; the id is zeroed so nothing removes it again.
    f->gestureTimerId = 0;
    // Checks the condition of the step played last; after a late step no condition is polled
    // again.
    if (f->gestureIndex > 0 && f->gestureLateStep < 0) {
        const std::function<bool()> &until = f->gesture[f->gestureIndex - 1].until;
        if (until && !until()) {
            // Polls every 5 ms, counted from the moment the step's act ran.
            if (nowMs() - f->gestureWaitStart < f->gestureUntilMs) {
                f->gestureTimerId = XtAppAddTimeOut(app, 5, gestureTimer, self);
                return;
            }
            // Marks the late step; from here the remaining steps play without waiting for their
            // conditions.
            f->gestureLateStep = (long)f->gestureIndex - 1;
        }
    }
    if (f->gestureIndex >= f->gesture.size()) {
        f->gestureDone = true;
        return;
    }
    // The wait is timed from just before the act, so the act's own duration counts against
    // untilMs.
    f->gestureWaitStart = nowMs();
    f->gesture[f->gestureIndex++].act();
    // While on time the next check comes at once; after a late step the remaining acts follow 20
    // ms apart.
    f->gestureTimerId = XtAppAddTimeOut(app, f->gestureLateStep < 0 ? 0 : 20, gestureTimer, self);
}

bool XFixture::playAside(std::vector<AsideAct> acts, const std::function<bool()> &done, int intervalMs,
                         int timeoutMs)
{
    // The thread gets a copy of the acts and a connection of its own, so the main thread's
    // connection stays used by the main thread only while it dispatches.
    std::thread player([acts, intervalMs] {
        Display *d = XOpenDisplay(nullptr);
        for (const AsideAct &act : acts) {
            std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
            act(d);
            XSync(d, False);
        }
        XCloseDisplay(d);
    });
    bool ok = runUntil(done, timeoutMs);
    // Joined first so that every act has been sent; processPending then dispatches what the acts
    // caused.
    player.join();
    processPending();
    return ok && done();
}

XFixture::AsideAct XFixture::motionTo(std::pair<int, int> root)
{
    return [root](Display *d) { XTestFakeMotionEvent(d, -1, root.first, root.second, CurrentTime); };
}

XFixture::AsideAct XFixture::buttonAct(unsigned number, bool press)
{
    return [=](Display *d) { XTestFakeButtonEvent(d, number, press, CurrentTime); };
}

std::pair<int, int> XFixture::rootPoint(Widget w, int x, int y)
{
    Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(XtDisplay(w), XtWindow(w), DefaultRootWindow(XtDisplay(w)), x, y, &rx, &ry, &child);
    return {rx, ry};
}

XFixture::Step XFixture::pointerStep(Widget w, int x, int y, unsigned int state)
{
    // Done once w's connection reports the pointer at (x, y) with exactly state held and nothing
    // left undispatched.
    return {[=] { pointerTo(display, w, x, y); }, [=] { return inputIs(w, x, y, state); }};
}

std::vector<XFixture::Step> XFixture::clickSteps(Widget w, std::function<bool()> effect)
{
    // A gadget has no window: it is clicked in its parent's.
    Widget in = XtIsWidget(w) ? w : XtParent(w);
    Display *d = XtDisplay(in);
    // The shared point is filled in by the first act and read by every later condition, after this
    // function has returned.
    auto middle = std::make_shared<XPoint>();
    auto seen = [=](unsigned int state) { return inputIs(in, middle->x, middle->y, state); };
    return {{[=] {
                 // In pixels: resources answer in the widget's unit type.
                 middle->x = (short)((in == w ? 0 : XtX(w)) + XtWidth(w) / 2);
                 middle->y = (short)((in == w ? 0 : XtY(w)) + XtHeight(w) / 2);
                 pointerTo(d, in, middle->x, middle->y);
             },
             [=] { return seen(0); }},
            {[=] { pointerButton(d, 1, true); }, [=] { return seen(Button1Mask); }},
            {[=] { pointerButton(d, 1, false); }, [=] { return seen(0) && (!effect || effect()); }}};
}

std::vector<XFixture::Step> XFixture::keySteps(Widget w, const std::vector<KeySym> &keys,
                                               std::function<bool()> effect)
{
    Display *d = XtDisplay(w);
    // Used for keys whose keysym is not the unshifted symbol of their keycode.
    KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    auto key = [=](KeyCode code, bool press, unsigned int state) -> Step {
        return {[=] {
                    XTestFakeKeyEvent(d, code, press, CurrentTime);
                    XFlush(d);
                },
                [=] { return stateIs(w, state); }};
    };
    std::vector<Step> steps;
    for (KeySym sym : keys) {
        KeyCode code = XKeysymToKeycode(d, sym);
        if (!code) {
            ADD_FAILURE() << "no key gives " << XKeysymToString(sym);
            continue;
        }
        // A keysym that is not level 0 of its key needs Shift, e.g. '!' where it shares a key with
        // '1'.
        bool shifted = XkbKeycodeToKeysym(d, code, 0, 0) != sym;
        unsigned int state = shifted ? ShiftMask : 0;
        if (shifted)
            steps.push_back(key(shift, true, state));
        steps.push_back(key(code, true, state));
        steps.push_back(key(code, false, state));
        if (shifted)
            steps.push_back(key(shift, false, 0));
    }
    // The effect is joined to the last step only, so it is checked after the whole sequence.
    if (effect && !steps.empty()) {
        std::function<bool()> typed = steps.back().until;
        steps.back().until = [=] { return typed() && effect(); };
    }
    return steps;
}

std::vector<XFixture::Step> XFixture::typeSteps(Widget w, const char *text, std::function<bool()> effect)
{
    // Printable Latin-1 keysyms are the characters themselves.
    std::vector<KeySym> keys;
    // Through unsigned char, a byte above 127 becomes its Latin-1 keysym rather than a negative
    // value.
    for (const char *c = text; *c; c++)
        keys.push_back((unsigned char)*c);
    return keySteps(w, keys, std::move(effect));
}

bool XFixture::stateIs(Widget w, unsigned int state)
{
    Window root, child;
    int rx, ry, x, y;
    unsigned int mask = 0;
    // Asks where the pointer is now, so position never decides; only the state and the queue do.
    if (!XQueryPointer(XtDisplay(w), XtWindow(w), &root, &child, &rx, &ry, &x, &y, &mask))
        return false;
    return inputIs(w, x, y, state);
}

Widget XFixture::createDropSite(Display *d, const char *target, Position x,
                                std::function<void(XmDropProcCallbackStruct *)> drop)
{
    // Counters and flags start again for each drop site.
    onDrop = std::move(drop);
    siteMessages = 0;
    receiverDone = false;
    Widget shell = XtVaAppCreateShell("sink", "QuorvelTest", applicationShellWidgetClass, d, XmNx, x, XmNy, 10,
                                      nullptr);
    Widget site = XtVaCreateManagedWidget("dst", xmDrawingAreaWidgetClass, shell, XmNwidth, 100, XmNheight, 100,
                                          XmNuserData, (XtPointer)this, nullptr);
    Atom import = XInternAtom(d, target, False);
    Arg args[5];
    Cardinal n = 0;
    XtSetArg(args[n], XmNimportTargets, &import); n++;
    XtSetArg(args[n], XmNnumImportTargets, 1); n++;
    XtSetArg(args[n], XmNdragProc, dropSiteDrag); n++;
    XtSetArg(args[n], XmNdropProc, dropSiteDrop); n++;
    XtSetArg(args[n], XmNdropSiteOperations, XmDROP_MOVE | XmDROP_COPY); n++;
    XmDropSiteRegister(site, args, n);
    // Realized and synced before returning, so the site is known on the server before the pointer
    // moves over it.
    XtRealizeWidget(shell);
    XSync(d, False);
    processPending();
    return site;
}

XFixture::Step XFixture::intoDropSite(Widget site, int x, int y)
{
    // The count is taken when the act runs, so only drag messages after the move satisfy the
    // condition.
    auto before = std::make_shared<int>(0);
    return {[=] {
                *before = siteMessages;
                pointerTo(display, site, x, y);
            },
            [=] { return siteMessages > *before; }};
}

void XFixture::dropSiteDrag(Widget w, XtPointer, XtPointer)
{
    XFixture *f = nullptr;
    XtVaGetValues(w, XmNuserData, &f, nullptr);
    f->siteMessages++;
}

void XFixture::dropSiteDrop(Widget w, XtPointer, XtPointer call)
{
    XFixture *f = nullptr;
    XtVaGetValues(w, XmNuserData, &f, nullptr);
    XmDropProcCallbackStruct *cb = (XmDropProcCallbackStruct *)call;
    // The drag context is destroyed once the transfer is over, which sets receiverDone.
    XtAddCallback(cb->dragContext, XmNdestroyCallback, dropSiteEnded, f);
    f->onDrop(cb);
}

void XFixture::dropSiteEnded(Widget, XtPointer self, XtPointer)
{
    ((XFixture *)self)->receiverDone = true;
}

void XFixture::later(std::function<void()> fn, unsigned long ms)
{
    // The function lives on the heap until its one run and is deleted right after it.
    auto *held = new std::function<void()>(std::move(fn));
    XtAppAddTimeOut(app, ms,
                    [](XtPointer p, XtIntervalId *) {
                        auto *f = static_cast<std::function<void()> *>(p);
                        (*f)();
                        delete f;
                    },
                    held);
}

namespace {

void runBody(Widget, XtPointer body, XEvent *event, Boolean *)
{
    auto *f = static_cast<std::function<void()> *>(body);
    // Only a ClientMessage runs the body; the function is emptied before the call, so a second
    // message does nothing and runUntil sees the body has run.
    if (event->type == ClientMessage && *f) {
        std::function<void()> once = std::move(*f);
        *f = nullptr;
        once();
    }
}

}  // namespace

void XFixture::insideDispatch(Widget w, std::function<void()> body)
{
    std::function<void()> pending = std::move(body);
    // The handler keeps the address of a local, so it is removed before this call returns.
    XtAddEventHandler(w, NoEventMask, True, runBody, &pending);
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = XtWindow(w);
    e.xclient.format = 32;
    XSendEvent(XtDisplay(w), XtWindow(w), False, NoEventMask, &e);
    EXPECT_TRUE(runUntil([&pending] { return !pending; }, 10000)) << "the event never came";
    XtRemoveEventHandler(w, NoEventMask, True, runBody, &pending);
}

int XFixture::messageBoxInsideDispatch(Widget w, std::function<void()> before, std::function<void()> during)
{
    int answer = -1;
    // The timers are added before MsgBox starts its own loop: 50 ms in it runs during, and another
    // 50 ms later presses OK through the callbacks.
    insideDispatch(w, [&] {
        before();
        later([&] {
            during();
            later([] {
                Widget box = XtNameToWidget(KivView::getTopLevel(), "MessageBoxShell.MessageBox");
                ASSERT_NE(box, nullptr);
                XmAnyCallbackStruct call = {XmCR_OK, nullptr};
                XtCallCallbacks(box, XmNokCallback, &call);
            });
        });
        answer = KivView::MsgBox("Box", "In a dispatch", KivView::MsgBoxOk);
    });
    return answer;
}

void XFixture::sendDelete(Widget shell)
{
    requestClose(XtDisplay(shell), XtWindow(shell));
}

void XFixture::addSolidPicture(const char *name, int width, int height)
{
    // A picture already registered under the name is kept as it is.
    if (WinView::findIcon(name))
        return;
    // XPM header: width, height, two colours, one character per pixel; e.g. 3 by 2 gives "3 2 2
    // 1", then two rows of "###".
    std::vector<std::string> *rows = new std::vector<std::string>{
        std::to_string(width) + " " + std::to_string(height) + " 2 1", "  c None", "# c black"};
    rows->resize(3 + height, std::string(width, '#'));
    const char **data = new const char *[rows->size()];
    for (size_t i = 0; i < rows->size(); i++)
        data[i] = (*rows)[i].c_str();
    WinView::addIcon(name, data);
}

void XFixture::press(SensitiveContainer *canvas, int x, int y, unsigned int state, Time t)
{
    XEvent e = {};
    e.xbutton.type = ButtonPress;
    e.xbutton.time = t;
    e.xbutton.x = x;
    e.xbutton.y = y;
    // The canvas gets the press directly; state goes as its own argument, the event carries the
    // position and time.
    canvas->button(&e, x, y, state);
}

bool XFixture::inputIs(Widget w, int x, int y, unsigned int state)
{
    Display *d = XtDisplay(w);
    Window root, child;
    int rootX, rootY, winX, winY;
    unsigned int mask = 0;
    if (!XQueryPointer(d, XtWindow(w), &root, &child, &rootX, &rootY, &winX, &winY, &mask))
        return false;
    // Only pointer buttons and Shift, Control and Mod1 count; other modifier bits such as Lock are
    // ignored.
    const unsigned int watched =
        Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask | ShiftMask | ControlMask | Mod1Mask;
    // The reply came after every event the input caused: once those are
    // dispatched too, the handlers have seen the input.
    return winX == x && winY == y && (mask & watched) == state && XEventsQueued(d, QueuedAlready) == 0;
}
