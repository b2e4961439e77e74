// RyvHelp_base.h: the widget tree of the window RyvHelp, written by genbase
// from editor/help/RyvHelp.i; regenerate it instead of editing it. The class
// RyvHelp derives from it and implements its handlers.
#ifndef QUORVEL_RyvHelp_base_H
#define QUORVEL_RyvHelp_base_H

#include "editor/shared/GeneratedWindow.h"

class RyvHelp_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations. Its dialogs wait until they are first needed.
    RyvHelp_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*RyvHelp..." line each.
    static const char *const resourceLines;

    // Each dialog of the window, with the widgets inside it, is made when
    // first needed; its widgets are null until then. make<Dialog> makes it
    // once, connects it and calls dialogMade.
    void makeTitleDialog();
    void makeIdentDialog();
    void makeFindDialog();
    void makeExportDialog();

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget form = nullptr;
    Widget titleDialog = nullptr;
    Widget identDialog = nullptr;
    Widget findDialog = nullptr;
    Widget rowColumn_1 = nullptr;
    Widget findBeginToggle = nullptr;
    Widget findCaseToggle = nullptr;
    Widget menuBar_1 = nullptr;
    Widget File = nullptr;
    Widget FileMenu = nullptr;
    Widget Save = nullptr;
    Widget exportLatex = nullptr;
    Widget Exit = nullptr;
    Widget Edit = nullptr;
    Widget EditMenu = nullptr;
    Widget View = nullptr;
    Widget ViewMenu = nullptr;
    Widget contentsButton = nullptr;
    Widget Navigate = nullptr;
    Widget NavigateMenu = nullptr;
    Widget findButton = nullptr;
    Widget historyBack = nullptr;
    Widget historyForward = nullptr;
    Widget lastSection = nullptr;
    Widget nextSection = nullptr;
    Widget backButton = nullptr;
    Widget panedWindow = nullptr;
    Widget frame = nullptr;
    Widget scrolledWindow = nullptr;
    Widget text = nullptr;
    Widget forwardButton = nullptr;
    Widget titleLabel = nullptr;
    Widget titleText = nullptr;
    Widget quickHelp = nullptr;
    Widget exportDialog = nullptr;
    Widget exportPulldown = nullptr;
    Widget plainText = nullptr;
    Widget latexFormat = nullptr;
    Widget htmlText = nullptr;
    Widget exportType = nullptr;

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
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Callbacks of the manage connections to a dialog: make it, manage it.
    static void manageTitleDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageIdentDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageFindDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageExportDialog_CB(Widget w, XtPointer window, XtPointer callData);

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
