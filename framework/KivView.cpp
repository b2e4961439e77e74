/*
 * Runs the application's top-level windows. Static functions open displays and start the event
 * loop, and each KivView owns a shell whose window-manager close request ends in wmDelete, which
 * closes and deletes the view. open and close restore and save the shell's geometry through the
 * model's view data and keep allOpenViews current; setWaitCursor walks that list to put a watch
 * cursor on every open shell. Message, file and help requests go to BlockingBox and the help hook.
 */
#include "framework/KivView.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <X11/IntrinsicP.h>  // children and popups of a widget
#include <X11/Xlibint.h>     // a display closing drops its cursor
#include <X11/Shell.h>
#include <X11/cursorfont.h>
#include <Xm/DialogS.h>
#include <Xm/Protocols.h>

#include "framework/ResourceFile.h"

const char *const KivView::builtInResources =
    "*MessageBox.okLabelString:\tOk\n"
    "*MessageBox.cancelLabelString:\tCancel\n"
    "*MessageBox.helpLabelString:\tHelp\n";

XtAppContext KivView::context = nullptr;
Widget KivView::firstTopLevel = nullptr;
char KivView::quickHelpEnabled = 1;
char KivView::waitState = 0;
KivView::HelpHook KivView::helpHook = nullptr;

// Allocated once and never deleted, so the reference stays usable even during static destruction
// at exit; the two view lists below do the same.
Ref<KivView> &KivView::mainView()
{
    static Ref<KivView> *view = new Ref<KivView>;
    return *view;
}

RefArray<KivView> &KivView::allViews()
{
    static RefArray<KivView> *views = new RefArray<KivView>;
    return *views;
}

RefArray<KivView> &KivView::allOpenViews()
{
    static RefArray<KivView> *views = new RefArray<KivView>;
    return *views;
}

KivView::ShellWidgetRef::~ShellWidgetRef()
{
    if (Widget held = *this)
        route(held, false);
}

// The old shell's close route is dropped before the new one is added, so at most one shell calls
// back into this reference.
KivView::ShellWidgetRef &KivView::ShellWidgetRef::operator=(Widget s)
{
    if (Widget held = *this)
        route(held, false);
    WidgetRef::operator=(s);
    if (s) {
        // With XmDO_NOTHING the toolkit takes no action of its own on a window-manager close, and
        // the protocol callback alone decides what a close does.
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

// The client data is the ShellWidgetRef registered in route, which forwards the close request to
// the view that owns it.
void KivView::ShellWidgetRef::wmDelete(Widget, XtPointer client, XtPointer)
{
    static_cast<ShellWidgetRef *>(client)->owner->wmDelete();
}

KivView::KivView(Model *model) : KivView(firstTopLevel, model) {}

// A null parent leaves display null; the view joins allViews at once, whether it is ever opened or
// not.
KivView::KivView(Widget parent, Model *model)
    : WinView(model), shell(*this), display(parent ? XtDisplay(parent) : nullptr), parent(parent)
{
    if (KivView *main = mainView())
        quickHelp.setLabel(main->quickHelp.getLabel());
    allViews().add(this);
}

// close saves the geometry while the shell still exists; shell is then cleared before the widget
// goes, which removes the close route while the widget is still alive.
KivView::~KivView()
{
    if (shell) {
        close();
        Widget s = shell;
        shell = nullptr;
        BlockingBox::destroyAfterBoxes(s);
    }
    free(name);
}

void KivView::update(unsigned long) {}

const char *KivView::getName()
{
    return name ? name : "KivView";
}

void KivView::act(const char *) {}

// Ends with delete this, so a view closed by the window manager must have been made with new and
// must not be used after the callback returns.
void KivView::wmDelete()
{
    close();
    if (Widget s = shell) {
        shell = nullptr;
        BlockingBox::destroyAfterBoxes(s);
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

namespace {

// The handler that was in place before warningMsg; every warning not dropped is passed to it.
XtErrorMsgHandler toolkitWarning = nullptr;

// A font set lacking charsets of the locale, because the server has no font
// for them, draws those characters as the font set's default. Saying so at
// every font set made would repeat one fact per widget: DefaultFontSet
// says it once.
void warningMsg(String name, String type, String cls, String text, String *params, Cardinal *count)
{
    if (name && strcmp(name, "missingCharsetList") == 0)
        return;
    toolkitWarning(name, type, cls, text, params, count);
}

}  // namespace

// The context is made on the first call only; every call opens one more display and makes an
// application shell on it, and the first shell made becomes the default parent of new views.
Widget KivView::init(const char *appClass, int &argc, char **argv, const char *fallback)
{
    if (!context) {
        XtToolkitInitialize();
        context = XtCreateApplicationContext();
        toolkitWarning = XtAppSetWarningMsgHandler(context, warningMsg);
    }
    Display *d = XtOpenDisplay(context, nullptr, nullptr, appClass, nullptr, 0, &argc, argv);
    if (!d) {
        fputs("Error: Can't open display.\n", stderr);
        exit(1);
    }
    if (fallback) {
        // Built-in lines never override what the user's sources say.
        XrmDatabase builtIn = ResourceFile::parse(fallback);
        XrmDatabase db = XrmGetDatabase(d);
        // With override False, entries already in the display's database win over the built-in
        // ones; the combine consumes builtIn.
        XrmCombineDatabase(builtIn, &db, False);
        XrmSetDatabase(d, db);
    }
    Widget top = XtAppCreateShell(nullptr, appClass, applicationShellWidgetClass, d, nullptr, 0);
    if (!firstTopLevel)
        firstTopLevel = top;
    return top;
}

void KivView::run()
{
    XtAppMainLoop(context);
}

// The name is copied on the first open and kept. Stored size and position are applied before
// popping up, so the window appears in its saved place, and each coordinate is set only when the
// model has a value for it.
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
    // Removing before adding keeps one entry per view and moves it to the end of the list.
    allOpenViews().remove(this);
    allOpenViews().add(this);
    showQuickHelpLabel(quickHelpEnabled);
    setWaitCursorRec(shell);
    // On the screen now: the main loop may first have other displays' queued
    // events to handle (a project's interfaces drawing on the test display).
    XFlush(XtDisplay((Widget)shell));
}

void KivView::openRaised()
{
    open();
    if (Widget s = shell)
        if (XtWindow(s))
            XRaiseWindow(XtDisplay(s), XtWindow(s));
}

void KivView::close()
{
    if (!shell)
        return;
    allOpenViews().remove(this);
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

// Walks normal children and popup children alike, since dialog shells hang off widgets as popups;
// a widget is unmanaged when its parent is a dialog shell.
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

void KivView::setWaitCursor(char on)
{
    waitState = on;
    RefArray<KivView> open(allOpenViews());
    for (unsigned i = 0; i < open.getSize(); i++) {
        KivView *v = open[i];
        if (v && v->shell) {
            setWaitCursorRec(v->shell);
            XFlush(XtDisplay((Widget)v->shell));
        }
    }
}

namespace {

// The watch of each display, made when first shown there (the cursor theme
// is looked up on disk); a display's goes when it closes.
std::vector<std::pair<Display *, Cursor>> &watches()
{
    static auto *cursors = new std::vector<std::pair<Display *, Cursor>>;
    return *cursors;
}

// Called by Xlib when a display closes; it drops that display's cache entry, so a later display at
// the same address cannot get a stale cursor.
int forgetWatch(Display *display, XExtCodes *)
{
    auto &cursors = watches();
    for (auto i = cursors.begin(); i != cursors.end(); ++i)
        if (i->first == display) {
            cursors.erase(i);
            break;
        }
    return 0;
}

}  // namespace

// A null display means the first top-level's display, and with neither there is no cursor (0).
// Each display gets one watch, created on first request; registering an extension is what lets
// forgetWatch run at close.
Cursor KivView::getWaitCursor(Display *display)
{
    if (!display && firstTopLevel)
        display = XtDisplay(firstTopLevel);
    if (!display)
        return 0;
    for (const auto &[d, cursor] : watches())
        if (d == display)
            return cursor;
    Cursor cursor = XCreateFontCursor(display, XC_watch);
    if (XExtCodes *codes = XAddExtension(display))
        XESetCloseDisplay(display, codes->extension, forgetWatch);
    watches().emplace_back(display, cursor);
    return cursor;
}

// Only realized shells get the cursor defined; their descendants inherit it unless they set their
// own. The walk also enters popups, because popup shells are separate windows.
void KivView::setWaitCursorRec(Widget w)
{
    if (XtIsComposite(w) && XtIsShell(w) && XtWindow(w)) {
        if (waitState)
            XDefineCursor(XtDisplay(w), XtWindow(w), getWaitCursor(XtDisplay(w)));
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

// MsgBoxOk gives an information dialog and any other style a question dialog, both modeless; the
// style's value is passed on as the BlockingBox button set.
int KivView::MsgBox(const char *title, const char *text, MsgBoxStyle style)
{
    return MsgBox(title, text, XmDIALOG_MODELESS,
                  style == MsgBoxOk ? XmDIALOG_INFORMATION : XmDIALOG_QUESTION, style);
}

int KivView::MsgBox(const char *title, const char *text, unsigned char dialogStyle,
                    unsigned char dialogType, MsgBoxStyle style)
{
    return BlockingBox::message(firstTopLevel, title, text, dialogStyle, dialogType,
                                static_cast<BlockingBox::Buttons>(style));
}

int KivView::FileBox(const char *title, char *path, size_t pathSize)
{
    return FileBox(title, path, pathSize, XmDIALOG_MODELESS);
}

int KivView::FileBox(const char *title, char *path, size_t pathSize, unsigned char dialogStyle)
{
    return BlockingBox::file(firstTopLevel, title, path, pathSize, dialogStyle);
}

void KivView::enableQuickHelp(char on)
{
    quickHelpEnabled = on;
    RefArray<KivView> views(allViews());
    for (unsigned i = 0; i < views.getSize(); i++)
        if (KivView *v = views[i])
            v->showQuickHelpLabel(on);
}

// The id travels in the callback's client data as an integer; a negative id installs nothing.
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

// The watch shows on every open shell while the hook runs; with no hook, the cursor is simply set
// and then cleared.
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
    // XmTrackingLocate returns the widget the user clicks; the search then climbs to the nearest
    // ancestor that has help callbacks, and the bell sounds if none does.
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
