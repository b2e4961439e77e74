// ColorSelect_base.h: the widget tree of the window ColorSelect, written by genbase
// from editor/resources/ColorSelect.i; regenerate it instead of editing it. The class
// ColorSelect derives from it and implements its handlers.
#ifndef QUORVEL_ColorSelect_base_H
#define QUORVEL_ColorSelect_base_H

#include "editor/shared/GeneratedWindow.h"

class ColorSelect_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    ColorSelect_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*ColorSelect..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget form_1 = nullptr;
    Widget redScale = nullptr;
    Widget greenScale = nullptr;
    Widget blueScale = nullptr;
    Widget sampleColor = nullptr;
    Widget colorText = nullptr;
    Widget okButton = nullptr;
    Widget cancelButton = nullptr;
    Widget helpButton = nullptr;
    Widget separator_1 = nullptr;
    Widget quickHelp = nullptr;

    // The handlers of the callbacks, in order of first use.
    virtual void valueChanged(Widget w, XtPointer callData) = 0;
    virtual void textValueChanged(Widget w, XtPointer callData) = 0;
    virtual void colorSelectOk(Widget w, XtPointer callData) = 0;
    virtual void colorSelectCancel(Widget w, XtPointer callData) = 0;
    virtual void colorSelectHelp(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void valueChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void textValueChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void colorSelectOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void colorSelectCancel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void colorSelectHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
