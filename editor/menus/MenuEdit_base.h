// MenuEdit_base.h: the widget tree of the window MenuEdit, written by genbase
// from editor/menus/MenuEdit.i; regenerate it instead of editing it. The class
// MenuEdit derives from it and implements its handlers.
#ifndef QUORVEL_MenuEdit_base_H
#define QUORVEL_MenuEdit_base_H

#include "editor/shared/GeneratedWindow.h"

class MenuEdit_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    MenuEdit_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*MenuEdit..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget form = nullptr;
    Widget Label1 = nullptr;
    Widget Label2 = nullptr;
    Widget ArrowUp = nullptr;
    Widget ArrowDown = nullptr;
    Widget Label3 = nullptr;
    Widget addLabelButton = nullptr;
    Widget addPushButtonLazy = nullptr;
    Widget addToggleButtonButton = nullptr;
    Widget addSeparatorButton = nullptr;
    Widget addSubMenuButton = nullptr;
    Widget Separator = nullptr;
    Widget schliessenButton = nullptr;

    // The handlers of the callbacks, in order of first use.
    virtual void moveUp(Widget w, XtPointer callData) = 0;
    virtual void moveDown(Widget w, XtPointer callData) = 0;
    virtual void addLabel(Widget w, XtPointer callData) = 0;
    virtual void addPushbutton(Widget w, XtPointer callData) = 0;
    virtual void addToggleButton(Widget w, XtPointer callData) = 0;
    virtual void addSeparator(Widget w, XtPointer callData) = 0;
    virtual void addSubMenu(Widget w, XtPointer callData) = 0;
    virtual void closeMe(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void moveUp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void moveDown_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void addLabel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void addPushbutton_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void addToggleButton_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void addSeparator_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void addSubMenu_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void closeMe_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
