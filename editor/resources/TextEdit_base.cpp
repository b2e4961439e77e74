// TextEdit_base.cpp: creates the widgets of the window TextEdit and connects
// them; written by genbase from editor/resources/TextEdit.i.
#include "editor/resources/TextEdit_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/CascadeB.h>
#include <Xm/PushB.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>
#include <Xm/FileSB.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/Label.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

// Builds the window in three passes: widgets, then callbacks, then relations, which name widgets
// made late in the first pass (helpMenuButton, quickHelpLabel) and so must come after it.
TextEdit_base::TextEdit_base(Widget parent, ArgList args, Cardinal n)
{
    // Every argument list ends in a {nullptr, 0} entry and its count is XtNumber minus one, so an
    // otherwise empty list is a valid one-element array passed with a count of 0.
    Arg shellArgs[] = {
        {nullptr, 0}};
    // The root is made with no shell arguments of its own plus the caller's args.
    baseWidget = createRoot("TextEdit", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    createWidgets();
    addCallbacks();
    addRelations();
}

void TextEdit_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget TextEdit = baseWidget;
    {
        // Each block sets its own parent, which RES_CONVERT also uses to convert text values.
        Widget parent = TextEdit;
        // Fixed size and place of the form: 502 by 247 pixels at 420, 340.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 247},
            {(String) XmNwidth, (XtArgVal) 502},
            {(String) XmNx, (XtArgVal) 420},
            {(String) XmNy, (XtArgVal) 340},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Made unmanaged, then managed; quick help and a help id follow, the same order for every
        // widget below.
        form = XtCreateWidget("form", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(form);
        // Every widget, the pulldown panes included, is registered for quick help as soon as it
        // exists.
        addQuickHelp(form);
        // The form carries help id 13, as HELP_NODE in TextEdit does; the other widgets get -1 and
        // the file boxes 21.
        addHelpId(form, 13);
    }
    {
        Widget parent = form;
        // Attached to the form's top, left and right with 1-pixel offsets, the menu bar stretches
        // with the window.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 500},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The menu bar comes from Motif's convenience creator, a row column set up as a menu bar.
        menuBar = XmCreateMenuBar(parent, (char *) "menuBar", args, n);
        XtManageChild(menuBar);
        addQuickHelp(menuBar);
        addHelpId(menuBar, -1);
    }
    {
        Widget parent = menuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The pane is not managed here; the cascade button made after its items shows it.
        fileMenu = XmCreatePulldownMenu(parent, (char *) "fileMenu", args, n);
        addQuickHelp(fileMenu);
        addHelpId(fileMenu, -1);
    }
    {
        Widget parent = fileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Activating this only opens the import box, through manageFileImportDialog_CB connected
        // in addCallbacks.
        fileImport = XtCreateWidget("fileImport", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(fileImport);
        addQuickHelp(fileImport);
        addHelpId(fileImport, -1);
    }
    {
        Widget parent = fileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        fileExport = XtCreateWidget("fileExport", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(fileExport);
        addQuickHelp(fileExport);
        addHelpId(fileExport, -1);
    }
    {
        Widget parent = fileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The separator divides the file transfers from the two closing items.
        XmSeparator = XtCreateWidget("XmSeparator", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(XmSeparator);
        addQuickHelp(XmSeparator);
        addHelpId(XmSeparator, -1);
    }
    {
        Widget parent = fileMenu;
        // The mnemonic is given as text and converted to a KeySym for the parent.
        Arg args[] = {
            {(String) XmNmnemonic, (XtArgVal) RES_CONVERT("KeySym", "S")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        fileCloseAndSave = XtCreateWidget("fileCloseAndSave", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(fileCloseAndSave);
        addQuickHelp(fileCloseAndSave);
        addHelpId(fileCloseAndSave, -1);
    }
    {
        Widget parent = fileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        fileClose = XtCreateWidget("fileClose", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(fileClose);
        addQuickHelp(fileClose);
        addHelpId(fileClose, -1);
    }
    {
        // Each cascade button is made after its pane, because XmNsubMenuId must name a pane that
        // already exists.
        Widget parent = menuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) fileMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        fileMenuButton = XtCreateWidget("fileMenuButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(fileMenuButton);
        addQuickHelp(fileMenuButton);
        addHelpId(fileMenuButton, -1);
    }
    {
        Widget parent = menuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Edit pane holds cut, copy and paste, acting on the text widget's selection.
        editMenu = XmCreatePulldownMenu(parent, (char *) "editMenu", args, n);
        addQuickHelp(editMenu);
        addHelpId(editMenu, -1);
    }
    {
        Widget parent = editMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        editCut = XtCreateWidget("editCut", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(editCut);
        addQuickHelp(editCut);
        addHelpId(editCut, -1);
    }
    {
        Widget parent = editMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        editCopy = XtCreateWidget("editCopy", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(editCopy);
        addQuickHelp(editCopy);
        addHelpId(editCopy, -1);
    }
    {
        Widget parent = editMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        editPaste = XtCreateWidget("editPaste", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(editPaste);
        addQuickHelp(editPaste);
        addHelpId(editPaste, -1);
    }
    {
        Widget parent = menuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) editMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        editMenuButton = XtCreateWidget("editMenuButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(editMenuButton);
        addQuickHelp(editMenuButton);
        addHelpId(editMenuButton, -1);
    }
    {
        Widget parent = menuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Help pane holds the help item and the quick help toggle.
        helpMenu = XmCreatePulldownMenu(parent, (char *) "helpMenu", args, n);
        addQuickHelp(helpMenu);
        addHelpId(helpMenu, -1);
    }
    {
        Widget parent = helpMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        helpHelp = XtCreateWidget("helpHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(helpHelp);
        addQuickHelp(helpHelp);
        addHelpId(helpHelp, -1);
    }
    {
        Widget parent = helpMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Left unmanaged, so the toggle never shows in the Help menu though its callback is still
        // connected.
        helpQuickhelp = XtCreateWidget("helpQuickhelp", xmToggleButtonWidgetClass,
            parent, args, n);
        addQuickHelp(helpQuickhelp);
        addHelpId(helpQuickhelp, -1);
    }
    {
        Widget parent = menuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) helpMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        helpMenuButton = XtCreateWidget("helpMenuButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(helpMenuButton);
        addQuickHelp(helpMenuButton);
        addHelpId(helpMenuButton, -1);
    }
    {
        Widget parent = form;
        // The top hangs under menuBar; the bottom is attached to a widget, but quickHelpLabel is
        // made later, so addRelations names it as bottomWidget afterwards.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 194},
            {(String) XmNwidth, (XtArgVal) 500},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 30},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 0},
            {(String) XmNtopWidget, (XtArgVal) menuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        scrolledWindow = XtCreateWidget("scrolledWindow", xmScrolledWindowWidgetClass,
            parent, args, n);
        XtManageChild(scrolledWindow);
        addQuickHelp(scrolledWindow);
        addHelpId(scrolledWindow, -1);
    }
    {
        Widget parent = scrolledWindow;
        // Multi-line mode, so text of several lines can be edited.
        Arg args[] = {
            {(String) XmNeditMode, (XtArgVal) XmMULTI_LINE_EDIT},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The text is the scrolled window's only child, so it is the one that scrolls.
        text = XtCreateWidget("text", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(text);
        addQuickHelp(text);
        addHelpId(text, -1);
    }
    {
        Widget parent = form;
        // A one-space label pinned to the bottom edge, under the scrolled window; TextEdit shows
        // quick help texts in it.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 20},
            {(String) XmNwidth, (XtArgVal) 490},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", " ")},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Its left and right attachments stretch it with the form despite the width given.
        quickHelpLabel = XtCreateWidget("quickHelpLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(quickHelpLabel);
        addQuickHelp(quickHelpLabel);
        addHelpId(quickHelpLabel, -1);
    }
}

void TextEdit_base::addCallbacks()
{
    // The two file buttons only open their boxes; the boxes' own OK callbacks are added when the
    // boxes are made.
    XtAddCallback(fileImport, XmNactivateCallback, manageFileImportDialog_CB, (XtPointer) this);
    XtAddCallback(fileExport, XmNactivateCallback, manageFileExportDialog_CB, (XtPointer) this);
    XtAddCallback(fileCloseAndSave, XmNactivateCallback, saveAndExit_CB, (XtPointer) this);
    XtAddCallback(fileClose, XmNactivateCallback, doExit_CB, (XtPointer) this);
    XtAddCallback(editCut, XmNactivateCallback, cutText_CB, (XtPointer) this);
    XtAddCallback(editCopy, XmNactivateCallback, copyText_CB, (XtPointer) this);
    XtAddCallback(editPaste, XmNactivateCallback, pasteText_CB, (XtPointer) this);
    XtAddCallback(helpHelp, XmNactivateCallback, helpMe_CB, (XtPointer) this);
    // The toggle reports through valueChanged rather than activate.
    XtAddCallback(helpQuickhelp, XmNvalueChangedCallback, quickHelpChanged_CB, (XtPointer) this);
}

void TextEdit_base::addRelations()
{
    // The Help cascade becomes the menu bar's help widget, which Motif places at its right end.
    XtVaSetValues(menuBar, XmNmenuHelpWidget, helpMenuButton, nullptr);
    // Completes the bottom attachment of scrolledWindow begun in createWidgets.
    XtVaSetValues(scrolledWindow, XmNbottomWidget, quickHelpLabel, nullptr);
}

void TextEdit_base::makeFileImportDialog()
{
    // The box is made on first use and then reused; later calls return here.
    if (fileImportDialog)
        return;
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // A child of form, so it dies with the window's widgets.
        fileImportDialog = XmCreateFileSelectionDialog(parent, (char *) "fileImportDialog", args, n);
        addQuickHelp(fileImportDialog);
        addHelpId(fileImportDialog, 21);
    }
    // OK in the box runs the import; importFile reads the path from the box.
    XtAddCallback(fileImportDialog, XmNokCallback, importFile_CB, (XtPointer) this);
    dialogMade(fileImportDialog);
}

void TextEdit_base::manageFileImportDialog_CB(Widget, XtPointer window, XtPointer)
{
    // Client data is the window; the box is made if needed and managed on every press.
    TextEdit_base *self = (TextEdit_base *) window;
    self->makeFileImportDialog();
    XtManageChild(self->fileImportDialog);
}

void TextEdit_base::makeFileExportDialog()
{
    if (fileExportDialog)
        return;
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Export gets a box of its own, so import and export each keep their own directory and
        // selection.
        fileExportDialog = XmCreateFileSelectionDialog(parent, (char *) "fileExportDialog", args, n);
        addQuickHelp(fileExportDialog);
        addHelpId(fileExportDialog, 21);
    }
    // As for import, with exportFile_CB as the OK callback.
    XtAddCallback(fileExportDialog, XmNokCallback, exportFile_CB, (XtPointer) this);
    dialogMade(fileExportDialog);
}

void TextEdit_base::manageFileExportDialog_CB(Widget, XtPointer window, XtPointer)
{
    // As for import: made once, managed on each press.
    TextEdit_base *self = (TextEdit_base *) window;
    self->makeFileExportDialog();
    XtManageChild(self->fileExportDialog);
}

// Each trampoline casts the client data back to the window and calls the virtual method, so the
// override in TextEdit runs.
void TextEdit_base::saveAndExit_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->saveAndExit(w, callData);
}

// Reaches TextEdit::doExit, which dismisses the window and leaves the row's text as it was.
void TextEdit_base::doExit_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->doExit(w, callData);
}

void TextEdit_base::cutText_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->cutText(w, callData);
}

void TextEdit_base::copyText_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->copyText(w, callData);
}

void TextEdit_base::pasteText_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->pasteText(w, callData);
}

void TextEdit_base::helpMe_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->helpMe(w, callData);
}

// TextEdit overrides this with nothing.
void TextEdit_base::quickHelpChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->quickHelpChanged(w, callData);
}

// Called by the import box's OK, with the box's call data passed on.
void TextEdit_base::importFile_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->importFile(w, callData);
}

// Called by the export box's OK; TextEdit defers the actual write to a timer.
void TextEdit_base::exportFile_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((TextEdit_base *) clientData)->exportFile(w, callData);
}

