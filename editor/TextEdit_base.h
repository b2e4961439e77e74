// TextEdit_base.h: the widget tree of the window TextEdit, written by genbase
// from editor/ui/TextEdit.i; regenerate it instead of editing it. The class
// TextEdit derives from it and implements its handlers.
#ifndef QUORVEL_TextEdit_base_H
#define QUORVEL_TextEdit_base_H

#include "editor/GeneratedWindow.h"

class TextEdit_base : public GeneratedWindow {
public:
    // Builds the whole window: its own top-level shell when parent is a
    // shell (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    TextEdit_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*TextEdit..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget form;
    Widget menuBar;
    Widget fileMenuButton;
    Widget fileMenu;
    Widget fileImport;
    Widget fileExport;
    Widget XmSeparator;
    Widget fileCloseAndSave;
    Widget fileClose;
    Widget editMenuButton;
    Widget editMenu;
    Widget editCut;
    Widget editCopy;
    Widget editPaste;
    Widget helpMenuButton;
    Widget helpMenu;
    Widget helpHelp;
    Widget helpQuickhelp;
    Widget fileImportDialog;
    Widget fileExportDialog;
    Widget scrolledWindow;
    Widget text;
    Widget quickHelpLabel;

    // The handlers of the callbacks, in order of first use.
    virtual void saveAndExit(Widget w, XtPointer callData) = 0;
    virtual void doExit(Widget w, XtPointer callData) = 0;
    virtual void cutText(Widget w, XtPointer callData) = 0;
    virtual void copyText(Widget w, XtPointer callData) = 0;
    virtual void pasteText(Widget w, XtPointer callData) = 0;
    virtual void helpMe(Widget w, XtPointer callData) = 0;
    virtual void quickHelpChanged(Widget w, XtPointer callData) = 0;
    virtual void importFile(Widget w, XtPointer callData) = 0;
    virtual void exportFile(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void saveAndExit_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void doExit_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void cutText_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void copyText_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void pasteText_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void helpMe_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void quickHelpChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void importFile_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void exportFile_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
