#ifndef QUORVEL_KIVVIEW_H
#define QUORVEL_KIVVIEW_H

#include <cstddef>

#include <Xm/Xm.h>

#include "framework/core/RefArray.h"
#include "framework/core/TArray.h"
#include "framework/WidgetRef.h"
#include "framework/WinView.h"

// Quick help of one widget: its text as a compound string, or none.
struct _QuickHelpData {
    Widget widget;
    XmString label;
};

// Base of every top-level window. Owns the process's X set-up and main loop,
// and the services all windows share: opening and closing with remembered
// geometry, blocking message and file boxes, the wait cursor, quick help and
// help identifiers.
class KivView : public WinView {
public:
    enum MsgBoxStyle { MsgBoxOk = 0, MsgBoxOkCancel = 1, MsgBoxYesNo = 2 };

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

    void setQuickHelpLabel(Widget label);
    Widget getPopupShell() { return shell; }
    static Widget getTopLevel() { return firstTopLevel; }
    // The main window names itself, so that later windows share its quick
    // help line until they set their own.
    static void setMainView(KivView *view) { mainView = view; }

    static Widget init(const char *appClass, int &argc, char **argv, const char *fallback);
    static void run();

    void open();
    void close();
    void unmanageDialogs(Widget w);

    static void setWaitCursor(char on);
    static void setWaitCursorRec(Widget w);

    static int MsgBox(const char *title, const char *text, MsgBoxStyle style);
    static int MsgBox(const char *title, const char *text, unsigned char dialogStyle,
                      unsigned char dialogType, MsgBoxStyle style);
    // path is the caller's buffer of pathSize characters: its text presets the
    // selection and receives what the box holds when it is answered. A text
    // that does not fit is refused: the buffer is left as it was and the
    // answer is 0.
    static int FileBox(const char *title, char *path, size_t pathSize);
    static int FileBox(const char *title, char *path, size_t pathSize, unsigned char dialogStyle);
    static void msgOkCB(Widget, XtPointer state, XtPointer);
    static void msgCancelCB(Widget, XtPointer state, XtPointer);
    static void msgPopdownCB(Widget, XtPointer state, XtPointer);

    void addQuickHelp(Widget w);
    void setQuickHelp(Widget w, const char *text);
    _QuickHelpData *findQuickHelpData(Widget w, char searchParents);
    static void quickHelpEvent(Widget w, XtPointer view, XEvent *event, Boolean *);
    void showQuickHelpLabel(char on);
    static void enableQuickHelp(char on);
    static char getEnableQuickHelp() { return quickHelpEnabled; }

    void addHelpId(Widget w, int id);
    static void helpCallback(Widget, XtPointer id, XtPointer);
    static void getHelp(unsigned int id);
    static void setHelpHook(HelpHook hook) { helpHook = hook; }
    void contextHelp();

    // Resource lines of the built-in resource text that these windows need.
    static const char *const builtInResources;

    static XtAppContext context;
    static Widget firstTopLevel;
    static Ref<KivView> mainView;
    static RefArray<KivView> allViews;
    static RefArray<KivView> allOpenViews;
    static char quickHelpEnabled;
    static char waitState;
    static Cursor waitCursor;

protected:
    char saveSizeFlag = 0;
    char savePositionFlag = 0;
    char *name = nullptr;
    ShellWidgetRef shell;
    Display *display;
    Widget parent;
    WidgetRef quickHelpLabel;
    TArray<_QuickHelpData> quickHelpCache;
    _QuickHelpData *currentQuickHelp = nullptr;

private:
    static HelpHook helpHook;
};

#endif
