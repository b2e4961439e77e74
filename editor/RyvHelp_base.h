// RyvHelp_base.h: the widget tree of the window RyvHelp, written by genbase
// from editor/ui/RyvHelp.i; regenerate it instead of editing it. The class
// RyvHelp derives from it and implements its handlers.
#ifndef QUORVEL_RyvHelp_base_H
#define QUORVEL_RyvHelp_base_H

#include "editor/GeneratedWindow.h"

class RyvHelp_base : public GeneratedWindow {
public:
    // Builds the whole window: its own top-level shell when parent is a
    // shell (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    RyvHelp_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*RyvHelp..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget form;
    Widget titleDialog;
    Widget identDialog;
    Widget findDialog;
    Widget rowColumn_1;
    Widget findBeginToggle;
    Widget findCaseToggle;
    Widget menuBar_1;
    Widget File;
    Widget FileMenu;
    Widget Save;
    Widget exportLatex;
    Widget Exit;
    Widget Edit;
    Widget EditMenu;
    Widget View;
    Widget ViewMenu;
    Widget contentsButton;
    Widget Navigate;
    Widget NavigateMenu;
    Widget findButton;
    Widget historyBack;
    Widget historyForward;
    Widget lastSection;
    Widget nextSection;
    Widget backButton;
    Widget panedWindow;
    Widget frame;
    Widget scrolledWindow;
    Widget text;
    Widget forwardButton;
    Widget titleLabel;
    Widget titleText;
    Widget quickHelp;
    Widget exportDialog;
    Widget exportPulldown;
    Widget plainText;
    Widget latexFormat;
    Widget htmlText;
    Widget exportType;

    // The handlers of the callbacks, in order of first use.
    virtual void titleDialogMap(Widget w, XtPointer callData) = 0;
    virtual void titleChanged(Widget w, XtPointer callData) = 0;
    virtual void identDialogMap(Widget w, XtPointer callData) = 0;
    virtual void identChanged(Widget w, XtPointer callData) = 0;
    virtual void cancelFindDialog(Widget w, XtPointer callData) = 0;
    virtual void mapFindDialog(Widget w, XtPointer callData) = 0;
    virtual void okFindDialog(Widget w, XtPointer callData) = 0;
    virtual void saveFile(Widget w, XtPointer callData) = 0;
    virtual void exitRyvHelp(Widget w, XtPointer callData) = 0;
    virtual void contentsButtonChanged(Widget w, XtPointer callData) = 0;
    virtual void do_backward(Widget w, XtPointer callData) = 0;
    virtual void do_forward(Widget w, XtPointer callData) = 0;
    virtual void do_lastSection(Widget w, XtPointer callData) = 0;
    virtual void do_nextSection(Widget w, XtPointer callData) = 0;
    virtual void textValueChanged(Widget w, XtPointer callData) = 0;
    virtual void mapExportDialog(Widget w, XtPointer callData) = 0;
    virtual void do_export(Widget w, XtPointer callData) = 0;
    virtual void exportTypeChanged(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void titleDialogMap_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void titleChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void identDialogMap_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void identChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void cancelFindDialog_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void mapFindDialog_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void okFindDialog_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void saveFile_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void exitRyvHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void contentsButtonChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_backward_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_forward_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_lastSection_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_nextSection_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void textValueChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void mapExportDialog_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_export_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void exportTypeChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
