#ifndef QUORVEL_MENUEDIT_H
#define QUORVEL_MENUEDIT_H

#include "editor/menus/MenuEdit_base.h"
#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"

class IconView;
class Lwidget;

// The window that edits the entries of one menu-like widget of a designed
// interface (a row column, a pulldown or popup menu, a radio box, a menu
// bar): it lists the widget's children one per row, moves the one selected
// child up or down, and adds labels, buttons, separators and cascades with
// their pulldown menus. There is at most one per widget; it is a view of the
// widget and goes with it.
class MenuEdit : public MenuEdit_base {
public:
    // Builds the window (not opened) over w, joins the editors and makes
    // insensitive the add buttons of classes w does not take as children.
    explicit MenuEdit(Lwidget &w);
    MenuEdit(const MenuEdit &) = delete;
    MenuEdit &operator=(const MenuEdit &) = delete;
    // Deletes the list of children unless it went first, then the window.
    ~MenuEdit() override;

    // Whether the editor edits widgets of w's class: the row column and the
    // menu, popup menu, radio box and menu bar functions; false without a
    // class.
    static int isOfValidClass(Lwidget *w);
    // The editor of w (made when there is none), opened and raised.
    static MenuEdit *showEditor(Lwidget *w);

    // CHANGE_NAME retitles the window with the widget's name and class.
    void update(unsigned long flags) override;
    const char *getName() override { return "MenuEdit"; }

    Lwidget *getLwidget() { return lwidget; }
    // The list of the widget's children; null once it is gone.
    IconView *getIconView() { return iconView; }

protected:
    // Move the one selected child of the widget a place up or down; any
    // other selection shows an error box and changes nothing.
    void moveUp(Widget w, XtPointer callData) override;
    void moveDown(Widget w, XtPointer callData) override;
    // Append a new child of the button's class.
    void addLabel(Widget w, XtPointer callData) override;
    void addPushbutton(Widget w, XtPointer callData) override;
    void addToggleButton(Widget w, XtPointer callData) override;
    void addSeparator(Widget w, XtPointer callData) override;
    // Appends a cascade button and the pulldown menu it opens.
    void addSubMenu(Widget w, XtPointer callData) override;
    // Deletes the editor.
    void closeMe(Widget w, XtPointer callData) override;

private:
    static RefArray<MenuEdit> &allViews();

    // The selected widget when it is the only one selected and a child of
    // the edited widget; otherwise shows the error box and answers -1.
    int selectedChildIndex();
    // Moves the selected child by one place (step -1 or 1); the ends stay.
    void move(int step);
    // A new last child of the class word named from base, or null when the
    // catalogue has no such class.
    Lwidget *addChild(const char *classWord, const char *base);
    // Adds a child of the class word and announces it.
    void addOne(const char *classWord, const char *base);

    Lwidget *lwidget;
    Ref<IconView> iconView;  // owned
};

#endif
