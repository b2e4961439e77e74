#ifndef QUORVEL_LRESEDITOR_H
#define QUORVEL_LRESEDITOR_H

#include <string>

#include "editor/resources/LresEditor_base.h"
#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"

class Lresource;
class Lwidget;
class ResView;

// The window that edits the resources of one designed widget: a page per
// resource list of the widget (Core, Specific, Constraint, Callbacks) with a
// row per resource, and the page Extra with the widget's name and manage
// flag. Edits stay in the rows until Apply writes them all, or none when the
// widget would refuse one of them, and has the live widget made anew.
//
// There is at most one editor per widget; one of them may be pinned
// ("AutoLoad"), and then takes the next widget opened instead of a new
// window opening. The editor is a view of its widget and dies with it.
class LresEditor : public LresEditor_base {
public:
    enum PropertyWin { CORE, SPECIFIC, CONSTRAINT, CALLBACKS, EXTRA };

    // Builds the window on w (not opened) showing the Core page.
    explicit LresEditor(Lwidget *w);
    LresEditor(const LresEditor &) = delete;
    LresEditor &operator=(const LresEditor &) = delete;
    // Deletes the rows, then the window.
    ~LresEditor() override;

    // The editor of w, else the pinned editor taken over to w, else a new
    // one; opened, raised and returned.
    static LresEditor *showEditor(Lwidget *w);
    // The pinned editor, or null.
    static LresEditor *getAutoLoad();

    // CHANGE_NAME or CHANGE_TITLE: the title and the Extra page follow the
    // widget. CHANGE_CONSTRAINTS: the Constraint and Callbacks pages follow
    // its new lists (see setNewLwidget).
    void update(unsigned long flags) override;
    // "Apply", "Close" (deletes the editor), "Help", and the pages "Core",
    // "Specific", "Constraint", "Callbacks" and "EXTRA".
    void act(const char *name) override;
    const char *getName() override { return "LresEditor"; }
    // The window manager's close: as "Close".
    void wmDelete() override { delete this; }

    // Takes the window over to another widget. A built page keeps its rows,
    // each following the resource at its place in w's list, when the names
    // and kinds match place by place; otherwise the page is built anew when
    // it is next shown.
    void setNewLwidget(Lwidget *w);
    // Shows a page, building it on first use.
    void switchTo(PropertyWin page);
    // Writes the edited rows into their resources and the Extra page into the
    // widget, then has the live widget made anew. When a resource would
    // refuse its row's value nothing is written: each such row stays marked
    // and one line says why. A name the widget refuses is put back to the
    // widget's name. True when written.
    char apply();
    // The name field gets the widget's name; the manage toggle shows its
    // manage flag and is sensitive only for a class that can be unmanaged.
    void fillExtra();
    // The row that suits the resource's kind, under parent.
    ResView *createResView(Lresource *r, Widget parent);


    Lwidget *getLwidget() { return widget; }
    PropertyWin getCurrentPage() { return currentPage; }
    // A page's widget; null while it is not built.
    Widget getPage(PropertyWin page) { return pages[page]; }
    // A resource page's rows in list order.
    RefArray<ResView> &getRows(PropertyWin page) { return rows[page]; }
    // Every open editor, in creation order (a copy).
    static RefArray<LresEditor> getEditors() { return allViews(); }

protected:
    // The "AutoLoad" toggle: pins this editor, or unpins it when it was the
    // pinned one; the editor pinned before is unpinned.
    void autoLoadCallback(Widget w, XtPointer callData) override;

private:
    // The message of key with one text argument.
    static std::string message(const char *key, const char *argument);
    void showLine(const char *text);
    // The widget's resource list shown on a page.
    RefArray<Lresource> &listOf(PropertyWin page);
    void buildPage(PropertyWin page);
    void deleteRows(PropertyWin page);
    // Deletes a page's rows and destroys it.
    void dropPage(PropertyWin page);
    // A built page follows the widget's list: each row the resource at its
    // place, or the page goes when the names or kinds differ.
    void followList(PropertyWin page);
    void setTitle();

    static RefArray<LresEditor> &allViews();
    static Ref<LresEditor> &autoLoad();

    Lwidget *widget;
    Widget pages[EXTRA + 1] = {};
    RefArray<ResView> rows[EXTRA];
    PropertyWin currentPage = CORE;
};

#endif
