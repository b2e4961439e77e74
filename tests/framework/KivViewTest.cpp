/*
 * Tests KivView against a live X display: a second init, the wait cursor, message and file boxes,
 * stored window sizes, opening and closing, the quick help line, help identifiers and the font
 * sets of a locale. A box runs its own loop until it is answered, so each box test first queues an
 * action with later(). That action runs while the box waits, records what the box shows and then
 * answers it through a button or the window manager's close. The call that opened the box then
 * returns, and the test checks its result and what was recorded. KivView keeps its state in
 * statics (context, top level, open views, main view, quick help switch, help hook), so a test
 * that changes one of them sets it back.
 */
#include "tests/support/WinBaseFixture.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include <X11/Shell.h>
#include <X11/Xlibint.h>  // which connection made a cursor
#include <Xm/DialogS.h>
#include <Xm/FileSB.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/MessageB.h>
#include <Xm/PushB.h>
#include <Xm/Text.h>

#include "tests/support/Capture.h"
#include "tests/support/RenderFont.h"
#include "tests/support/ScopedLocale.h"
#include "framework/DefaultFontSet.h"
#include "framework/KivView.h"
#include "framework/core/LocaleText.h"
#include "framework/core/Model.h"

namespace {

// Reads the widget's current width resource; callers first run processPending so that geometry
// requests have been answered.
Dimension widthOf(Widget w)
{
    Dimension width = 0;
    XtVaGetValues(w, XmNwidth, &width, nullptr);
    return width;
}

// Runs the button's activate callbacks directly, as a click would, with a zeroed call struct whose
// reason is XmCR_ACTIVATE. No pointer or mapped window is needed.
void activate(Widget button)
{
    XmPushButtonCallbackStruct call = {};
    call.reason = XmCR_ACTIVATE;
    XtCallCallbacks(button, XmNactivateCallback, &call);
}

// How a box is left: through its OK button, through its Cancel button, or through the window
// manager's close.
enum Answer { Ok, Cancel, Close };

class KivViewTest : public WinBaseFixture {
protected:
    // Close presses no button: it sends the shell a delete message, so that the box's own handling
    // of the window manager's close is what gets tested.
    static void answerBox(Answer answer, Widget shell, Widget ok, Widget cancel)
    {
        if (answer == Ok)
            activate(ok);
        else if (answer == Cancel)
            activate(cancel);
        else
            sendDelete(shell);
    }
};

TEST_F(KivViewTest, ASecondInitSharesTheContextAndKeepsTheUsersResources)
{
    // Recorded before the second init, so that the test can show init reuses them rather than
    // making new ones.
    XtAppContext context = KivView::getContext();
    Widget first = KivView::getTopLevel();
    Cursor cursor = KivView::getWaitCursor();
    // The -xrm option puts a user value for Probe.value on the command line; the fallback string
    // passed to init sets both value and other.
    char a0[] = "test", a1[] = "-xrm", a2[] = "*Probe.value: user";
    char *argv[] = {a0, a1, a2, nullptr};
    int argc = 3;
    // A second init still opens its own display connection and top level shell, closed again at
    // the end.
    Widget top = KivView::init("TarnuTest", argc, argv,
                               "*Probe.value: builtin\n*Probe.other:\tbuiltin\n");
    EXPECT_EQ(KivView::getContext(), context);
    EXPECT_EQ(KivView::getTopLevel(), first);
    EXPECT_EQ(KivView::getWaitCursor(), cursor);
    EXPECT_EQ(argc, 1);  // the toolkit's options are taken out
    ASSERT_NE(top, nullptr);
    Display *test = XtDisplay(top);
    // The new top level sits on a connection of its own, not on the fixture's display.
    EXPECT_NE(test, display);
    // The shell takes its name from argv[0], not from the class name passed to init.
    EXPECT_EQ(std::string(XtName(top)), "test");

    // Both lookups go to the resource database of the new connection, with the instance name built
    // from argv[0] and the class from the application class.
    XrmDatabase db = XrmGetDatabase(test);
    auto lookup = [&](const char *name) {
        char *type = nullptr;
        XrmValue v = {0, nullptr};
        std::string n = std::string("test.Probe.") + name;
        if (!XrmGetResource(db, n.c_str(), "TarnuTest.Probe.Value", &type, &v))
            return std::string("<none>");
        return std::string(v.addr);
    };
    // The user's -xrm value wins over the fallback; "other" is set only by the fallback, so that
    // value shows through.
    EXPECT_EQ(lookup("value"), "user");
    EXPECT_EQ(lookup("other"), "builtin");

    // The widgets belong to the test connection, so they are destroyed before it is closed.
    XtDestroyWidget(top);
    XtCloseDisplay(test);
}

// Counts the X errors that arrive while countError is installed; returning 0 lets the program go
// on after each one.
int xErrors = 0;
int countError(Display *, XErrorEvent *)
{
    xErrors++;
    return 0;
}

// While the program waits, a window shows the watch of its own display,
// also on a connection opened after the one of an earlier watch closed (the
// server frees a closed connection's cursors).
TEST_F(KivViewTest, TheWaitCursorShowsOnTheWindowsOfEveryDisplay)
{
    // Each round opens and closes a connection of its own, so round 1 runs on a connection opened
    // after round 0's closed.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        char a0[] = "test";
        char *argv[] = {a0, nullptr};
        int argc = 1;
        Widget top = KivView::init("TarnuTest", argc, argv, nullptr);
        ASSERT_NE(top, nullptr);
        Display *test = XtDisplay(top);
        // The window is made with its own shell, then given a shell on the test display, so that
        // it shows on the second connection; the original shell is put back before it closes.
        TestWindow there(nullptr, "there");
        Widget own = there.getPopupShell();
        Widget shell = XtVaCreatePopupShell("there", topLevelShellWidgetClass, top, nullptr);
        XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, XmNwidth, 20, XmNheight, 20, nullptr);
        there.setShell(shell);
        there.open();
        // Flushes the earlier requests, so that only errors from the wait cursor calls reach the
        // counter.
        XSync(test, False);
        xErrors = 0;
        XErrorHandler previous = XSetErrorHandler(countError);
        // Turns the wait state on and then off, with a sync after each, so that any error the
        // server sends about the cursor comes back while countError is still installed.
        for (char on : {1, 0}) {
            KivView::setWaitCursor(on);
            XSync(test, False);
        }
        XSetErrorHandler(previous);
        EXPECT_EQ(xErrors, 0);
        // Made by that connection: it goes with it.
        Cursor watch = KivView::getWaitCursor(test);
        // A connection makes resource ids only inside its own range: clearing the bits of
        // resource_mask leaves its resource_base. The watch therefore came from the test
        // connection, not from the fixture's or an earlier one.
        EXPECT_EQ(watch & ~test->resource_mask, test->resource_base);
        there.close();
        there.setShell(own);
        XtDestroyWidget(top);
        XtCloseDisplay(test);
    }
}

// EXPECT_EXIT runs the lambda in a child process, so unsetting DISPLAY affects no other test.
TEST_F(KivViewTest, NoDisplayEndsTheProgram)
{
    auto withoutDisplay = [] {
        unsetenv("DISPLAY");
        char a0[] = "quorvel";
        char *argv[] = {a0, nullptr};
        int argc = 1;
        KivView::init("Tarnu", argc, argv, nullptr);
    };
    // The program must end with exit code 1 and write exactly this one line to stderr.
    EXPECT_EXIT(withoutDisplay(), ::testing::ExitedWithCode(1), "^Error: Can't open display\\.\n$");
}

// What inspect reads from a message box, for the test to compare after the box has gone.
struct BoxSeen {
    bool ok = false, cancel = false, help = true;
    std::string okLabel, cancelLabel, message, title;
    unsigned char type = 0;
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
};

// Finds the "MessageBox" child of the shell and reads which of its buttons are managed, the OK and
// Cancel labels, the message, the shell's title ("<null>" when it has none), the dialog type, the
// shell's position and the box's size.
BoxSeen inspect(Widget boxShell)
{
    Widget box = XtNameToWidget(boxShell, "MessageBox");
    BoxSeen s;
    s.ok = XtIsManaged(XmMessageBoxGetChild(box, XmDIALOG_OK_BUTTON));
    s.cancel = XtIsManaged(XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
    s.help = XtIsManaged(XmMessageBoxGetChild(box, XmDIALOG_HELP_BUTTON));
    s.okLabel = WinBaseFixture::stringResource(XmMessageBoxGetChild(box, XmDIALOG_OK_BUTTON), XmNlabelString);
    s.cancelLabel =
        WinBaseFixture::stringResource(XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON), XmNlabelString);
    s.message = WinBaseFixture::stringResource(box, XmNmessageString);
    char *title = nullptr;
    XtVaGetValues(boxShell, XmNtitle, &title, nullptr);
    s.title = title ? title : "<null>";
    XtVaGetValues(box, XmNdialogType, &s.type, nullptr);
    XtVaGetValues(boxShell, XmNx, &s.x, XmNy, &s.y, nullptr);
    XtVaGetValues(box, XmNwidth, &s.width, XmNheight, &s.height, nullptr);
    return s;
}

// Only Ok gives 1; Cancel and the window manager's close give 0. MsgBoxOk shows an information box
// with Cancel hidden, whose label still reads "Cancel"; the other two styles show question boxes.
TEST_F(KivViewTest, MessageBoxesAnswerForEachStyle)
{
    struct Case {
        KivView::MsgBoxStyle style;
        Answer answer;
        int result;
        bool cancelShown;
        const char *okLabel, *cancelLabel;
        unsigned char type;
    } cases[] = {
        {KivView::MsgBoxOk, Ok, 1, false, "Ok", "Cancel", XmDIALOG_INFORMATION},
        {KivView::MsgBoxOk, Close, 0, false, "Ok", "Cancel", XmDIALOG_INFORMATION},
        {KivView::MsgBoxOkCancel, Ok, 1, true, "Ok", "Cancel", XmDIALOG_QUESTION},
        {KivView::MsgBoxOkCancel, Cancel, 0, true, "Ok", "Cancel", XmDIALOG_QUESTION},
        {KivView::MsgBoxYesNo, Ok, 1, true, "Yes", "No", XmDIALOG_QUESTION},
        {KivView::MsgBoxYesNo, Cancel, 0, true, "Yes", "No", XmDIALOG_QUESTION},
        {KivView::MsgBoxYesNo, Close, 0, true, "Yes", "No", XmDIALOG_QUESTION},
    };
    Screen *screen = DefaultScreenOfDisplay(display);
    for (auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + "/" + std::to_string(c.answer));
        BoxSeen seen;
        bool found = false;
        // Runs once the box's loop is waiting. Exactly one box shell must exist, or the ASSERT
        // ends the action before it answers.
        later([&] {
            auto shells = boxShells("MessageBoxShell");
            ASSERT_EQ(shells.size(), 1u);
            found = true;
            seen = inspect(shells[0]);
            Widget box = XtNameToWidget(shells[0], "MessageBox");
            answerBox(c.answer, shells[0], XmMessageBoxGetChild(box, XmDIALOG_OK_BUTTON),
                      XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
        });
        // Blocks in the box's own loop until the queued action answers it.
        int result = KivView::MsgBox("Title", "two\nlines", c.style);
        ASSERT_TRUE(found);
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(seen.ok);
        EXPECT_FALSE(seen.help);
        EXPECT_EQ(seen.cancel, c.cancelShown);
        EXPECT_EQ(seen.okLabel, c.okLabel);
        EXPECT_EQ(seen.cancelLabel, c.cancelLabel);
        EXPECT_EQ(seen.message, "two\nlines");
        EXPECT_EQ(seen.title, "Title");
        EXPECT_EQ(seen.type, c.type);
        // The box is centred on the screen with integer halves: on a screen 1280 wide, a box 301
        // wide gives 640 - 150 = 490.
        EXPECT_EQ(seen.x, WidthOfScreen(screen) / 2 - seen.width / 2);
        EXPECT_EQ(seen.y, HeightOfScreen(screen) / 2 - seen.height / 2);
        // Lets the box's destruction finish, so that no "MessageBoxShell" is left for the next
        // case.
        processPending();
        EXPECT_TRUE(boxShells("MessageBoxShell").empty());
    }
}

TEST_F(KivViewTest, YesAndNoLabelsComeFromTheResources)
{
    XrmDatabase db = XrmGetDatabase(display);
    // A resource for the No label only; the Yes label has no resource here and keeps its default.
    XrmPutLineResource(&db, "*MessageBox.noLabelString: Nein");
    std::string yes, no;
    later([&] {
        Widget box = XtNameToWidget(boxShells("MessageBoxShell").at(0), "MessageBox");
        yes = stringResource(XmMessageBoxGetChild(box, XmDIALOG_OK_BUTTON), XmNlabelString);
        no = stringResource(XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON), XmNlabelString);
        activate(XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
    });
    EXPECT_EQ(KivView::MsgBox("t", "m", KivView::MsgBoxYesNo), 0);
    // Set back to the default only after the box has closed, so that later tests see "No".
    XrmPutLineResource(&db, "*MessageBox.noLabelString: No");
    EXPECT_EQ(yes, "Yes");
    EXPECT_EQ(no, "Nein");
}

// The outer box's queued action opens the inner box while the outer one waits. The inner box's own
// queued action answers it with OK while both boxes exist. Only after the inner MsgBox returns is
// the outer box answered with Cancel.
TEST_F(KivViewTest, ABoxOpenedInsideAnotherBoxsLoopEndsFirst)
{
    std::vector<std::string> order;
    int inner = -1;
    later([&] {
        later([&] {
            auto shells = boxShells("MessageBoxShell");
            order.push_back("answer inner of " + std::to_string(shells.size()));
            activate(XmMessageBoxGetChild(XtNameToWidget(shells.back(), "MessageBox"),
                                          XmDIALOG_OK_BUTTON));
        });
        inner = KivView::MsgBox("inner", "inner", KivView::MsgBoxYesNo);
        order.push_back("inner returned");
        auto shells = boxShells("MessageBoxShell");
        order.push_back("answer outer of " + std::to_string(shells.size()));
        // The outer box is the first shell found, and the only one left once the inner box has
        // gone.
        activate(XmMessageBoxGetChild(XtNameToWidget(shells.front(), "MessageBox"),
                                      XmDIALOG_CANCEL_BUTTON));
    });
    int outer = KivView::MsgBox("outer", "outer", KivView::MsgBoxOkCancel);
    order.push_back("outer returned");
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 0);
    EXPECT_EQ(order, (std::vector<std::string>{"answer inner of 2", "inner returned",
                                               "answer outer of 1", "outer returned"}));
}

// The buffer takes the text of the box's field even on Cancel or close, though those return 0. A
// name must leave room for the terminating NUL: with a size of 16, a name of 15 characters fits,
// while one of 16 is refused. A refused name leaves the preset in the buffer and writes an error
// to stderr.
TEST_F(KivViewTest, FileBoxHandsBackWhatTheUserTypedWhenItFits)
{
    struct Case {
        const char *what;
        const char *preset;
        const char *typed;  // null: leave the text as it is
        Answer answer;
        size_t size;
        int result;
        const char *buffer;
        const char *err;
    } cases[] = {
        {"preset kept", "/tmp/preset.i", nullptr, Ok, 4096, 1, "/tmp/preset.i", ""},
        {"typed, then Cancel", "/tmp/preset.i", "/tmp/other.i", Cancel, 4096, 0, "/tmp/other.i", ""},
        {"closed", "/tmp/preset.i", "/tmp/closed.i", Close, 4096, 0, "/tmp/closed.i", ""},
        {"just fits", "short", "/tmp/fifteen.ab", Ok, 16, 1, "/tmp/fifteen.ab", ""},
        {"too long", "short", "/tmp/sixteen.abc", Ok, 16, 0, "short",
         "Error: file name of 16 characters refused (at most 15).\n"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Every byte after the preset is '#', so a copy that left out the terminator would show up
        // in the buffer.
        std::vector<char> buffer(c.size, '#');
        strcpy(buffer.data(), c.preset);
        std::string shown, title;
        later([&] {
            auto shells = boxShells("FileBoxShell");
            ASSERT_EQ(shells.size(), 1u);
            char *name = nullptr;
            XtVaGetValues(shells[0], XmNtitle, &name, nullptr);
            title = name ? name : "<null>";
            Widget box = XtNameToWidget(shells[0], "FileBox");
            Widget field = XmFileSelectionBoxGetChild(box, XmDIALOG_TEXT);
            char *t = XmTextGetString(field);
            shown = t;
            XtFree(t);
            if (c.typed)
                XmTextSetString(field, (char *)c.typed);
            answerBox(c.answer, shells[0], XmFileSelectionBoxGetChild(box, XmDIALOG_OK_BUTTON),
                      XmFileSelectionBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
        });
        int result = -1;
        // Captures what FileBox writes to stderr while it runs, for the error case.
        Captured out = capture([&] { result = KivView::FileBox("Save", buffer.data(), c.size); });
        EXPECT_EQ(title, "Save");
        EXPECT_EQ(shown, c.preset);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(std::string(buffer.data()), c.buffer);
        EXPECT_EQ(out.err, c.err);
        processPending();
        EXPECT_TRUE(boxShells("FileBoxShell").empty());
    }
}

// With an empty buffer nothing is preset, so the field shows the box's own selection, the current
// directory followed by "/". Even on Cancel the buffer receives that text.
TEST_F(KivViewTest, AnEmptyBufferShowsTheBoxsOwnSelection)
{
    char buffer[4096] = "";
    std::string shown;
    later([&] {
        Widget box = XtNameToWidget(boxShells("FileBoxShell").at(0), "FileBox");
        char *t = XmTextGetString(XmFileSelectionBoxGetChild(box, XmDIALOG_TEXT));
        shown = t;
        XtFree(t);
        activate(XmFileSelectionBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
    });
    EXPECT_EQ(KivView::FileBox("Open", buffer, sizeof buffer), 0);
    char *cwd = getcwd(nullptr, 0);
    EXPECT_EQ(shown, std::string(cwd) + "/");
    EXPECT_EQ(std::string(buffer), shown);
    free(cwd);
}

// A window made with keep set stores its size in the model when it closes and opens at that size
// again. Without keep nothing is stored, and it opens at 200 by 100.
TEST_F(KivViewTest, AWindowThatKeepsItsSizeReopensAtIt)
{
    for (char keep : {1, 0}) {
        SCOPED_TRACE(keep ? "keeps its size" : "resource size");
        Model model;
        TestWindow *w = new TestWindow(&model, "Sized", keep);
        w->open();
        processPending();
        // Resizes the shell as a user would, between the two openings.
        XtVaSetValues(w->getPopupShell(), XmNwidth, 321, XmNheight, 123, nullptr);
        processPending();
        ASSERT_EQ(widthOf(w->getPopupShell()), 321);
        delete w;  // closes it, storing its size
        // Storing the size does not mark the model as changed.
        EXPECT_EQ(model.getChangedFlag(), 0);

        w = new TestWindow(&model, "Sized", keep);
        w->open();
        processPending();
        Dimension height = 0;
        XtVaGetValues(w->getPopupShell(), XmNheight, &height, nullptr);
        EXPECT_EQ(widthOf(w->getPopupShell()), keep ? 321 : 200);
        EXPECT_EQ(height, keep ? 123 : 100);
        long stored = 0;
        // getVDLong reports whether a "width" value is stored for this window, which is so just
        // when it keeps its size.
        EXPECT_EQ(model.getVDLong(w, "width", stored), keep);
        delete w;
    }
}

// Closing unmanages the window's dialogs and removes it from the open views. Opening it again
// manages no dialog, and the window is counted once however often it is opened.
TEST_F(KivViewTest, ClosingPutsDialogsAwayAndReopeningShowsAnIconifiedWindow)
{
    TestWindow *w = new TestWindow(nullptr, "Dialogs");
    // A form dialog made on the window's form, so that it counts as one of the window's dialogs.
    Widget dialog = XmCreateFormDialog(w->form, (char *)"dialog", nullptr, 0);
    w->open();
    XtManageChild(dialog);
    processPending();
    EXPECT_EQ(KivView::getOpenViews().getSize(), 1u);
    w->close();
    processPending();
    EXPECT_FALSE(XtIsManaged(dialog));
    EXPECT_EQ(KivView::getOpenViews().getSize(), 0u);

    w->open();
    w->open();  // opening an open window keeps one entry
    processPending();
    EXPECT_FALSE(XtIsManaged(dialog));
    EXPECT_EQ(KivView::getOpenViews().getSize(), 1u);

    Widget shell = w->getPopupShell();
    XUnmapWindow(display, XtWindow(shell));  // as the window manager iconifies
    processPending();
    // Opening a window that is open but unmapped maps it again, so that it becomes viewable.
    w->open();
    processPending();
    XWindowAttributes wa;
    XGetWindowAttributes(display, XtWindow(shell), &wa);
    EXPECT_EQ(wa.map_state, IsViewable);
    delete w;
    EXPECT_EQ(KivView::getOpenViews().getSize(), 0u);
}

// A window opened while other work waits (a project's interfaces being drawn
// on their own display) is on the screen at once, not when the main loop
// next flushes the connection.
TEST_F(KivViewTest, AnOpenedWindowIsMappedWithoutWaitingForTheMainLoop)
{
    // Opening must both create the window on the server and map it, then flush the connection. A
    // second connection, which shares no state with the fixture's, checks the result.
    TestWindow *w = new TestWindow(nullptr, "AtOnce");
    w->open();
    Display *other = XOpenDisplay(DisplayString(display));
    ASSERT_NE(other, nullptr);
    // Static, so that the capture-free lambda below can reach it and still convert to an
    // XErrorHandler.
    static int errors;
    errors = 0;
    XErrorHandler previous = XSetErrorHandler([](Display *, XErrorEvent *) { return errors++, 0; });
    XWindowAttributes wa = {};
    // An id the server does not know gives a BadWindow error, counted by the handler after the
    // sync below.
    Status known = XGetWindowAttributes(other, XtWindow(w->getPopupShell()), &wa);
    XSync(other, False);
    XSetErrorHandler(previous);
    XCloseDisplay(other);
    EXPECT_EQ(errors, 0);  // the window is not even made on the server otherwise
    EXPECT_TRUE(known);
    EXPECT_EQ(wa.map_state, IsViewable);
    delete w;
}

// The window manager's delete message must reach the window through its current shell only. The
// default handling closes the window and deletes it.
TEST_F(KivViewTest, TheWindowManagersCloseReachesTheWindow)
{
    TestWindow::wmDeletes = 0;
    TestWindow *w = new TestWindow(nullptr, "Closable");
    // Turns nil once the window is deleted, so the test can see the deletion without touching a
    // freed pointer.
    Ref<KivView> ref(w);
    unsigned before = KivView::getViews().getSize();
    // A shell the window gave up no longer closes it.
    Widget old = w->getPopupShell();
    // Realized so that the old shell has a window on the server to which the delete message can
    // go.
    XtRealizeWidget(old);
    w->setShell(XtVaCreatePopupShell("Closable", topLevelShellWidgetClass, KivView::getTopLevel(), nullptr));
    // Sent to the shell the window gave up, so the window's handler must not count it.
    sendDelete(old);
    processPending();
    EXPECT_EQ(TestWindow::wmDeletes, 0);
    XtDestroyWidget(old);
    w->open();
    processPending();
    // Sent to the current shell: the handler counts it, then the window closes and deletes itself,
    // leaving one view fewer.
    sendDelete(w->getPopupShell());
    processPending();
    EXPECT_EQ(TestWindow::wmDeletes, 1);
    EXPECT_TRUE(ref.isNil());  // the default closes and deletes it
    EXPECT_EQ(KivView::getViews().getSize(), before - 1);
}

// Sets up a main window whose quick help line is a label at the bottom of its form, above which
// sit an "outer" form holding an "inner" button and a "plain" button. The outer form's text comes
// from a resource and the inner button's is set in code, while plain has none.
class QuickHelpTest : public KivViewTest {
protected:
    void SetUp() override
    {
        KivViewTest::SetUp();
        XrmDatabase db = XrmGetDatabase(display);
        // Put into the database before the widgets are made, so that the outer form finds its
        // quickHelpLabel resource.
        XrmPutLineResource(&db, "*QuickMain*outer.quickHelpLabel: Outer text");
        main = new TestWindow(nullptr, "QuickMain");
        // Made the main view before it opens, so that windows opened later use its quick help
        // line.
        KivView::setMainView(main);
        label = XtVaCreateManagedWidget("quickHelp", xmLabelWidgetClass, main->form,
                                        XmNbottomAttachment, XmATTACH_FORM, nullptr);
        main->setQuickHelpLabel(label);
        outer = XtVaCreateManagedWidget("outer", xmFormWidgetClass, main->form, XmNwidth, 100,
                                        XmNheight, 60, nullptr);
        inner = XtVaCreateManagedWidget("inner", xmPushButtonWidgetClass, outer, nullptr);
        plain = XtVaCreateManagedWidget("plain", xmPushButtonWidgetClass, main->form, XmNtopAttachment,
                                        XmATTACH_WIDGET, XmNtopWidget, outer, nullptr);
        for (Widget w : {outer, inner, plain})
            main->addQuickHelp(w);
        // Set after addQuickHelp, so that the text set in code is the one that shows for inner.
        main->setQuickHelp(inner, "Inner text");
        main->open();
        processPending();
    }
    void TearDown() override
    {
        delete main;
        // A test may turn quick help off, and the switch is shared by all views, so it is turned
        // back on here.
        KivView::enableQuickHelp(1);
    }

    // Builds an enter or leave event for the widget's window and dispatches it through Xt. The
    // window's crossing handlers then run without the pointer moving. The mode is NotifyNormal, so
    // no grab is involved.
    void cross(Widget w, int type, int detail)
    {
        XEvent e = {};
        e.xcrossing.type = type;
        e.xcrossing.display = display;
        e.xcrossing.window = XtWindow(w);
        e.xcrossing.detail = detail;
        e.xcrossing.mode = NotifyNormal;
        XtDispatchEvent(&e);
    }
    // The text now shown by the quick help label.
    std::string shown() { return stringResource(label, XmNlabelString); }

    TestWindow *main = nullptr;
    Widget label = nullptr, outer = nullptr, inner = nullptr, plain = nullptr;
};

TEST_F(QuickHelpTest, CrossingsShowTheTextOfTheWidgetEntered)
{
    struct Step {
        Widget widget;
        int type, detail;
        const char *shown;
    } steps[] = {
        {outer, EnterNotify, NotifyNonlinear, "Outer text"},
        // Into a child: the parent's text stays until the child is entered.
        {outer, LeaveNotify, NotifyInferior, "Outer text"},
        {inner, EnterNotify, NotifyAncestor, "Inner text"},
        // Out to the parent: a blank.
        {inner, LeaveNotify, NotifyAncestor, " "},
        {outer, EnterNotify, NotifyInferior, "Outer text"},
        {outer, LeaveNotify, NotifyNonlinear, "Outer text"},
        {plain, EnterNotify, NotifyNonlinear, " "},
        {inner, EnterNotify, NotifyNonlinear, "Inner text"},
        {inner, LeaveNotify, NotifyVirtual, " "},
    };
    // A blank line shows as a single space, not as an empty string.
    for (auto &s : steps) {
        Widget w = s.widget;
        SCOPED_TRACE(std::string(XtName(w)) + (s.type == EnterNotify ? " enter " : " leave ") +
                     std::to_string(s.detail));
        cross(w, s.type, s.detail);
        EXPECT_EQ(shown(), s.shown);
    }
    // A new text for the widget under the pointer shows at once.
    cross(inner, EnterNotify, NotifyAncestor);
    // Inner was entered just before, so its new text replaces the line at once, without another
    // crossing.
    main->setQuickHelp(inner, "Changed");
    EXPECT_EQ(shown(), "Changed");
}

// A window opened after the main view has no line of its own and shows its texts in the main
// window's line.
TEST_F(QuickHelpTest, LaterWindowsShareTheMainWindowsLine)
{
    TestWindow *other = new TestWindow(nullptr, "QuickOther");
    Widget button = XtVaCreateManagedWidget("button", xmPushButtonWidgetClass, other->form, nullptr);
    other->addQuickHelp(button);
    other->setQuickHelp(button, "Other text");
    other->open();
    processPending();
    // label() hands back the main window's label widget itself.
    EXPECT_EQ(other->label(), label);
    cross(button, EnterNotify, NotifyNonlinear);
    EXPECT_EQ(shown(), "Other text");
    delete other;
}

// With quick help off, a window opened later shows its line as an unmapped label 1 pixel high.
// Turning it on again restores the line without reopening the window.
TEST_F(QuickHelpTest, DisabledQuickHelpHidesTheLineOfWindowsOpenedLater)
{
    main->close();
    // Switched off while the window is closed, so that the change takes effect when it opens.
    KivView::enableQuickHelp(0);
    EXPECT_EQ(KivView::getEnableQuickHelp(), 0);
    main->open();
    processPending();
    Dimension height = 0;
    XtVaGetValues(label, XmNheight, &height, nullptr);
    XWindowAttributes wa;
    XGetWindowAttributes(display, XtWindow(label), &wa);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(wa.map_state, IsUnmapped);

    // Takes effect on a window that is already open, after pending events have run.
    KivView::enableQuickHelp(1);
    processPending();
    XtVaGetValues(label, XmNheight, &height, nullptr);
    XGetWindowAttributes(display, XtWindow(label), &wa);
    EXPECT_GT(height, 1);
    EXPECT_EQ(wa.map_state, IsViewable);
}

// Each call of the help hook, in order, with whether the wait state was on at that moment.
std::vector<std::string> helpCalls;

void recordHelp(unsigned int id)
{
    helpCalls.push_back(std::to_string(id) + (KivView::getWaitState() ? " waiting" : " not waiting"));
}

// A non-negative help identifier adds a help callback that calls the hook with that identifier
// under the wait cursor. With -1 no callback is added. getHelp also calls the hook under the wait
// cursor, and the wait state is off again once each call returns.
TEST_F(KivViewTest, HelpIdentifiersOpenTheHelpUnderTheWaitCursor)
{
    helpCalls.clear();
    KivView::setHelpHook(recordHelp);
    Widget shell = createShell("helpShell");
    Widget withHelp = XtVaCreateWidget("withHelp", xmPushButtonWidgetClass, shell, nullptr);
    Widget without = XtVaCreateWidget("without", xmPushButtonWidgetClass, shell, nullptr);
    TestWindow *w = new TestWindow(nullptr, "Helpful");
    w->addHelpId(withHelp, 5);
    w->addHelpId(without, -1);
    EXPECT_EQ(XtHasCallbacks(without, XmNhelpCallback), XtCallbackHasNone);
    // Runs the help callback directly, as pressing the help key over the widget would.
    XtCallCallbacks(withHelp, XmNhelpCallback, nullptr);
    KivView::getHelp(0);
    EXPECT_EQ(helpCalls, (std::vector<std::string>{"5 waiting", "0 waiting"}));
    EXPECT_EQ(KivView::getWaitState(), 0);
    delete w;
    XtDestroyWidget(shell);
    // Cleared so that later tests do not call recordHelp.
    KivView::setHelpHook(nullptr);
}

}  // namespace

// A font set of a UTF-8 locale lacks the scripts the server has no font of
// its family for; the toolkit's warning about that tells the user nothing.
// Its other warnings still show.
TEST_F(KivViewTest, AFontSetLackingCharsetsOfTheLocaleWarnsNothing)
{
    // A UTF-8 locale, in which font set conversion covers the charsets of the locale; the test
    // fails if the system lacks it.
    ScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.available());
    Widget shell = createShell();
    // Runs the toolkit's string to font set conversion on the shell and returns what it wrote to
    // stderr. The source size counts the terminating NUL.
    auto convert = [&](const char *name) {
        XFontSet set = nullptr;
        XrmValue from = {(unsigned)strlen(name) + 1, (XPointer)name}, to = {sizeof set, (XPointer)&set};
        return capture([&] { XtConvertAndStore(shell, XtRString, &from, XtRFontSet, &to); }).err;
    };
    // A family the server has gives no warning, even though it lacks charsets of the locale.
    EXPECT_EQ(convert("-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-*-*"), "");
    // An unknown family still produces a warning.
    EXPECT_NE(convert("-nosuch-font-medium-r-*-*-12-*-*-*-*-*-*-*"), "");
    XtDestroyWidget(shell);
}

// A family has fonts of few charsets: a font list of the locale made from
// it takes the other charsets from other families, so that Japanese,
// Korean and Chinese text draws; the family alone lacks them.
TEST_F(KivViewTest, FontSetsOfTheLocaleCoverEveryCharsetTheServerHas)
{
    // For each locale, the font list that withFontSets makes from a family must cover every
    // charset, while the family alone does not.
    Widget shell = createShell();
    for (const char *name : {"ja_JP.UTF-8", "ko_KR.UTF-8", "zh_CN.UTF-8", "C.UTF-8"}) {
        ScopedLocale locale(name);
        ASSERT_TRUE(locale.available() && XSupportsLocale()) << name;
        for (const char *font : {"-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso8859-1",
                                 "-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-iso8859-1"}) {
            // Drops the 11 characters of "*fontList: ", keeping just the font list value.
            std::string list = LocaleText::withFontSets((std::string("*fontList: ") + font).c_str()).substr(11);
            // XtVaTypedArg has the toolkit convert the string into a font list; the length passed
            // counts the terminating NUL.
            Widget label = XtVaCreateWidget("label", xmLabelWidgetClass, shell, XtVaTypedArg, XmNfontList, XtRString,
                                            list.c_str(), (int)list.size() + 1, nullptr);
            EXPECT_EQ(missingCharsetsOf(label), "") << name << " " << list;
            XtDestroyWidget(label);
            // The part before the first ';' is the family's own font, without the fallback fonts
            // added after it.
            std::string family = list.substr(0, list.find(';'));
            EXPECT_NE(DefaultFontSet::missingCharsets(XtDisplay(shell), family.c_str()), "") << name << " " << font;
        }
    }
    XtDestroyWidget(shell);
}
