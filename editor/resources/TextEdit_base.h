// TextEdit_base.h: the widget tree of the window TextEdit, written by genbase
// from editor/resources/TextEdit.i; regenerate it instead of editing it. The class
// TextEdit derives from it and implements its handlers.
#ifndef QUORVEL_TextEdit_base_H
#define QUORVEL_TextEdit_base_H

#include "editor/shared/GeneratedWindow.h"

class TextEdit_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations. Its dialogs wait until they are first needed.
    TextEdit_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*TextEdit..." line each.
    static const char *const resourceLines;

    // Each dialog of the window, with the widgets inside it, is made when
    // first needed; its widgets are null until then. make<Dialog> makes it
    // once, connects it and calls dialogMade.
    void makeFileImportDialog();
    void makeFileExportDialog();

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget form = nullptr;
    Widget menuBar = nullptr;
    Widget fileMenuButton = nullptr;
    Widget fileMenu = nullptr;
    Widget fileImport = nullptr;
    Widget fileExport = nullptr;
    Widget XmSeparator = nullptr;
    Widget fileCloseAndSave = nullptr;
    Widget fileClose = nullptr;
    Widget editMenuButton = nullptr;
    Widget editMenu = nullptr;
    Widget editCut = nullptr;
    Widget editCopy = nullptr;
    Widget editPaste = nullptr;
    Widget helpMenuButton = nullptr;
    Widget helpMenu = nullptr;
    Widget helpHelp = nullptr;
    Widget helpQuickhelp = nullptr;
    Widget fileImportDialog = nullptr;
    Widget fileExportDialog = nullptr;
    Widget scrolledWindow = nullptr;
    Widget text = nullptr;
    Widget quickHelpLabel = nullptr;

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
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Callbacks of the manage connections to a dialog: make it, manage it.
    static void manageFileImportDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageFileExportDialog_CB(Widget w, XtPointer window, XtPointer callData);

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
