#include "framework/KivView.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <X11/IntrinsicP.h>  // children and popups of a widget
#include <X11/Shell.h>
#include <X11/cursorfont.h>
#include <Xm/DialogS.h>
#include <Xm/FileSB.h>
#include <Xm/MessageB.h>
#include <Xm/Protocols.h>

const char *const KivView::builtInResources =
    "*MessageBox.okLabelString:\tOk\n"
    "*MessageBox.cancelLabelString:\tCancel\n"
    "*MessageBox.helpLabelString:\tHelp\n";

XtAppContext KivView::context = nullptr;
Widget KivView::firstTopLevel = nullptr;
Ref<KivView> KivView::mainView;
RefArray<KivView> KivView::allViews;
RefArray<KivView> KivView::allOpenViews;
char KivView::quickHelpEnabled = 1;
char KivView::waitState = 0;
Cursor KivView::waitCursor = 0;
KivView::HelpHook KivView::helpHook = nullptr;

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

XtResource quickHelpResources[] = {
    {(char *)"quickHelpLabel", (char *)"QuickHelpLabel", (char *)XmRXmString, sizeof(XmString), 0,
     (char *)XtRImmediate, nullptr},
};

// The answer of one message or file box; the first answer counts (a file
// box in a dialog shell pops down right after its OK).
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

void answerCallbacks(Widget shell, Widget box, BoxAnswer *a, bool add)
{
    auto change = add ? XtAddCallback : XtRemoveCallback;
    change(box, XmNokCallback, KivView::msgOkCB, a);
    change(box, XmNcancelCallback, KivView::msgCancelCB, a);
    change(shell, XmNpopdownCallback, KivView::msgPopdownCB, a);
}

// The box's own loop. It returns after timers and input handlers too, so an
// answer given by either is seen at once.
void waitForAnswer(BoxAnswer *a)
{
    while (!a->answered)
        XtAppProcessEvent(KivView::context, XtIMAll);
}

// Dismantles a box; its callbacks go first, since the shell may outlive the
// answer record when its destruction is deferred.
void destroyBox(Widget shell, Widget box, BoxAnswer *a)
{
    answerCallbacks(shell, box, a, false);
    Display *d = XtDisplay((Widget)shell);
    XtDestroyWidget(shell);
    XFlush(d);
}

XmString blankLabel()
{
    static XmString blank = nullptr;
    if (!blank)
        blank = XmStringCreateLocalized((char *)" ");
    return blank;
}

}  // namespace

// --- shell reference -------------------------------------------------------

KivView::ShellWidgetRef::~ShellWidgetRef()
{
    if (Widget held = *this)
        route(held, false);
}

KivView::ShellWidgetRef &KivView::ShellWidgetRef::operator=(Widget s)
{
    if (Widget held = *this)
        route(held, false);
    WidgetRef::operator=(s);
    if (s) {
        XtVaSetValues(s, XmNdeleteResponse, XmDO_NOTHING, nullptr);
        route(s, true);
    }
    return *this;
}

void KivView::ShellWidgetRef::route(Widget s, bool add)
{
    Display *d = XtDisplay(s);
    Atom deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", True);
    if (deleteWindow == 0) {
        if (add)
            printf("can't find WM_DELETE_WINDOW\n");
        // The route must name the real atom, or the close request never comes.
        deleteWindow = XInternAtom(d, "WM_DELETE_WINDOW", False);
    }
    Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    if (add)
        XmAddProtocolCallback(s, protocols, deleteWindow, wmDelete, this);
    else
        XmRemoveProtocolCallback(s, protocols, deleteWindow, wmDelete, this);
}

void KivView::ShellWidgetRef::wmDelete(Widget, XtPointer client, XtPointer)
{
    static_cast<ShellWidgetRef *>(client)->owner->wmDelete();
}

// --- construction ------------------------------------------------------------

KivView::KivView(Model *model) : KivView(firstTopLevel, model) {}

KivView::KivView(Widget parent, Model *model)
    : WinView(model), shell(*this), display(parent ? XtDisplay(parent) : nullptr), parent(parent)
{
    if (mainView)
        quickHelpLabel = (Widget)mainView->quickHelpLabel;
    allViews.add(this);
}

KivView::~KivView()
{
    for (unsigned i = 0; i < quickHelpCache.getSize(); i++) {
        _QuickHelpData *d = quickHelpCache[i];
        if (d->label)
            XmStringFree(d->label);
        delete d;
    }
    quickHelpCache.empty();
    currentQuickHelp = nullptr;
    if (shell) {
        close();
        Widget s = shell;
        shell = nullptr;
        XtDestroyWidget(s);
    }
    free(name);
}

void KivView::update(unsigned long) {}

const char *KivView::getName()
{
    return name ? name : "KivView";
}

void KivView::act(const char *) {}

void KivView::wmDelete()
{
    close();
    if (Widget s = shell) {
        shell = nullptr;
        XtDestroyWidget(s);
    }
    delete this;
}

char KivView::saveSize()
{
    return saveSizeFlag;
}

char KivView::savePosition()
{
    return savePositionFlag;
}

void KivView::setQuickHelpLabel(Widget label)
{
    quickHelpLabel = label;
}

// --- set-up and main loop ----------------------------------------------------

Widget KivView::init(const char *appClass, int &argc, char **argv, const char *fallback)
{
    if (!context) {
        XtToolkitInitialize();
        context = XtCreateApplicationContext();
    }
    Display *d = XtOpenDisplay(context, nullptr, nullptr, appClass, nullptr, 0, &argc, argv);
    if (!d) {
        fputs("Error: Can't open display.\n", stderr);
        exit(1);
    }
    if (fallback) {
        // Built-in lines never override what the user's sources say.
        XrmDatabase builtIn = XrmGetStringDatabase(fallback);
        XrmDatabase db = XrmGetDatabase(d);
        XrmCombineDatabase(builtIn, &db, False);
        XrmSetDatabase(d, db);
    }
    Widget top = XtAppCreateShell(nullptr, appClass, applicationShellWidgetClass, d, nullptr, 0);
    if (!firstTopLevel)
        firstTopLevel = top;
    if (!waitCursor)
        waitCursor = XCreateFontCursor(d, XC_watch);
    return top;
}

void KivView::run()
{
    XtAppMainLoop(context);
}

// --- opening and closing -----------------------------------------------------

void KivView::open()
{
    if (!name) {
        if (const char *n = getName())
            name = strdup(n);
    }
    saveSizeFlag = saveSize();
    savePositionFlag = savePosition();
    if (!shell)
        return;
    if (Model *m = model) {
        long a, b;
        if (saveSize()) {
            if (m->getVDLong(this, "width", a))
                XtVaSetValues(shell, XmNwidth, (Dimension)a, nullptr);
            if (m->getVDLong(this, "height", b))
                XtVaSetValues(shell, XmNheight, (Dimension)b, nullptr);
        }
        if (savePosition()) {
            if (m->getVDLong(this, "x", a))
                XtVaSetValues(shell, XmNx, (Position)a, nullptr);
            if (m->getVDLong(this, "y", b))
                XtVaSetValues(shell, XmNy, (Position)b, nullptr);
        }
    }
    // An iconified shell is popped up but unmapped: pop it down first so that
    // popping it up maps it again.
    if (XtIsRealized(shell)) {
        XWindowAttributes wa;
        if (XGetWindowAttributes(XtDisplay((Widget)shell), XtWindow((Widget)shell), &wa) &&
            wa.map_state == IsUnmapped)
            XtPopdown(shell);
    }
    XtPopup(shell, XtGrabNone);
    allOpenViews.remove(this);
    allOpenViews.add(this);
    showQuickHelpLabel(quickHelpEnabled);
    setWaitCursorRec(shell);
}

void KivView::close()
{
    if (!shell)
        return;
    allOpenViews.remove(this);
    if (Model *m = model) {
        if (saveSize()) {
            Dimension w = 0, h = 0;
            XtVaGetValues(shell, XmNwidth, &w, XmNheight, &h, nullptr);
            m->setVDLong(this, "width", w);
            m->setVDLong(this, "height", h);
        }
        if (savePosition()) {
            Position x = 0, y = 0;
            XtVaGetValues(shell, XmNx, &x, XmNy, &y, nullptr);
            m->setVDLong(this, "x", x);
            m->setVDLong(this, "y", y);
        }
    }
    unmanageDialogs(shell);
    XtPopdown(shell);
}

void KivView::unmanageDialogs(Widget w)
{
    if (XtParent(w) && XmIsDialogShell(XtParent(w)))
        XtUnmanageChild(w);
    if (XtIsComposite(w)) {
        CompositeWidget c = (CompositeWidget)w;
        for (Cardinal i = 0; i < c->composite.num_children; i++)
            if (XtIsWidget(c->composite.children[i]))
                unmanageDialogs(c->composite.children[i]);
    }
    for (Cardinal i = 0; i < w->core.num_popups; i++)
        if (XtIsWidget(w->core.popup_list[i]))
            unmanageDialogs(w->core.popup_list[i]);
}

// --- wait cursor -------------------------------------------------------------

void KivView::setWaitCursor(char on)
{
    waitState = on;
    RefArray<KivView> open(allOpenViews);
    for (unsigned i = 0; i < open.getSize(); i++) {
        KivView *v = open[i];
        if (v && v->shell) {
            setWaitCursorRec(v->shell);
            XFlush(XtDisplay((Widget)v->shell));
        }
    }
}

void KivView::setWaitCursorRec(Widget w)
{
    if (XtIsComposite(w) && XtIsShell(w) && XtWindow(w)) {
        if (waitState)
            XDefineCursor(XtDisplay(w), XtWindow(w), waitCursor);
        else
            XUndefineCursor(XtDisplay(w), XtWindow(w));
    }
    if (XtIsComposite(w)) {
        CompositeWidget c = (CompositeWidget)w;
        for (Cardinal i = 0; i < c->composite.num_children; i++)
            if (XtIsWidget(c->composite.children[i]))
                setWaitCursorRec(c->composite.children[i]);
    }
    if (XtIsWidget(w))
        for (Cardinal i = 0; i < w->core.num_popups; i++)
            if (XtIsWidget(w->core.popup_list[i]))
                setWaitCursorRec(w->core.popup_list[i]);
}

// --- message and file boxes --------------------------------------------------

int KivView::MsgBox(const char *title, const char *text, MsgBoxStyle style)
{
    return MsgBox(title, text, XmDIALOG_MODELESS,
                  style == MsgBoxOk ? XmDIALOG_INFORMATION : XmDIALOG_QUESTION, style);
}

int KivView::MsgBox(const char *title, const char *text, unsigned char dialogStyle,
                    unsigned char dialogType, MsgBoxStyle style)
{
    XmString xmTitle = XmStringCreateLtoR((char *)title, (char *)XmFONTLIST_DEFAULT_TAG);
    XmString xmText = XmStringCreateLtoR((char *)text, (char *)XmFONTLIST_DEFAULT_TAG);
    BoxAnswer a = {0, 0};

    Widget boxShell = XtVaCreatePopupShell("MessageBoxShell", topLevelShellWidgetClass, firstTopLevel,
                                           XmNdeleteResponse, XmUNMAP, nullptr);
    Widget box = XmCreateMessageBox(boxShell, (char *)"MessageBox", nullptr, 0);
    answerCallbacks(boxShell, box, &a, true);

    XtUnmanageChild(XmMessageBoxGetChild(box, XmDIALOG_HELP_BUTTON));
    if (style == MsgBoxOk)
        XtUnmanageChild(XmMessageBoxGetChild(box, XmDIALOG_CANCEL_BUTTON));
    if (style == MsgBoxYesNo) {
        MsgBoxLabels labels = {nullptr, nullptr};
        XtGetSubresources(box, &labels, nullptr, nullptr, msgBoxResources, XtNumber(msgBoxResources),
                          nullptr, 0);
        XtVaSetValues(box, XmNokLabelString, labels.yes, XmNcancelLabelString, labels.no, nullptr);
    }
    XtVaSetValues(box, XmNdialogTitle, xmTitle, XmNmessageString, xmText, XmNdialogStyle,
                  dialogStyle, XmNdialogType, dialogType, nullptr);
    XtManageChild(box);

    // Centre on the screen: lay the box out unmapped to learn its size, then
    // place the shell before it is shown.
    XtSetMappedWhenManaged(boxShell, False);
    XtPopup(boxShell, XtGrabNone);
    Dimension width = 0, height = 0;
    XtVaGetValues(box, XmNwidth, &width, XmNheight, &height, nullptr);
    XtUnrealizeWidget(boxShell);
    Screen *screen = XtScreen(boxShell);
    XtVaSetValues(boxShell, XmNx, (Position)(WidthOfScreen(screen) / 2 - width / 2), XmNy,
                  (Position)(HeightOfScreen(screen) / 2 - height / 2), nullptr);
    XtSetMappedWhenManaged(boxShell, True);
    XtRealizeWidget(boxShell);
    XtPopup(boxShell, XtGrabNone);
    XtMapWidget(boxShell);

    waitForAnswer(&a);

    destroyBox(boxShell, box, &a);
    XmStringFree(xmTitle);
    XmStringFree(xmText);
    return a.result;
}

int KivView::FileBox(const char *title, char *path, size_t pathSize)
{
    return FileBox(title, path, pathSize, XmDIALOG_MODELESS);
}

int KivView::FileBox(const char *title, char *path, size_t pathSize, unsigned char dialogStyle)
{
    BoxAnswer a = {0, 0};
    Arg args[1];
    XtSetArg(args[0], XmNdeleteResponse, XmUNMAP);
    Widget boxShell = XmCreateDialogShell(firstTopLevel, (char *)"FileBoxShell", args, 1);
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

    waitForAnswer(&a);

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

void KivView::msgOkCB(Widget, XtPointer state, XtPointer)
{
    answer(state, 1);
}

void KivView::msgCancelCB(Widget, XtPointer state, XtPointer)
{
    answer(state, 0);
}

void KivView::msgPopdownCB(Widget, XtPointer state, XtPointer)
{
    answer(state, 0);
}

// --- quick help --------------------------------------------------------------

void KivView::addQuickHelp(Widget w)
{
    XtAddEventHandler(w, EnterWindowMask | LeaveWindowMask, False, quickHelpEvent, this);
}

void KivView::setQuickHelp(Widget w, const char *text)
{
    _QuickHelpData *d = findQuickHelpData(w, 0);
    if (d->label)
        XmStringFree(d->label);
    d->label = text ? XmStringCreateLocalized((char *)text) : nullptr;
    if (d == currentQuickHelp && quickHelpLabel)
        XtVaSetValues(quickHelpLabel, XmNlabelString, d->label ? d->label : blankLabel(), nullptr);
}

_QuickHelpData *KivView::findQuickHelpData(Widget w, char searchParents)
{
    _QuickHelpData *d = nullptr;
    for (unsigned i = 0; i < quickHelpCache.getSize() && !d; i++)
        if (quickHelpCache[i]->widget == w)
            d = quickHelpCache[i];
    if (!d) {
        XmString label = nullptr;
        XtGetSubresources(w, &label, nullptr, nullptr, quickHelpResources,
                          XtNumber(quickHelpResources), nullptr, 0);
        d = new _QuickHelpData{w, label ? XmStringCopy(label) : nullptr};
        quickHelpCache.add(d);
    }
    if (!d->label && searchParents && XtParent(w))
        return findQuickHelpData(XtParent(w), 0);
    return d;
}

void KivView::quickHelpEvent(Widget w, XtPointer view, XEvent *event, Boolean *)
{
    XmString blank = blankLabel();
    KivView *v = static_cast<KivView *>(view);
    Widget label = v->quickHelpLabel;
    if (!label)
        return;
    if (event->type == EnterNotify) {
        _QuickHelpData *d = v->findQuickHelpData(w, 0);
        v->currentQuickHelp = d;
        XtVaSetValues(label, XmNlabelString, d->label ? d->label : blank, nullptr);
    } else if (event->type == LeaveNotify) {
        // Towards an ancestor the pointer meets no widget that sets a text.
        int detail = event->xcrossing.detail;
        if (detail == NotifyAncestor || detail == NotifyVirtual)
            XtVaSetValues(label, XmNlabelString, blank, nullptr);
    }
}

void KivView::showQuickHelpLabel(char on)
{
    Widget label = quickHelpLabel;
    if (!label)
        return;
    if (on) {
        XtVaSetValues(label, XmNrecomputeSize, True, XmNheight, 0, nullptr);
        if (XtIsRealized(label))
            XtMapWidget(label);
        XtUnmanageChild(label);
        XtManageChild(label);
    } else {
        XtVaSetValues(label, XmNrecomputeSize, False, XmNheight, 1, nullptr);
        XtUnmanageChild(label);
        XtManageChild(label);
        if (XtIsRealized(label))
            XtUnmapWidget(label);
    }
}

void KivView::enableQuickHelp(char on)
{
    quickHelpEnabled = on;
    RefArray<KivView> views(allViews);
    for (unsigned i = 0; i < views.getSize(); i++)
        if (KivView *v = views[i])
            v->showQuickHelpLabel(on);
}

// --- help --------------------------------------------------------------------

void KivView::addHelpId(Widget w, int id)
{
    if (id >= 0)
        XtAddCallback(w, XmNhelpCallback, helpCallback, (XtPointer)(intptr_t)id);
}

void KivView::helpCallback(Widget, XtPointer id, XtPointer)
{
    intptr_t n = (intptr_t)id;
    if (n >= 0)
        getHelp((unsigned int)n);
}

void KivView::getHelp(unsigned int id)
{
    setWaitCursor(1);
    if (helpHook)
        helpHook(id);
    setWaitCursor(0);
}

void KivView::contextHelp()
{
    if (!shell)
        return;
    static Cursor question = 0;
    if (!question)
        question = XCreateFontCursor(XtDisplay((Widget)shell), XC_question_arrow);
    Widget w = XmTrackingLocate(shell, question, False);
    while (w && XtHasCallbacks(w, XmNhelpCallback) != XtCallbackHasSome)
        w = XtParent(w);
    if (!w) {
        XBell(XtDisplay((Widget)shell), 100);
        return;
    }
    XmAnyCallbackStruct call;
    call.reason = XmCR_HELP;
    call.event = nullptr;
    XtCallCallbacks(w, XmNhelpCallback, &call);
}
