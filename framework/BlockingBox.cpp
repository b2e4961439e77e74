#include "framework/BlockingBox.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <X11/Shell.h>
#include <Xm/DialogS.h>
#include <Xm/FileSB.h>
#include <Xm/MessageB.h>

#include "framework/WidgetRef.h"

namespace {

struct MsgBoxLabels {
    XmString yes;
    XmString no;
};

XtResource msgBoxResources[] = {
    {(char *)"yesLabelString", (char *)"YesLabelString", (char *)XmRXmString, sizeof(XmString),
     XtOffsetOf(MsgBoxLabels, yes), (char *)XmRString, (XtPointer) "Yes"},
    {(char *)"noLabelString", (char *)"noLabelString", (char *)XmRXmString, sizeof(XmString),
     XtOffsetOf(MsgBoxLabels, no), (char *)XmRString, (XtPointer) "No"},
};

// The answer of one box; the first answer counts (a file box in a dialog
// shell pops down right after its OK).
struct BoxAnswer {
    char answered;
    int result;
};

void answer(XtPointer state, int result)
{
    BoxAnswer *a = static_cast<BoxAnswer *>(state);
    if (!a->answered) {
        a->answered = 1;
        a->result = result;
    }
}

void okCB(Widget, XtPointer state, XtPointer)
{
    answer(state, 1);
}

void cancelCB(Widget, XtPointer state, XtPointer)
{
    answer(state, 0);
}

void popdownCB(Widget, XtPointer state, XtPointer)
{
    answer(state, 0);
}

void answerCallbacks(Widget shell, Widget box, BoxAnswer *a, bool add)
{
    auto change = add ? XtAddCallback : XtRemoveCallback;
    change(box, XmNokCallback, okCB, a);
    change(box, XmNcancelCallback, cancelCB, a);
    change(shell, XmNpopdownCallback, popdownCB, a);
}

// The boxes waiting for their answers, and the widgets to destroy when the
// last of them has it (null once Xt destroyed one with an ancestor).
unsigned waitingBoxes = 0;
std::vector<std::unique_ptr<WidgetRef>> &dying()
{
    // Lives as long as the process: a box may be up when it ends.
    static auto *widgets = new std::vector<std::unique_ptr<WidgetRef>>;
    return *widgets;
}

// The box's own loop. It returns after timers and input handlers too, so an
// answer given by either is seen at once.
void waitForAnswer(Widget shell, BoxAnswer *a)
{
    XtAppContext context = XtWidgetToApplicationContext(shell);
    waitingBoxes++;
    while (!a->answered)
        XtAppProcessEvent(context, XtIMAll);
    if (--waitingBoxes > 0)
        return;
    std::vector<std::unique_ptr<WidgetRef>> due;
    due.swap(dying());
    for (const auto &w : due)
        if (Widget held = *w)
            XtDestroyWidget(held);
}

// Dismantles a box; its callbacks go first, since the shell may outlive the
// answer record when its destruction is deferred.
void destroyBox(Widget shell, Widget box, BoxAnswer *a)
{
    answerCallbacks(shell, box, a, false);
    Display *d = XtDisplay(shell);
    XtDestroyWidget(shell);
    XFlush(d);
}

// Lays the box out unmapped to learn its size, then places the shell in the
// middle of the screen before it is shown.
void popupCentred(Widget shell, Widget box)
{
    XtSetMappedWhenManaged(shell, False);
    XtPopup(shell, XtGrabNone);
    Dimension width = 0, height = 0;
    XtVaGetValues(box, XmNwidth, &width, XmNheight, &height, nullptr);
    XtUnrealizeWidget(shell);
    Screen *screen = XtScreen(shell);
    XtVaSetValues(shell, XmNx, (Position)(WidthOfScreen(screen) / 2 - width / 2), XmNy,
                  (Position)(HeightOfScreen(screen) / 2 - height / 2), nullptr);
    XtSetMappedWhenManaged(shell, True);
    XtRealizeWidget(shell);
    XtPopup(shell, XtGrabNone);
    XtMapWidget(shell);
}

}  // namespace

int BlockingBox::message(Widget parent, const char *title, const char *text, unsigned char dialogStyle,
                         unsigned char dialogType, Buttons buttons)
{
    XmString xmTitle = XmStringCreateLtoR((char *)title, (char *)XmFONTLIST_DEFAULT_TAG);
    XmString xmText = XmStringCreateLtoR((char *)text, (char *)XmFONTLIST_DEFAULT_TAG);
    BoxAnswer a = {0, 0};

    Widget boxShell = XtVaCreatePopupShell("MessageBoxShell", topLevelShellWidgetClass, parent,
                                           XmNdeleteResponse, XmUNMAP, nullptr);
    Widget box = XmCreateMessageBox(boxShell, (char *)"MessageBox", nullptr, 0);
    answerCallbacks(boxShell, box, &a, true);

    XtUnmanageChild(XmMessageBoxGetChild(box, XmDIALOG_HELP_BUTTON));
    if (buttons == OK)
        XtUnmanageChild(XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
    if (buttons == YES_NO) {
        MsgBoxLabels labels = {nullptr, nullptr};
        XtGetSubresources(box, &labels, nullptr, nullptr, msgBoxResources, XtNumber(msgBoxResources),
                          nullptr, 0);
        XtVaSetValues(box, XmNokLabelString, labels.yes, XmNcancelLabelString, labels.no, nullptr);
        // The box keeps copies; the converted strings are ours.
        XmStringFree(labels.yes);
        XmStringFree(labels.no);
    }
    XtVaSetValues(box, XmNdialogTitle, xmTitle, XmNmessageString, xmText, XmNdialogStyle,
                  dialogStyle, XmNdialogType, dialogType, nullptr);
    XtManageChild(box);
    popupCentred(boxShell, box);

    waitForAnswer(boxShell, &a);

    destroyBox(boxShell, box, &a);
    XmStringFree(xmTitle);
    XmStringFree(xmText);
    return a.result;
}

int BlockingBox::file(Widget parent, const char *title, char *path, size_t pathSize, unsigned char dialogStyle)
{
    BoxAnswer a = {0, 0};
    Arg args[1];
    XtSetArg(args[0], XmNdeleteResponse, XmUNMAP);
    Widget boxShell = XmCreateDialogShell(parent, (char *)"FileBoxShell", args, 1);
    XtSetArg(args[0], XmNdialogType, XmDIALOG_FILE_SELECTION);
    Widget box = XmCreateFileSelectionBox(boxShell, (char *)"FileBox", args, 1);
    answerCallbacks(boxShell, box, &a, true);

    XmString xmTitle = XmStringCreateLocalized((char *)title);
    XtVaSetValues(box, XmNdialogTitle, xmTitle, XmNdialogStyle, dialogStyle, nullptr);
    XmStringFree(xmTitle);
    if (pathSize && path[0]) {
        XmString preset = XmStringCreateLocalized(path);
        XtVaSetValues(box, XmNtextString, preset, nullptr);
        XmStringFree(preset);
    }
    XtManageChild(box);
    XtPopup(boxShell, XtGrabNone);

    waitForAnswer(boxShell, &a);

    XmString selection = nullptr;
    XtVaGetValues(box, XmNtextString, &selection, nullptr);
    char *text = selection ? (char *)XmStringUnparse(selection, nullptr, XmCHARSET_TEXT,
                                                     XmCHARSET_TEXT, nullptr, 0, XmOUTPUT_ALL)
                           : nullptr;
    const char *typed = text ? text : "";
    size_t length = strlen(typed);
    if (length < pathSize) {
        memcpy(path, typed, length + 1);
    } else {
        // A cut path names another file: refuse it.
        fprintf(stderr, "Error: file name of %zu characters refused (at most %zu).\n", length,
                pathSize ? pathSize - 1 : 0);
        a.result = 0;
    }
    XtFree(text);
    if (selection)
        XmStringFree(selection);

    destroyBox(boxShell, box, &a);
    return a.result;
}

unsigned BlockingBox::boxesWaiting()
{
    return waitingBoxes;
}

void BlockingBox::destroyAfterBoxes(Widget w)
{
    if (!waitingBoxes) {
        XtDestroyWidget(w);
        return;
    }
    dying().push_back(std::make_unique<WidgetRef>());
    *dying().back() = w;
}
