// WidgetPalette_base.h: the widget tree of the window WidgetPalette, written by genbase
// from editor/palettes/WidgetPalette.i; regenerate it instead of editing it. The class
// WidgetPalette derives from it and implements its handlers.
#ifndef QUORVEL_WidgetPalette_base_H
#define QUORVEL_WidgetPalette_base_H

#include "editor/shared/GeneratedWindow.h"

class WidgetPalette_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    WidgetPalette_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*WidgetPalette..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget WidgetCreateForm = nullptr;
    Widget WidgetPanedWindow = nullptr;
    Widget ShellForm = nullptr;
    Widget ShellLabel = nullptr;
    Widget ManagerForm = nullptr;
    Widget ManagerLabel = nullptr;
    Widget PrimitiveForm = nullptr;
    Widget PrimitiveLabel = nullptr;
    Widget DialogForm = nullptr;
    Widget DialogLabel = nullptr;
    Widget quickHelp = nullptr;
    Widget menuBar_1 = nullptr;
    Widget fileButton = nullptr;
    Widget fileMenu = nullptr;
    Widget fileClose = nullptr;
    Widget defaultShellButton = nullptr;
    Widget defaultShellMenu = nullptr;
    Widget helpButton = nullptr;
    Widget helpMenu = nullptr;
    Widget helpHelp = nullptr;

    // The handlers of the callbacks, in order of first use.
    virtual void do_close(Widget w, XtPointer callData) = 0;
    virtual void defaultShellSet(Widget w, XtPointer callData) = 0;
    virtual void defaultShellMap(Widget w, XtPointer callData) = 0;
    virtual void do_help(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void do_close_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void defaultShellSet_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void defaultShellMap_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_help_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
