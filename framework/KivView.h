#ifndef QUORVEL_KIVVIEW_H
#define QUORVEL_KIVVIEW_H

#include <cstddef>

#include <Xm/Xm.h>

#include "framework/BlockingBox.h"
#include "framework/QuickHelp.h"
#include "framework/WidgetRef.h"
#include "framework/WinView.h"
#include "framework/core/RefArray.h"

// Base of every top-level window. Owns the process's X set-up and main loop,
// and the services all windows share: opening and closing with remembered
// geometry, blocking message and file boxes, the wait cursor, quick help and
// help identifiers.
class KivView : public WinView {
public:
    enum MsgBoxStyle {
        MsgBoxOk = BlockingBox::OK,
        MsgBoxOkCancel = BlockingBox::OK_CANCEL,
        MsgBoxYesNo = BlockingBox::YES_NO
    };

    // The window's shell; routes the window manager's close request to the
    // owner's wmDelete().
    class ShellWidgetRef : public WidgetRef {
    public:
        explicit ShellWidgetRef(KivView &owner) : owner(&owner) {}
        ~ShellWidgetRef() override;
        ShellWidgetRef &operator=(Widget shell);
        static void wmDelete(Widget, XtPointer client, XtPointer);

    private:
        void route(Widget shell, bool add);
        KivView *owner;
    };

    // The help window lives in a higher layer and installs itself here; it
    // shows the built-in help at the node with the given id.
    typedef void (*HelpHook)(unsigned int id);

    explicit KivView(Model *model);
    KivView(Widget parent, Model *model);
    ~KivView() override;

    // Default behaviour of a window; subclasses override what they need.
    void update(unsigned long flags) override;
    const char *getName() override;
    void act(const char *name) override;
    virtual void wmDelete();
    virtual char saveSize();
    virtual char savePosition();

    void setQuickHelpLabel(Widget label) { quickHelp.setLabel(label); }
    Widget getPopupShell() { return shell; }
    // The main window names itself, so that later windows share its quick
    // help line until they set their own.
    static void setMainView(KivView *view) { mainView() = view; }

    // Opens a connection to the display of the command line (or DISPLAY)
    // and answers a new application shell on it; the first call makes the
    // one application context. fallback, when given, is merged into the
    // connection's resources without overriding the user's.
    static Widget init(const char *appClass, int &argc, char **argv, const char *fallback);
    static void run();
    static XtAppContext getContext() { return context; }
    // The application shell of the first init: parent of the boxes.
    static Widget getTopLevel() { return firstTopLevel; }
    // Copies: windows may die while the caller walks them.
    static RefArray<KivView> getViews() { return allViews(); }
    static RefArray<KivView> getOpenViews() { return allOpenViews(); }

    void open();
    // Opens the window and brings it in front of the others.
    void openRaised();
    void close();
    void unmanageDialogs(Widget w);

    static void setWaitCursor(char on);
    static void setWaitCursorRec(Widget w);
    static char getWaitState() { return waitState; }
    // The watch cursor of display (null: the first application shell's),
    // each shell showing the one of its own display.
    static Cursor getWaitCursor(Display *display = nullptr);

    static int MsgBox(const char *title, const char *text, MsgBoxStyle style);
    static int MsgBox(const char *title, const char *text, unsigned char dialogStyle,
                      unsigned char dialogType, MsgBoxStyle style);
    // path is the caller's buffer of pathSize characters: its text presets the
    // selection and receives what the box holds when it is answered. A text
    // that does not fit is refused: the buffer is left as it was and the
    // answer is 0.
    static int FileBox(const char *title, char *path, size_t pathSize);
    static int FileBox(const char *title, char *path, size_t pathSize, unsigned char dialogStyle);

    void addQuickHelp(Widget w) { quickHelp.add(w); }
    void setQuickHelp(Widget w, const char *text) { quickHelp.set(w, text); }
    void showQuickHelpLabel(char on) { quickHelp.show(on); }
    static void enableQuickHelp(char on);
    static char getEnableQuickHelp() { return quickHelpEnabled; }

    void addHelpId(Widget w, int id);
    static void helpCallback(Widget, XtPointer id, XtPointer);
    static void getHelp(unsigned int id);
    static void setHelpHook(HelpHook hook) { helpHook = hook; }
    void contextHelp();

    // Resource lines of the built-in resource text that these windows need.
    static const char *const builtInResources;

protected:
    char saveSizeFlag = 0;
    char savePositionFlag = 0;
    char *name = nullptr;
    ShellWidgetRef shell;
    Display *display;
    Widget parent;
    QuickHelp quickHelp;

private:
    // Live until the process ends: windows held in static objects leave
    // them at exit.
    static Ref<KivView> &mainView();
    static RefArray<KivView> &allViews();
    static RefArray<KivView> &allOpenViews();

    static XtAppContext context;
    static Widget firstTopLevel;
    static char quickHelpEnabled;
    static char waitState;
    static HelpHook helpHook;
};

#endif
