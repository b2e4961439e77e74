#ifndef QUORVEL_WIDGETVIEW_H
#define QUORVEL_WIDGETVIEW_H

#include <string>
#include <vector>

#include <X11/Intrinsic.h>
#include <X11/Xutil.h>  // XContext

#include "framework/WinView.h"
#include "framework/core/Rec.h"
#include "framework/core/RefArray.h"

class Lwidget;
class NamedViews;

// The live view of one widget of an interface: the widget's real Motif
// widget on the test display, made from its resource lists. The views of an
// interface form a tree parallel to the widget tree; the top view's widget is
// the interface's shell, every other view's widget is a child of its parent
// view's widget. A link widget's view shows the first child of the linked
// interface inside its frame (a cross while that interface is missing, and
// where showing it would repeat an interface already shown further out).
//
// In editing mode the live widgets see no pointer or key events: the
// gestures (WidgetGestures) and drags (WidgetDragDrop) act on the widget the
// view shows, and selected widgets get handles. In test mode the events
// reach the widgets, which behave normally. A change of the model re-creates
// the live widgets it concerns; the view objects stay.
class WidgetView : public WinView {
public:
    // The view of w under parentView (null: the top widget's view, whose
    // widget is a popup shell of the test display) and, recursively, of its
    // subtree. The live widget is made at once when the parent view has one,
    // or for the top view.
    WidgetView(Lwidget *w, WidgetView *parentView);
    WidgetView(const WidgetView &) = delete;
    WidgetView &operator=(const WidgetView &) = delete;
    // Destroys the live widget and the child views.
    ~WidgetView() override;

    // Re-creates what the flags concern: CHANGE_CHILDREN the child views and
    // the live subtree (a widget that only lost children may keep the
    // others, see dropLostChildren); CHANGE_NAME or CHANGE_VALUE the live subtree (with
    // CHANGE_GEOMETRY on a direct child of the shell, the whole shell). The
    // child of a dialog shell is always made anew with the shell;
    // CHANGE_SELECT redraws the handles; CHANGE_DIALOG shows or hides a
    // dialog as its "showDialog" setting says.
    void update(unsigned long flags) override;
    const char *getName() override { return "WidgetView"; }
    void act(const char *) override {}
    // Once the widget has been mapped: every window of it is cleared with
    // exposures, so the widget and its handles are drawn again.
    void refresh() override;

    // The application's settings: test mode (0 at start), optimal refresh
    // (1 at start) and the Button1 mode, which is only kept.
    typedef int Button1Mode;
    // Switching also adds or removes the handles of the selected widgets.
    static void SetTestMode(char on);
    static char getTestMode() { return testMode; }
    static void setOptimalRefresh(char on) { optimalRefresh = on; }
    static char getOptimalRefresh() { return optimalRefresh; }
    static void setButton1Mode(Button1Mode mode) { button1Mode = mode; }
    static Button1Mode getButton1Mode() { return button1Mode; }

    WidgetView *getParent() { return parentView; }
    Lwidget *getLwidget() { return lwidget; }
    // Null while not created or after it was destroyed.
    Widget getWidget() { return widget; }
    RefArray<WidgetView> &getChildren() { return children; }
    // False for a link widget's view and every view inside a link.
    char isEditable() const { return editable; }
    // For a link widget: whether the linked interface was found.
    char isLinkShown() const { return linkShown; }
    // The view whose widget a gesture on this view's widget acts on: this
    // view, or inside a link the outermost link widget's view.
    WidgetView *getHandlerTarget();

    // The view whose window is w's window, else the first view whose widget
    // is w; null when none.
    static WidgetView *findWidget(Widget w);
    // The first view of w in its own interface (never one that only shows w
    // inside a link); null when none.
    static WidgetView *findWidget(Lwidget *w);
    // Climbs while the parent is not a link widget's view: the interface's
    // top view, or the first view inside a link.
    WidgetView *findTop();
    // The live widget of the first view of this subtree, in pre-order, whose
    // widget bears the name; null when none.
    Widget findNamedWidget(const char *name);

    // Makes the live widget (recursive: also those of the child views) from
    // the resource lists, with the event handlers, callbacks and drop site,
    // and manages it as the widget's class and settings say.
    void createWidget(char recursive);
    // Applies the widget-valued resources of this subtree.
    void setRelation();
    // Manages the dialogs of this subtree whose "showDialog" is on or unset.
    void manageDialogs();
    // Raises the dialog shells of this subtree's dialogs, outer ones first.
    void raiseDialogs();
    // Forgets the live widgets of this subtree after taking off everything
    // that refers to the views; the caller destroys the widgets.
    void widgetDestroyed();
    // The geometry of the widget's window (empty without one).
    Rec getWindowRec();
    // Whether dragged may be dropped on target with operation (XmDROP_MOVE or
    // XmDROP_COPY): target then names the widget that takes it, and (x, y)
    // is translated into its window when target changed.
    static char isDropValid(Lwidget *&target, Lwidget *dragged, unsigned char operation, short &x, short &y);
    // Maps a live widget's window to its view on the test display.
    static XContext getContext();

private:
    enum { MAX_ARGS = 100 };

    // Whether this view stands for its widget in the widget's own interface
    // (the top view, an editable view, a link widget's view there).
    bool ownsModel() const;
    bool isDialog();
    bool isShell();
    // The "showDialog" setting; absent answers absentValue.
    char showDialog(char absentValue);
    void makeChildViews();
    // When the widget only lost children (deleted, cut or moved elsewhere)
    // and its class is not made anew with them: deletes their views, keeps
    // the others and their live widgets, and answers true. A large form
    // need not make every widget again to lose one.
    bool dropLostChildren();
    void deleteChildViews();
    // The linked interface's top widget; null when missing, or when it is
    // shown already further out in this chain of links.
    Lwidget *linkedTop();
    void testLink();
    void drawCross();
    void makeGC();
    void attach();
    void detach();
    // The outermost widget made for this view: a convenience function may
    // put the widget inside a dialog shell or a scrolled window.
    Widget outerWidget();
    void destroyWidget();
    // Sets to null every widget-valued resource that setRelation gave a live
    // widget of this subtree and whose value is dying or lies inside it.
    void dropReferencesInto(Widget dying);
    void manage();
    // setRelation with the names of the views looked up in views.
    void setRelation(const NamedViews &views);
    WidgetView *updateFrom();
    WidgetView *root();
    void rebuild(WidgetView *from, bool children);
    void showSelection();
    void drawSelected();
    void clearWindow(Window w);
    void takeSize();

    static void ExposeEvent(Widget, XtPointer view, XEvent *event, Boolean *);
    static void ConfigureEvent(Widget, XtPointer view, XEvent *event, Boolean *);
    static void widgetGone(Widget, XtPointer view, XtPointer);
    static void dialogPopdown(Widget, XtPointer view, XtPointer);
    // F1 on a widget with a help node (it reaches the widget in test mode
    // only): the project's help at that node.
    static void helpCallback(Widget, XtPointer view, XtPointer);
    bool hasHelpCallback();

    Lwidget *lwidget;
    Widget widget = nullptr;
    char linkShown = 1;
    char editable = 1;
    WidgetView *parentView;
    RefArray<WidgetView> children;  // owned
    // The number of child views made last: a lost child's view leaves
    // children as it dies.
    unsigned shownChildren = 0;
    // The widget-valued resources setRelation gave the live widget.
    std::vector<std::string> givenRelations;
    GC gc = nullptr;
    Display *gcDisplay = nullptr;

    static char testMode;
    static char optimalRefresh;
    static Button1Mode button1Mode;
    static RefArray<WidgetView> &allViews();
};

#endif
