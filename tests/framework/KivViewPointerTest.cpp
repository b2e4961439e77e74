/*
 * Tests KivView behaviour that needs a real pointer: context help picked with a click, the wait
 * cursor over open windows, and a file box answered while a drag from another process is over it.
 * Input is faked with XTest, on a second connection where the pick reads events itself, and the
 * shown cursor is read back with XFixes. For the drag, a forked child runs its own Xt application
 * and reports over a pipe in fixed-size Message records. The parent reads these without blocking
 * while playGesture steps the pointer.
 */
#include "tests/support/WinBaseFixture.h"

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <Xm/DragDrop.h>
#include <Xm/DrawingA.h>
#include <Xm/FileSB.h>
#include <Xm/PushB.h>

#include "framework/KivView.h"

namespace {

// The help hook takes a plain function, so the ids it receives are gathered in a global that each
// SetUp clears.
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
        // The button has no help id of its own; id 7 is on the form it sits in. The wait for the
        // button to be viewable lets a click land on it.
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
        // The press waits 300 ms and the release a further 50 ms in the server. XFlush sends both
        // before contextHelp begins its pick.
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
    // Point (3, 3) of the button in root coordinates, as XTest needs them.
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

// The cursor the server shows at the pointer, as its hot spot and pixels.
std::vector<unsigned long> shownCursor(Display *d)
{
    // XSync makes the server apply earlier requests before the image is read. Without an image the
    // vector stays empty.
    XSync(d, False);
    std::vector<unsigned long> shown;
    if (XFixesCursorImage *image = XFixesGetCursorImage(d)) {
        shown = {image->xhot, image->yhot};
        shown.insert(shown.end(), image->pixels, image->pixels + image->width * image->height);
        XFree(image);
    }
    return shown;
}

TEST_F(KivViewPointerTest, TheWaitCursorShowsOverOpenWindowsAndThoseOpenedDuringIt)
{
    int event, error;
    ASSERT_TRUE(XFixesQueryExtension(display, &event, &error));
    // The normal cursor over the button is recorded. The wait cursor is then defined on the button
    // for a moment to get the image to expect, which must differ.
    pointerTo(display, button, 3, 3);
    ASSERT_TRUE(runUntil([&] { return inputIs(button, 3, 3, 0); }));
    auto normal = shownCursor(display);
    XDefineCursor(display, XtWindow(button), KivView::getWaitCursor());
    auto watch = shownCursor(display);
    XUndefineCursor(display, XtWindow(button));
    ASSERT_NE(watch, normal);

    KivView::setWaitCursor(1);
    EXPECT_EQ(shownCursor(display), watch);
    // The shell's own cursor is removed while it is closed, so the watch seen after reopening must
    // come from the wait state applied to a window opened during it.
    window->close();
    XUndefineCursor(display, XtWindow(window->getPopupShell()));
    window->open();
    processPending();
    EXPECT_EQ(shownCursor(display), watch);
    KivView::setWaitCursor(0);
    EXPECT_EQ(shownCursor(display), normal);
}

// A drag from another process whose pointer is over a file box when the box
// is answered: the box goes while the drag goes on over it. The drag runs in
// a child with a connection of its own, since a drag started in this process
// runs its own event loop, from which the box could not return.
class BoxUnderADrag : public WinBaseFixture {
protected:
    // Sent raw through the pipe; the forked child has the same layout as the parent.
    struct Message {
        char kind;  // 'r' ready, 'd' dragging, 'e' entered window, 'f' finished
        unsigned long window;
    };

    void SetUp() override
    {
        WinBaseFixture::SetUp();
        // This side receives drags with the dynamic protocol; the child starts its drags with the
        // same.
        XtVaSetValues(XmGetXmDisplay(display), XmNdragReceiverProtocolStyle, XmDRAG_DYNAMIC, nullptr);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        child = fork();
        ASSERT_GE(child, 0);
        // runSource never returns; it ends the child with _exit.
        if (child == 0) {
            close(fds[0]);
            runSource(fds[1]);
        }
        close(fds[1]);
        fromChild = fds[0];
        // Non-blocking, so heard returns at once when nothing new has come.
        fcntl(fromChild, F_SETFL, O_NONBLOCK);
        ASSERT_TRUE(runUntil([&] { return heard('r'); }));
    }
    void TearDown() override
    {
        int status = 0;
        if (child > 0 && waitpid(child, &status, WNOHANG) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        close(fromChild);
    }

    // The child: a drag source at (1100, 850) of the screen, away from the
    // box, on Button2.
    static void runSource(int out)
    {
        // alarm ends the child if it hangs for 30 seconds. The callbacks below are captureless and
        // called by Xt as plain functions, so the pipe and the finished flag are kept in statics.
        alarm(30);
        static int pipeOut;
        static bool finished;
        pipeOut = out;
        // Its messages to the box's window may come after the window went.
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
        XtAppContext context = XtCreateApplicationContext();
        int argc = 1;
        char name[] = "dragsource";
        char *argv[] = {name, nullptr};
        // A connection and application context of the child's own; with no display it exits with
        // 2.
        Display *d = XtOpenDisplay(context, nullptr, name, "QuorvelTest", nullptr, 0, &argc, argv);
        if (!d)
            _exit(2);
        XtVaSetValues(XmGetXmDisplay(d), XmNdragInitiatorProtocolStyle, XmDRAG_DYNAMIC, nullptr);
        Widget shell = XtVaAppCreateShell("source", "QuorvelTest", applicationShellWidgetClass, d, XmNx,
                                          1100, XmNy, 850, nullptr);
        // The shell is asked for at (1100, 850) and the area is 100 x 100, so (1120, 870) and
        // (1130, 880) fall inside it.
        Widget area = XtVaCreateManagedWidget("source", xmDrawingAreaWidgetClass, shell, XmNwidth, 100,
                                              XmNheight, 100, nullptr);
        struct Source {
            static void tell(char kind, unsigned long window = 0)
            {
                Message m = {kind, window};
                if (write(pipeOut, &m, sizeof m) != (ssize_t)sizeof m)
                    _exit(3);
            }
            // Refuses any conversion, so a drop delivers no data.
            static Boolean refuse(Widget, Atom *, Atom *, Atom *, XtPointer *, unsigned long *, int *,
                                  unsigned long *, XtPointer, XtRequestId *)
            {
                return False;
            }
            static void press(Widget w, XtPointer, XEvent *event, Boolean *)
            {
                Atom text = XInternAtom(XtDisplay(w), "COMPOUND_TEXT", False);
                Arg args[4];
                Cardinal n = 0;
                XtSetArg(args[n], XmNexportTargets, &text); n++;
                XtSetArg(args[n], XmNnumExportTargets, 1); n++;
                XtSetArg(args[n], XmNconvertProc, refuse); n++;
                XtSetArg(args[n], XmNdragOperations, XmDROP_COPY); n++;
                // A press starts a copy drag offering COMPOUND_TEXT. Entering a top-level window
                // reports 'e' with that window, the drop's end sets finished, and 'd' says the
                // drag began.
                Widget dc = XmDragStart(w, event, args, n);
                if (!dc)
                    return;
                XtAddCallback(dc, XmNtopLevelEnterCallback, [](Widget, XtPointer, XtPointer call) {
                    tell('e', ((XmTopLevelEnterCallbackStruct *)call)->window);
                }, nullptr);
                XtAddCallback(dc, XmNdropFinishCallback, [](Widget, XtPointer, XtPointer) { finished = true; },
                              nullptr);
                tell('d');
            }
        };
        XtAddEventHandler(area, ButtonPressMask, False, Source::press, nullptr);
        XtRealizeWidget(shell);
        XSync(d, False);
        Source::tell('r');
        // Events run until the drop ends. 'f' is then sent, and _exit skips the exit handlers
        // inherited from the test process.
        while (!finished)
            XtAppProcessEvent(context, XtIMAll);
        Source::tell('f');
        _exit(0);
    }

    // Reads what the child said so far; whether it said kind (about window).
    bool heard(char kind, unsigned long window = 0)
    {
        Message m;
        // Reads whole messages until the pipe is empty, keeping everything said so far; a window
        // of 0 matches any window.
        while (read(fromChild, &m, sizeof m) == (ssize_t)sizeof m)
            said.push_back(m);
        for (const Message &s : said)
            if (s.kind == kind && (!window || s.window == window))
                return true;
        return false;
    }
    // Where XTest puts the pointer on the screen, waiting until it is there.
    Step pointerAt(int x, int y)
    {
        // The first function moves the pointer; the second checks that the server reports it at
        // (x, y) on the root window.
        return {[=] {
                    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
                    XFlush(display);
                },
                [=] {
                    Window root, child;
                    int rx, ry, wx, wy;
                    unsigned int mask;
                    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy,
                                  &mask);
                    return rx == x && ry == y;
                }};
    }
    Widget box()
    {
        // The first shell named FileBoxShell and its FileBox child, or null when no box is up.
        auto shells = boxShells("FileBoxShell");
        return shells.empty() ? nullptr : XtNameToWidget(shells[0], "FileBox");
    }
    static void openBox(XtPointer self, XtIntervalId *)
    {
        auto *t = static_cast<BoxUnderADrag *>(self);
        char path[4096] = "/tmp/chosen.i";
        // Run from a timer, so the box opens inside the event loop the test drives. FileBox
        // returns only once answered, and whether 'f' had already come is recorded.
        t->result = KivView::FileBox("Open", path, sizeof path);
        t->finishedWhenBoxReturned = t->heard('f');
        t->boxReturned = true;
    }

    pid_t child = -1;
    int fromChild = -1;
    std::vector<Message> said;
    bool boxReturned = false, finishedWhenBoxReturned = true;
    int result = -1;
};

TEST_F(BoxUnderADrag, AFileBoxAnsweredWhileADragIsOverItGoesAndTheDragEnds)
{
    Display *d = display;
    Window boxWindow = 0;
    XmPushButtonCallbackStruct cancel = {};
    cancel.reason = XmCR_ACTIVATE;
    // A timeout of 0 opens the box on the first pass of the event loop.
    XtAppAddTimeOut(app, 0, openBox, this);
    EXPECT_TRUE(playGesture({
        {[] {}, [&] {
             // The first step waits for the box to be viewable.
             XWindowAttributes wa;
             Widget b = box();
             return b && XtIsRealized(b) && XGetWindowAttributes(d, XtWindow(b), &wa) &&
                    wa.map_state == IsViewable;
         }},
        pointerAt(1120, 870),
        {[=] { pointerButton(d, 2, true); }, [&] { return heard('d'); }},
        pointerAt(1130, 880),
        // Steps run even after a late one, so each finds the box again.
        {[&] {
             // The enter report names the box's shell window, so boxWindow is taken from the
             // FileBox's parent; the pointer then goes to the box's text field.
             if (Widget b = box()) {
                 boxWindow = XtWindow(XtParent(b));
                 pointerTo(d, XmFileSelectionBoxGetChild(b, XmDIALOG_TEXT), 10, 5);
             }
         },
         [&] { return heard('e', boxWindow); }},
        {[&] {
             // Cancel's activate callbacks are called directly, so no click is needed while
             // Button2 is held.
             if (Widget b = box())
                 XtCallCallbacks(XmFileSelectionBoxGetChild(b, XmDIALOG_CANCEL_BUTTON),
                                 XmNactivateCallback, &cancel);
         },
         [&] { return boxReturned; }},
        pointerAt(1150, 900),
        {[=] { pointerButton(d, 2, false); }, [&] { return heard('f'); }},
    }));
    // Cancel makes FileBox return 0.
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(finishedWhenBoxReturned);  // the box went during the drag
    processPending();
    EXPECT_TRUE(boxShells("FileBoxShell").empty());
}

}  // namespace
