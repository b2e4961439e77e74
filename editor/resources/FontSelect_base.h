// FontSelect_base.h: the widget tree of the window FontSelect, written by genbase
// from editor/resources/FontSelect.i; regenerate it instead of editing it. The class
// FontSelect derives from it and implements its handlers.
#ifndef QUORVEL_FontSelect_base_H
#define QUORVEL_FontSelect_base_H

#include "editor/shared/GeneratedWindow.h"

class FontSelect_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    FontSelect_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*FontSelect..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget form_2 = nullptr;
    Widget sampleText = nullptr;
    Widget okButton = nullptr;
    Widget cancelButton = nullptr;
    Widget helpButton = nullptr;
    Widget separator_1 = nullptr;
    Widget fontSelection = nullptr;
    Widget scrolledWindow_1 = nullptr;
    Widget fontList = nullptr;
    Widget companyMenu = nullptr;
    Widget companyDontCare = nullptr;
    Widget companyOptionMenu = nullptr;
    Widget familyMenu = nullptr;
    Widget familyDontCare = nullptr;
    Widget familyOptionMenu = nullptr;
    Widget sizeMenu = nullptr;
    Widget sizeDontCare = nullptr;
    Widget sizeOptionMenu = nullptr;
    Widget quickHelp = nullptr;

    // The handlers of the callbacks, in order of first use.
    virtual void fontSelectOk(Widget w, XtPointer callData) = 0;
    virtual void fontSelectCancel(Widget w, XtPointer callData) = 0;
    virtual void fontSelectHelp(Widget w, XtPointer callData) = 0;
    virtual void fontTextChanged(Widget w, XtPointer callData) = 0;
    virtual void fontSelected(Widget w, XtPointer callData) = 0;
    virtual void companyChanged(Widget w, XtPointer callData) = 0;
    virtual void familyChanged(Widget w, XtPointer callData) = 0;
    virtual void sizeChanged(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void fontSelectOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void fontSelectCancel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void fontSelectHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void fontTextChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void fontSelected_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void companyChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void familyChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void sizeChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
