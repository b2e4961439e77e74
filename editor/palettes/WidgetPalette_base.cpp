// WidgetPalette_base.cpp: creates the widgets of the window WidgetPalette and connects
// them; written by genbase from editor/palettes/WidgetPalette.i.
#include "editor/palettes/WidgetPalette_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/PanedW.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/CascadeB.h>
#include <Xm/PushB.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

// Builds the root through createRoot with the title in shellArgs plus the caller's args, then runs
// three steps in a fixed order: widgets first, because the callbacks and the relations both need
// every widget to exist.
WidgetPalette_base::WidgetPalette_base(Widget parent, ArgList args, Cardinal n)
{
    // The trailing null entry only ends the list; the count passed on is XtNumber minus one, here
    // 2 - 1 = 1 argument.
    Arg shellArgs[] = {
        {(String) XmNtitle, (XtArgVal) "Widget Class Palette"},
        {nullptr, 0}};
    // The root's name, "WidgetPalette", is the first part that each line of resourceLines matches.
    baseWidget = createRoot("WidgetPalette", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    createWidgets();
    addCallbacks();
    addRelations();
}

// Creates each widget in its own block, parents before children, and gives every widget quick help
// and a help id; it manages every widget except the three pulldown menus, which their cascade
// buttons pop up.
void WidgetPalette_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget WidgetPalette = baseWidget;
    {
        // Each block names its own parent, because RES_CONVERT converts its text for the widget
        // called parent in scope.
        Widget parent = WidgetPalette;
        // Width 300 is the space the paned window and the menu bar fill: 300 minus their left and
        // right offsets of 1 gives their width of 298.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 550},
            {(String) XmNwidth, (XtArgVal) 300},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) -30},
            {(String) XmNdefaultPosition, (XtArgVal) 0},
            {nullptr, 0}};
        // The count leaves out the null terminator: 6 entries give n = 5.
        Cardinal n = XtNumber(args) - 1;
        WidgetCreateForm = XtCreateWidget("WidgetCreateForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(WidgetCreateForm);
        // addQuickHelp and addHelpId are called for every widget here, the unmanaged pulldowns
        // included.
        addQuickHelp(WidgetCreateForm);
        // Only this form gets help id 14, the same node WidgetPalette::do_help opens; every other
        // widget here gets -1.
        addHelpId(WidgetCreateForm, 14);
    }
    {
        Widget parent = WidgetCreateForm;
        // Both vertical attachments point at widgets not made yet, the menu bar above and the
        // quick help line below; addRelations names them once they exist.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 498},
            {(String) XmNwidth, (XtArgVal) 298},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 40},
            {(String) XmNmarginHeight, (XtArgVal) 0},
            {(String) XmNmarginWidth, (XtArgVal) 0},
            {(String) XmNspacing, (XtArgVal) 2},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        WidgetPanedWindow = XtCreateWidget("WidgetPanedWindow", xmPanedWindowWidgetClass,
            parent, args, n);
        XtManageChild(WidgetPanedWindow);
        addQuickHelp(WidgetPanedWindow);
        addHelpId(WidgetPanedWindow, -1);
    }
    {
        Widget parent = WidgetPanedWindow;
        // The four pane heights, 100 + 130 + 140 + 122 = 492, plus three gaps of spacing 2, fill
        // the paned window's 498; paneMinimum 50 stops a pane from being dragged smaller than
        // that.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 100},
            {(String) XmNwidth, (XtArgVal) 298},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {(String) XmNpaneMinimum, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Pane for the shell classes; it holds its label and, once WidgetPalette adds it, the icon
        // view below.
        ShellForm = XtCreateWidget("ShellForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(ShellForm);
        addQuickHelp(ShellForm);
        addHelpId(ShellForm, -1);
    }
    {
        Widget parent = ShellForm;
        // Each pane's label sits at the top left of its form, 5 from each edge, and WidgetPalette
        // attaches the pane's icon view below it.
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 20},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Shells:")},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ShellLabel = XtCreateWidget("ShellLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(ShellLabel);
        addQuickHelp(ShellLabel);
        addHelpId(ShellLabel, -1);
    }
    {
        Widget parent = WidgetPanedWindow;
        // y 102 is the first pane's height 100 plus the spacing 2.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 130},
            {(String) XmNwidth, (XtArgVal) 298},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 102},
            {(String) XmNpaneMinimum, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ManagerForm = XtCreateWidget("ManagerForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(ManagerForm);
        addQuickHelp(ManagerForm);
        addHelpId(ManagerForm, -1);
    }
    {
        Widget parent = ManagerForm;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 20},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Managers:")},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ManagerLabel = XtCreateWidget("ManagerLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(ManagerLabel);
        addQuickHelp(ManagerLabel);
        addHelpId(ManagerLabel, -1);
    }
    {
        Widget parent = WidgetPanedWindow;
        // y 234 continues that sum: 102 + 130 + 2.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 140},
            {(String) XmNwidth, (XtArgVal) 298},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 234},
            {(String) XmNpaneMinimum, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        PrimitiveForm = XtCreateWidget("PrimitiveForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(PrimitiveForm);
        addQuickHelp(PrimitiveForm);
        addHelpId(PrimitiveForm, -1);
    }
    {
        Widget parent = PrimitiveForm;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 20},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Primitives:")},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        PrimitiveLabel = XtCreateWidget("PrimitiveLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(PrimitiveLabel);
        addQuickHelp(PrimitiveLabel);
        addHelpId(PrimitiveLabel, -1);
    }
    {
        Widget parent = WidgetPanedWindow;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 122},
            {(String) XmNwidth, (XtArgVal) 298},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 286},
            {(String) XmNpaneMinimum, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        DialogForm = XtCreateWidget("DialogForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(DialogForm);
        addQuickHelp(DialogForm);
        addHelpId(DialogForm, -1);
    }
    {
        Widget parent = DialogForm;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 20},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Dialogs:")},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        DialogLabel = XtCreateWidget("DialogLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(DialogLabel);
        addQuickHelp(DialogLabel);
        addHelpId(DialogLabel, -1);
    }
    {
        Widget parent = WidgetCreateForm;
        // Spans the bottom of the outer form, 5 in from each side; its single-space text shows
        // until quick help is written to it, since WidgetPalette passes this label to
        // setQuickHelpLabel.
        Arg args[] = {
            {(String) XmNx, (XtArgVal) -30},
            {(String) XmNy, (XtArgVal) 100},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", " ")},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        quickHelp = XtCreateWidget("quickHelp", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(quickHelp);
        addQuickHelp(quickHelp);
        addHelpId(quickHelp, -1);
    }
    {
        Widget parent = WidgetCreateForm;
        // The menu bar is attached to the top of the form, 1 from the top and the sides, and the
        // paned window hangs below it.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 298},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 0},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Made by XmCreateMenuBar, which gives a row column set up as a horizontal menu bar, not
        // by XtCreateWidget.
        menuBar_1 = XmCreateMenuBar(parent, (char *) "menuBar_1", args, n);
        XtManageChild(menuBar_1);
        addQuickHelp(menuBar_1);
        addHelpId(menuBar_1, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Made before fileButton, whose XmNsubMenuId must name it at creation; it stays unmanaged,
        // as a pulldown is shown only when its cascade opens it.
        fileMenu = XmCreatePulldownMenu(parent, (char *) "fileMenu", args, n);
        addQuickHelp(fileMenu);
        addHelpId(fileMenu, -1);
    }
    {
        Widget parent = fileMenu;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Hide entry, connected to do_close in addCallbacks; its label and mnemonic come from
        // resourceLines.
        fileClose = XtCreateWidget("fileClose", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(fileClose);
        addQuickHelp(fileClose);
        addHelpId(fileClose, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {(String) XmNsubMenuId, (XtArgVal) fileMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        fileButton = XtCreateWidget("fileButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(fileButton);
        addQuickHelp(fileButton);
        addHelpId(fileButton, -1);
    }
    {
        Widget parent = menuBar_1;
        // radioBehavior makes setting one toggle in this menu unset the others; the menu starts
        // empty here.
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {(String) XmNradioBehavior, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Left unmanaged and empty; WidgetPalette's constructor creates one toggle per shell class
        // inside it.
        defaultShellMenu = XmCreatePulldownMenu(parent, (char *) "defaultShellMenu", args, n);
        addQuickHelp(defaultShellMenu);
        addHelpId(defaultShellMenu, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {(String) XmNsubMenuId, (XtArgVal) defaultShellMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        defaultShellButton = XtCreateWidget("defaultShellButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(defaultShellButton);
        addQuickHelp(defaultShellButton);
        addHelpId(defaultShellButton, -1);
    }
    {
        Widget parent = menuBar_1;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Help menu follows the same order as the others: first the pane, then its entry, then
        // the cascade that names it.
        helpMenu = XmCreatePulldownMenu(parent, (char *) "helpMenu", args, n);
        addQuickHelp(helpMenu);
        addHelpId(helpMenu, -1);
    }
    {
        Widget parent = helpMenu;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Help entry, connected to do_help; its label and mnemonic come from resourceLines.
        helpHelp = XtCreateWidget("helpHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(helpHelp);
        addQuickHelp(helpHelp);
        addHelpId(helpHelp, -1);
    }
    {
        Widget parent = menuBar_1;
        // The help cascade is the only one that sets its mnemonic in code, converted from the text
        // "H" to a KeySym; the other cascades take theirs from resourceLines.
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {(String) XmNmnemonic, (XtArgVal) RES_CONVERT("KeySym", "H")},
            {(String) XmNsubMenuId, (XtArgVal) helpMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        helpButton = XtCreateWidget("helpButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(helpButton);
        addQuickHelp(helpButton);
        addHelpId(helpButton, -1);
    }
}

// Each callback passes this as client data, which the static trampolines cast back to reach the
// virtual handler.
void WidgetPalette_base::addCallbacks()
{
    XtAddCallback(fileClose, XmNactivateCallback, do_close_CB, (XtPointer) this);
    // Set on the menu itself: the entry callback reports activity of the menu's entries, with the
    // entry in the call data's widget field, which defaultShellSet reads.
    XtAddCallback(defaultShellMenu, XmNentryCallback, defaultShellSet_CB, (XtPointer) this);
    // Runs each time the Default Shell menu is mapped; WidgetPalette gives it an empty handler.
    XtAddCallback(defaultShellMenu, XmNmapCallback, defaultShellMap_CB, (XtPointer) this);
    XtAddCallback(helpHelp, XmNactivateCallback, do_help_CB, (XtPointer) this);
}

// Runs after createWidgets because each value names a widget that was created after the one it is
// set on.
void WidgetPalette_base::addRelations()
{
    // Completes the paned window's XmATTACH_WIDGET attachments from creation: bottom to the quick
    // help line, top to the menu bar.
    XtVaSetValues(WidgetPanedWindow, XmNbottomWidget, quickHelp, nullptr);
    XtVaSetValues(WidgetPanedWindow, XmNtopWidget, menuBar_1, nullptr);
    // Motif places the menu bar's help widget at the right end of the bar.
    XtVaSetValues(menuBar_1, XmNmenuHelpWidget, helpButton, nullptr);
}

// clientData is the this passed in addCallbacks, so the call reaches the derived class's override.
void WidgetPalette_base::do_close_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((WidgetPalette_base *) clientData)->do_close(w, callData);
}

// Here w is the menu pane, so the handler looks at the call data's widget to find the toggle.
void WidgetPalette_base::defaultShellSet_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((WidgetPalette_base *) clientData)->defaultShellSet(w, callData);
}

void WidgetPalette_base::defaultShellMap_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((WidgetPalette_base *) clientData)->defaultShellMap(w, callData);
}

// Reached from the Help menu's one entry, helpHelp.
void WidgetPalette_base::do_help_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((WidgetPalette_base *) clientData)->do_help(w, callData);
}

