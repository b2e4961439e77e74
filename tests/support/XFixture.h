#ifndef QUORVEL_TEST_XFIXTURE_H
#define QUORVEL_TEST_XFIXTURE_H

// gtest first: Xlib defines None and Bool as macros.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <X11/Intrinsic.h>
#include <Xm/DragDrop.h>

class SensitiveContainer;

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

    // Opens the second connection and sets the dynamic drag protocol on both,
    // so that a drag from one to the other is played out between the two
    // toolkits of this process; returns the second connection.
    static Display *dragAcrossConnections();

    // Real input through XTest on connection d, so that pointer queries and
    // grabs see it: the pointer to (x, y) of w's window, a button change.
    static void pointerTo(Display *d, Widget w, int x, int y);
    static void pointerButton(Display *d, unsigned button, bool press);
    // Lets go of every pointer button that is down on d's server and gives
    // the keyboard focus back to the pointer's window.
    static void startInputAfresh(Display *d);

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
    // The pointer to (x, y) of w's window with the buttons and keys of state
    // held; done once w's handlers have seen it.
    static Step pointerStep(Widget w, int x, int y, unsigned int state);
    // A click of button 1 in the middle of w (a widget or a gadget), as a
    // user makes it: the pointer there, the button down, then up. The middle
    // is taken when the click starts (a menu entry has its size once the
    // menu is up). The last step is done once effect holds too.
    static std::vector<Step> clickSteps(Widget w, std::function<bool()> effect = nullptr);
    // Each key of keys pressed and let go, Shift held for those that need
    // it; keys go where the focus is, and w is a widget of the window that
    // has it. The last step is done once effect holds too.
    static std::vector<Step> keySteps(Widget w, const std::vector<KeySym> &keys,
                                      std::function<bool()> effect = nullptr);
    // Typing text: the keys of its characters.
    static std::vector<Step> typeSteps(Widget w, const char *text, std::function<bool()> effect = nullptr);
    // Whether exactly the buttons and keys of state are held, wherever the
    // pointer is, and w's handlers have seen it.
    static bool stateIs(Widget w, unsigned int state);

    // A drop site for target on connection d: a 100 by 100 drawing area in a
    // realized shell at (x, 10). Its drag messages are counted in
    // siteMessages; a drop goes to onDrop, and receiverDone turns true once
    // the drop's drag context is gone (the receiver has had the source's
    // answer to the end of the transfer). Destroy its shell when done.
    Widget createDropSite(Display *d, const char *target, Position x,
                          std::function<void(XmDropProcCallbackStruct *)> onDrop);
    // The pointer into site to (x, y); done once the site has had a drag
    // message since.
    Step intoDropSite(Widget site, int x, int y);
    int siteMessages = 0;
    bool receiverDone = false;

    // One act of input on a connection of its own.
    using AsideAct = std::function<void(Display *)>;
    // Plays acts from another thread and connection, intervalMs apart,
    // while this thread dispatches until done holds (at most timeoutMs):
    // a placement or a move grabs the pointer and dispatches nothing of
    // ours until its gesture ends. Returns done() once the acts are played
    // and what they caused is dispatched.
    bool playAside(std::vector<AsideAct> acts, const std::function<bool()> &done, int intervalMs = 120,
                   int timeoutMs = 15000);
    // The pointer to (x, y) of the screen; a button pressed or let go.
    static AsideAct motionTo(std::pair<int, int> root);
    static AsideAct buttonAct(unsigned number, bool press);
    // (x, y) of w's window on the screen.
    static std::pair<int, int> rootPoint(Widget w, int x, int y);

    // Runs fn from an Xt timer after ms, so also from inside the loop of a
    // box or a drag.
    static void later(std::function<void()> fn, unsigned long ms = 50);

    // Runs body from an event handler of w, i.e. inside a dispatch, where
    // the toolkit destroys widgets only when the dispatch ends; returns once
    // body ran.
    void insideDispatch(Widget w, std::function<void()> body);

    // From inside a dispatch on w: runs before, then opens a message box
    // with OK only; while it is up runs during, then answers it. Answers the
    // box's result.
    int messageBoxInsideDispatch(Widget w, std::function<void()> before, std::function<void()> during);

    // What the window manager sends when the user closes the window of
    // shell (no window manager runs under the tests).
    static void sendDelete(Widget shell);

    // Registers a solid black picture of width x height as the built-in
    // picture name (the data is made once and kept for the process).
    static void addSolidPicture(const char *name, int width, int height);

    // A synthetic press at (x, y) of canvas's drawing area, at server time t
    // with the pointer's state mask: the canvas's reaction without real input.
    static void press(SensitiveContainer *canvas, int x, int y, unsigned int state, Time t);

    // Whether the pointer is at (x, y) of w's window with exactly the
    // buttons and Shift, Control and Mod1 of state held, and every event
    // read on w's connection has been dispatched (XTest input on that
    // connection has then reached its handlers).
    static bool inputIs(Widget w, int x, int y, unsigned int state);

    static XtAppContext app;
    static Display *display;

private:
    static void dropSiteDrag(Widget w, XtPointer, XtPointer);
    static void dropSiteDrop(Widget w, XtPointer, XtPointer call);
    static void dropSiteEnded(Widget, XtPointer self, XtPointer);
    std::function<void(XmDropProcCallbackStruct *)> onDrop;
    static void gestureTimer(XtPointer self, XtIntervalId *);
    std::vector<Step> gesture;
    size_t gestureIndex = 0;
    int gestureUntilMs = 0;
    long long gestureWaitStart = 0;  // steady clock, ms
    long gestureLateStep = -1;
    bool gestureDone = false;
    XtIntervalId gestureTimerId = 0;
};

#endif
