// RyvHelp_base.cpp: creates the widgets of the window RyvHelp and connects
// them; written by genbase from editor/help/RyvHelp.i.
#include "editor/help/RyvHelp_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/SelectioB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>
#include <Xm/CascadeB.h>
#include <Xm/PushB.h>
#include <Xm/ArrowB.h>
#include <Xm/PanedW.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/Label.h>
#include <Xm/FileSB.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

// Builds the window in three steps whose order matters. createRoot yields baseWidget,
// createWidgets hangs every child under it, and addCallbacks registers handlers on those children.
// addRelations then sets the one form attachment that can only be given once all children exist.
// Calling addCallbacks before createWidgets would hand XtAddCallback widget members that have not
// been assigned yet.
RyvHelp_base::RyvHelp_base(Widget parent, ArgList args, Cardinal n)
{
    // Only the terminating sentinel is present, so XtNumber(shellArgs) - 1 is 0 and no
    // class-specific shell resources reach createRoot; the caller's args and n are passed
    // alongside.
    Arg shellArgs[] = {
        {nullptr, 0}};
    baseWidget = createRoot("RyvHelp", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    createWidgets();
    addCallbacks();
    addRelations();
}

// Creates every widget of the main window in one fixed order. Each block declares a local parent,
// which RES_CONVERT reads, and builds an Arg array ending in {nullptr, 0}. It passes
// XtNumber(args) - 1 so that this sentinel is not counted: the form block has three entries, so n
// is 2. Any widget named as XmNtopWidget, XmNleftWidget or XmNsubMenuId must already exist, and
// that fixes the order of the blocks.
void RyvHelp_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget RyvHelp = baseWidget;
    {
        Widget parent = RyvHelp;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 345},
            {(String) XmNwidth, (XtArgVal) 585},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // form is the only child created directly under the root, and every other widget of the
        // window is created inside it; 585 by 345 is its requested size.
        form = XtCreateWidget("form", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(form);
        // The same pair of calls follows each widget creation in this class, and every call to
        // addHelpId passes -1.
        addQuickHelp(form);
        addHelpId(form, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The menu bar spans the form 1 pixel inside its left, right and top edges; backButton,
        // forwardButton, titleLabel and titleText name it as XmNtopWidget and so sit below it.
        menuBar_1 = XmCreateMenuBar(parent, (char *) "menuBar_1", args, n);
        XtManageChild(menuBar_1);
        addQuickHelp(menuBar_1);
        addHelpId(menuBar_1, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Pulldown menus are not managed. Motif posts each one through the cascade button whose
        // XmNsubMenuId names it, so every pulldown is created before its cascade button.
        FileMenu = XmCreatePulldownMenu(parent, (char *) "FileMenu", args, n);
        addQuickHelp(FileMenu);
        addHelpId(FileMenu, -1);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Save is created but, unlike its siblings, not managed, so it does not appear in the File
        // menu while it stays unmanaged; its activate callback is still registered in
        // addCallbacks.
        Save = XtCreateWidget("Save", xmPushButtonWidgetClass,
            parent, args, n);
        addQuickHelp(Save);
        addHelpId(Save, -1);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        exportLatex = XtCreateWidget("exportLatex", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(exportLatex);
        addQuickHelp(exportLatex);
        addHelpId(exportLatex, -1);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Exit = XtCreateWidget("Exit", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Exit);
        addQuickHelp(Exit);
        addHelpId(Exit, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) FileMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The File cascade button posts FileMenu; XmNsubMenuId needs FileMenu to exist already,
        // hence its creation above.
        File = XtCreateWidget("File", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(File);
        addQuickHelp(File);
        addHelpId(File, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // No entries are created in EditMenu.
        EditMenu = XmCreatePulldownMenu(parent, (char *) "EditMenu", args, n);
        addQuickHelp(EditMenu);
        addHelpId(EditMenu, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) EditMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Edit is not managed, so among the menu bar's cascade buttons only File, View and
        // Navigate are shown.
        Edit = XtCreateWidget("Edit", xmCascadeButtonWidgetClass,
            parent, args, n);
        addQuickHelp(Edit);
        addHelpId(Edit, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ViewMenu = XmCreatePulldownMenu(parent, (char *) "ViewMenu", args, n);
        addQuickHelp(ViewMenu);
        addHelpId(ViewMenu, -1);
    }
    {
        Widget parent = ViewMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // contentsButton is a toggle; addCallbacks listens on XmNvalueChangedCallback, which fires
        // each time its state flips.
        contentsButton = XtCreateWidget("contentsButton", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(contentsButton);
        addQuickHelp(contentsButton);
        addHelpId(contentsButton, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) ViewMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        View = XtCreateWidget("View", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(View);
        addQuickHelp(View);
        addHelpId(View, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        NavigateMenu = XmCreatePulldownMenu(parent, (char *) "NavigateMenu", args, n);
        addQuickHelp(NavigateMenu);
        addHelpId(NavigateMenu, -1);
    }
    {
        Widget parent = NavigateMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Activating findButton runs manageFindDialog_CB, which builds the find dialog on first
        // use and then shows it.
        findButton = XtCreateWidget("findButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(findButton);
        addQuickHelp(findButton);
        addHelpId(findButton, -1);
    }
    {
        Widget parent = NavigateMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // historyBack and historyForward share their handlers with the arrow buttons backButton
        // and forwardButton, as addCallbacks shows.
        historyBack = XtCreateWidget("historyBack", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(historyBack);
        addQuickHelp(historyBack);
        addHelpId(historyBack, -1);
    }
    {
        Widget parent = NavigateMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        historyForward = XtCreateWidget("historyForward", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(historyForward);
        addQuickHelp(historyForward);
        addHelpId(historyForward, -1);
    }
    {
        Widget parent = NavigateMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // lastSection and nextSection route to do_lastSection and do_nextSection through their
        // static trampolines.
        lastSection = XtCreateWidget("lastSection", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(lastSection);
        addQuickHelp(lastSection);
        addHelpId(lastSection, -1);
    }
    {
        Widget parent = NavigateMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        nextSection = XtCreateWidget("nextSection", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(nextSection);
        addQuickHelp(nextSection);
        addHelpId(nextSection, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) NavigateMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Navigate = XtCreateWidget("Navigate", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(Navigate);
        addQuickHelp(Navigate);
        addHelpId(Navigate, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNarrowDirection, (XtArgVal) XmARROW_LEFT},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) menuBar_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // A 30 by 30 left arrow placed 5 pixels from the form's left edge and 5 pixels below the
        // menu bar.
        backButton = XtCreateWidget("backButton", xmArrowButtonWidgetClass,
            parent, args, n);
        XtManageChild(backButton);
        addQuickHelp(backButton);
        addHelpId(backButton, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNorientation, (XtArgVal) XmHORIZONTAL},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) backButton},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The pane is attached 5 pixels below backButton and to both sides of the form. Its
        // XmNbottomAttachment is XmATTACH_WIDGET, but no bottom widget is given yet, because
        // quickHelp, the widget it rests on, is created later; addRelations supplies it.
        // Horizontal orientation lays the panes side by side.
        panedWindow = XtCreateWidget("panedWindow", xmPanedWindowWidgetClass,
            parent, args, n);
        XtManageChild(panedWindow);
        addQuickHelp(panedWindow);
        addHelpId(panedWindow, -1);
    }
    {
        Widget parent = panedWindow;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 244},
            {(String) XmNwidth, (XtArgVal) 200},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // frame is the first, left pane, with a requested width of 200; nothing is created inside
        // it here.
        frame = XtCreateWidget("frame", xmFrameWidgetClass,
            parent, args, n);
        XtManageChild(frame);
        addQuickHelp(frame);
        addHelpId(frame, -1);
    }
    {
        Widget parent = panedWindow;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // scrolledWindow is the second pane and holds the help text widget.
        scrolledWindow = XtCreateWidget("scrolledWindow", xmScrolledWindowWidgetClass,
            parent, args, n);
        XtManageChild(scrolledWindow);
        addQuickHelp(scrolledWindow);
        addHelpId(scrolledWindow, -1);
    }
    {
        Widget parent = scrolledWindow;
        Arg args[] = {
            {(String) XmNeditMode, (XtArgVal) XmMULTI_LINE_EDIT},
            {(String) XmNscrollHorizontal, (XtArgVal) 0},
            {(String) XmNwordWrap, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Multi-line text: Motif applies word wrap only when horizontal scrolling is off, which
        // XmNscrollHorizontal 0 ensures. Its modifyVerify callback, registered in addCallbacks,
        // runs before each change is applied.
        text = XtCreateWidget("text", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(text);
        addQuickHelp(text);
        addHelpId(text, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNarrowDirection, (XtArgVal) XmARROW_RIGHT},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNleftWidget, (XtArgVal) backButton},
            {(String) XmNtopWidget, (XtArgVal) menuBar_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // forwardButton sits 5 pixels right of backButton. With backButton at x 5 and 30 wide,
        // forwardButton's left edge is 5 + 30 + 5 = 40.
        forwardButton = XtCreateWidget("forwardButton", xmArrowButtonWidgetClass,
            parent, args, n);
        XtManageChild(forwardButton);
        addQuickHelp(forwardButton);
        addHelpId(forwardButton, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_END},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNleftWidget, (XtArgVal) forwardButton},
            {(String) XmNtopWidget, (XtArgVal) menuBar_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // titleLabel sits 10 pixels right of forwardButton, so at 40 + 30 + 10 = 80;
        // XmALIGNMENT_END right-aligns whatever label it shows. No label string is set here.
        titleLabel = XtCreateWidget("titleLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(titleLabel);
        addQuickHelp(titleLabel);
        addHelpId(titleLabel, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 469},
            {(String) XmNautoShowCursorPosition, (XtArgVal) 0},
            {(String) XmNcursorPositionVisible, (XtArgVal) 0},
            {(String) XmNeditable, (XtArgVal) 0},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 2},
            {(String) XmNleftWidget, (XtArgVal) titleLabel},
            {(String) XmNtopWidget, (XtArgVal) menuBar_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The title text cannot be edited and shows no cursor. It reaches from 1 pixel right of
        // titleLabel to 5 pixels short of the form's right edge, so with both sides attached the
        // 469 width is only a starting request. Its top offset is 2, against 5 for the buttons
        // beside it.
        titleText = XtCreateWidget("titleText", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(titleText);
        addQuickHelp(titleText);
        addHelpId(titleText, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 20},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", " ")},
            {(String) XmNrecomputeSize, (XtArgVal) 0},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // A status line across the bottom of the form. Its label is a single space converted to an
        // XmString by RES_CONVERT, using the local parent. With recomputeSize 0 the label keeps
        // its size, height 20, when its text changes later. panedWindow's bottom is tied to it in
        // addRelations.
        quickHelp = XtCreateWidget("quickHelp", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(quickHelp);
        addQuickHelp(quickHelp);
        addHelpId(quickHelp, -1);
    }
}

// Registers handlers after createWidgets, since each target widget must already exist. Every
// registration passes this as client data, which the static _CB functions below cast back to
// RyvHelp_base to reach the matching member. Save's handler is registered even though Save is
// unmanaged.
void RyvHelp_base::addCallbacks()
{
    XtAddCallback(Save, XmNactivateCallback, saveFile_CB, (XtPointer) this);
    XtAddCallback(exportLatex, XmNactivateCallback, manageExportDialog_CB, (XtPointer) this);
    XtAddCallback(Exit, XmNactivateCallback, exitRyvHelp_CB, (XtPointer) this);
    XtAddCallback(contentsButton, XmNvalueChangedCallback, contentsButtonChanged_CB, (XtPointer) this);
    XtAddCallback(findButton, XmNactivateCallback, manageFindDialog_CB, (XtPointer) this);
    // historyBack and backButton both go to do_backward_CB, as historyForward and forwardButton go
    // to do_forward_CB, so a menu entry and its arrow produce the same result.
    XtAddCallback(historyBack, XmNactivateCallback, do_backward_CB, (XtPointer) this);
    XtAddCallback(historyForward, XmNactivateCallback, do_forward_CB, (XtPointer) this);
    XtAddCallback(lastSection, XmNactivateCallback, do_lastSection_CB, (XtPointer) this);
    XtAddCallback(nextSection, XmNactivateCallback, do_nextSection_CB, (XtPointer) this);
    XtAddCallback(backButton, XmNactivateCallback, do_backward_CB, (XtPointer) this);
    // modifyVerify fires before the edit is applied, and its call data is the text widget's verify
    // structure, which reaches textValueChanged unchanged.
    XtAddCallback(text, XmNmodifyVerifyCallback, textValueChanged_CB, (XtPointer) this);
    XtAddCallback(forwardButton, XmNactivateCallback, do_forward_CB, (XtPointer) this);
}

// Runs last because quickHelp is created after panedWindow, so this attachment cannot go in
// panedWindow's own Arg list. Once the bottom widget is set, the paned window fills the space
// between backButton and the quickHelp status line. The trailing nullptr ends the varargs list.
void RyvHelp_base::addRelations()
{
    XtVaSetValues(panedWindow, XmNbottomWidget, quickHelp, nullptr);
}

// Builds titleDialog lazily, on the first request. The early return relies on titleDialog being
// null until then, so later calls reuse the same dialog and never add its callbacks a second time.
// Full application modal style blocks input to the application's other windows while the dialog is
// up; XmNautoUnmanage is left at its default.
void RyvHelp_base::makeTitleDialog()
{
    if (titleDialog)
        return;
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNdialogStyle, (XtArgVal) XmDIALOG_FULL_APPLICATION_MODAL},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        titleDialog = XmCreatePromptDialog(parent, (char *) "titleDialog", args, n);
        addQuickHelp(titleDialog);
        addHelpId(titleDialog, -1);
    }
    // The map callback runs titleDialogMap every time the dialog is mapped, not only when it is
    // created; OK goes to titleChanged.
    XtAddCallback(titleDialog, XmNmapCallback, titleDialogMap_CB, (XtPointer) this);
    XtAddCallback(titleDialog, XmNokCallback, titleChanged_CB, (XtPointer) this);
    // dialogMade is called only after the dialog's children and callbacks are in place.
    dialogMade(titleDialog);
}

// A static callback: it casts the client data back to the window, builds the dialog if it is
// missing, then manages it, which puts it on screen.
void RyvHelp_base::manageTitleDialog_CB(Widget, XtPointer window, XtPointer)
{
    RyvHelp_base *self = (RyvHelp_base *) window;
    self->makeTitleDialog();
    XtManageChild(self->titleDialog);
}

// Built like titleDialog, but XmNautoUnmanage 0 means OK and Cancel do not close the dialog; it
// stays up until something unmanages it.
void RyvHelp_base::makeIdentDialog()
{
    if (identDialog)
        return;
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {(String) XmNdialogStyle, (XtArgVal) XmDIALOG_FULL_APPLICATION_MODAL},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        identDialog = XmCreatePromptDialog(parent, (char *) "identDialog", args, n);
        addQuickHelp(identDialog);
        addHelpId(identDialog, -1);
    }
    XtAddCallback(identDialog, XmNmapCallback, identDialogMap_CB, (XtPointer) this);
    XtAddCallback(identDialog, XmNokCallback, identChanged_CB, (XtPointer) this);
    dialogMade(identDialog);
}

void RyvHelp_base::manageIdentDialog_CB(Widget, XtPointer window, XtPointer)
{
    RyvHelp_base *self = (RyvHelp_base *) window;
    self->makeIdentDialog();
    XtManageChild(self->identDialog);
}

// The find dialog is given no dialog style, unlike the title and ident dialogs. XmNautoUnmanage 0
// keeps it open after OK or Cancel, whose callbacks are registered below. XmPLACE_BELOW_SELECTION
// puts the extra child under the text field.
void RyvHelp_base::makeFindDialog()
{
    if (findDialog)
        return;
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {(String) XmNchildPlacement, (XtArgVal) XmPLACE_BELOW_SELECTION},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        findDialog = XmCreatePromptDialog(parent, (char *) "findDialog", args, n);
        addQuickHelp(findDialog);
        addHelpId(findDialog, -1);
    }
    {
        Widget parent = findDialog;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // rowColumn_1 is the prompt dialog's extra child and stacks the two toggles created next.
        rowColumn_1 = XtCreateWidget("rowColumn_1", xmRowColumnWidgetClass,
            parent, args, n);
        XtManageChild(rowColumn_1);
        addQuickHelp(rowColumn_1);
        addHelpId(rowColumn_1, -1);
    }
    {
        Widget parent = rowColumn_1;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        findBeginToggle = XtCreateWidget("findBeginToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(findBeginToggle);
        addQuickHelp(findBeginToggle);
        addHelpId(findBeginToggle, -1);
    }
    {
        Widget parent = rowColumn_1;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        findCaseToggle = XtCreateWidget("findCaseToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(findCaseToggle);
        addQuickHelp(findCaseToggle);
        addHelpId(findCaseToggle, -1);
    }
    XtAddCallback(findDialog, XmNcancelCallback, cancelFindDialog_CB, (XtPointer) this);
    XtAddCallback(findDialog, XmNmapCallback, mapFindDialog_CB, (XtPointer) this);
    XtAddCallback(findDialog, XmNokCallback, okFindDialog_CB, (XtPointer) this);
    dialogMade(findDialog);
}

void RyvHelp_base::manageFindDialog_CB(Widget, XtPointer window, XtPointer)
{
    RyvHelp_base *self = (RyvHelp_base *) window;
    self->makeFindDialog();
    XtManageChild(self->findDialog);
}

// The export dialog is a file selection box, and XmNautoUnmanage 1 lets its OK and Cancel buttons
// close it. An option menu built from exportPulldown is added to it as an extra child.
void RyvHelp_base::makeExportDialog()
{
    if (exportDialog)
        return;
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        exportDialog = XmCreateFileSelectionDialog(parent, (char *) "exportDialog", args, n);
        addQuickHelp(exportDialog);
        addHelpId(exportDialog, -1);
    }
    {
        Widget parent = exportDialog;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The pulldown must exist before the option menu, which names it through XmNsubMenuId;
        // like the other pulldowns it is not managed.
        exportPulldown = XmCreatePulldownMenu(parent, (char *) "exportPulldown", args, n);
        addQuickHelp(exportPulldown);
        addHelpId(exportPulldown, -1);
    }
    {
        Widget parent = exportPulldown;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        plainText = XtCreateWidget("plainText", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(plainText);
        addQuickHelp(plainText);
        addHelpId(plainText, -1);
    }
    {
        Widget parent = exportPulldown;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        latexFormat = XtCreateWidget("latexFormat", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(latexFormat);
        addQuickHelp(latexFormat);
        addHelpId(latexFormat, -1);
    }
    {
        Widget parent = exportPulldown;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        htmlText = XtCreateWidget("htmlText", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(htmlText);
        addQuickHelp(htmlText);
        addHelpId(htmlText, -1);
    }
    {
        Widget parent = exportDialog;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) exportPulldown},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The option menu offers the three entries plainText, latexFormat and htmlText.
        exportType = XmCreateOptionMenu(parent, (char *) "exportType", args, n);
        XtManageChild(exportType);
        addQuickHelp(exportType);
        addHelpId(exportType, -1);
    }
    XtAddCallback(exportDialog, XmNmapCallback, mapExportDialog_CB, (XtPointer) this);
    XtAddCallback(exportDialog, XmNokCallback, do_export_CB, (XtPointer) this);
    // When a RowColumn has an entry callback, Motif calls it for activation of any entry instead
    // of the entry's own activate callback. Its call data names the chosen button, so
    // exportTypeChanged can tell which format was picked.
    XtAddCallback(exportPulldown, XmNentryCallback, exportTypeChanged_CB, (XtPointer) this);
    dialogMade(exportDialog);
}

// Bound to the exportLatex entry of the File menu in addCallbacks.
void RyvHelp_base::manageExportDialog_CB(Widget, XtPointer window, XtPointer)
{
    RyvHelp_base *self = (RyvHelp_base *) window;
    self->makeExportDialog();
    XtManageChild(self->exportDialog);
}

// This and the _CB functions below are static Xt callbacks. Each casts clientData, the this given
// at registration, back to the window and passes the widget and callData unchanged to the member
// of the same name without _CB.
void RyvHelp_base::titleDialogMap_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->titleDialogMap(w, callData);
}

void RyvHelp_base::titleChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->titleChanged(w, callData);
}

void RyvHelp_base::identDialogMap_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->identDialogMap(w, callData);
}

void RyvHelp_base::identChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->identChanged(w, callData);
}

void RyvHelp_base::cancelFindDialog_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->cancelFindDialog(w, callData);
}

void RyvHelp_base::mapFindDialog_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->mapFindDialog(w, callData);
}

void RyvHelp_base::okFindDialog_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->okFindDialog(w, callData);
}

void RyvHelp_base::saveFile_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->saveFile(w, callData);
}

void RyvHelp_base::exitRyvHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->exitRyvHelp(w, callData);
}

void RyvHelp_base::contentsButtonChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->contentsButtonChanged(w, callData);
}

// Reached from both historyBack and backButton.
void RyvHelp_base::do_backward_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->do_backward(w, callData);
}

// Reached from both historyForward and forwardButton.
void RyvHelp_base::do_forward_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->do_forward(w, callData);
}

void RyvHelp_base::do_lastSection_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->do_lastSection(w, callData);
}

void RyvHelp_base::do_nextSection_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->do_nextSection(w, callData);
}

// Fired by the text widget's modifyVerify callback, so the member runs before the change is
// applied.
void RyvHelp_base::textValueChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->textValueChanged(w, callData);
}

void RyvHelp_base::mapExportDialog_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->mapExportDialog(w, callData);
}

// Fired by the export dialog's OK button.
void RyvHelp_base::do_export_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->do_export(w, callData);
}

// Fired through the pulldown's entry callback, with callData from the RowColumn identifying the
// chosen entry.
void RyvHelp_base::exportTypeChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((RyvHelp_base *) clientData)->exportTypeChanged(w, callData);
}

