// LresEditor_base.cpp: creates the widgets of the window LresEditor and connects
// them; written by genbase from editor/resources/LresEditor.i.
#include "editor/resources/LresEditor_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/PushB.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/ToggleB.h>
#include <Xm/RowColumn.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

LresEditor_base::LresEditor_base(Widget parent, ArgList args, Cardinal n)
{
    // The window has no shell arguments of its own: the {nullptr, 0} entry only keeps the array
    // non-empty, and XtNumber - 1 leaves it out.
    Arg shellArgs[] = {
        {nullptr, 0}};
    baseWidget = createRoot("LresEditor", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    // The three steps must run in this order, because callbacks and relations use the widgets that
    // createWidgets makes.
    createWidgets();
    addCallbacks();
    addRelations();
}

// Each widget is made in its own block with its own parent and arguments; any widget named in an
// attachment or as subMenuId is always created before the widget that uses it.
void LresEditor_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget LresEditor = baseWidget;
    {
        // Form fills the 660x400 window and holds everything else. It gets help id 3, the number
        // LresEditor passes to getHelp, while every other widget gets -1.
        Widget parent = LresEditor;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 400},
            {(String) XmNwidth, (XtArgVal) 660},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Form = XtCreateWidget("Form", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(Form);
        addQuickHelp(Form);
        addHelpId(Form, 3);
    }
    {
        Widget parent = Form;
        // The quick-help line spans the bottom, 1 pixel from the form's edges. Its label is one
        // space, so it has a text height before any help text arrives, and recomputeSize 0 keeps
        // its size fixed when showLine or quick help changes the text.
        Arg args[] = {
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
        QuickHelpLabel = XtCreateWidget("QuickHelpLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(QuickHelpLabel);
        addQuickHelp(QuickHelpLabel);
        addHelpId(QuickHelpLabel, -1);
    }
    {
        Widget parent = Form;
        // Apply sits 3 pixels above the quick-help line, 5 pixels from the left edge; all three
        // buttons are 100x30.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 3},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNbottomWidget, (XtArgVal) QuickHelpLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Apply = XtCreateWidget("Apply", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Apply);
        addQuickHelp(Apply);
        addHelpId(Apply, -1);
    }
    {
        Widget parent = Form;
        // Close is centred: its left edge is at 50% of the form minus half of its 100-pixel width.
        // In a 660-pixel form that is 330 - 50 = 280, so it spans 280 to 380.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 3},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -50},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {(String) XmNbottomWidget, (XtArgVal) QuickHelpLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Close = XtCreateWidget("Close", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Close);
        addQuickHelp(Close);
        addHelpId(Close, -1);
    }
    {
        Widget parent = Form;
        // Help sits 3 pixels from the right edge, on the same baseline as Apply and Close.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 3},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 3},
            {(String) XmNbottomWidget, (XtArgVal) QuickHelpLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Help = XtCreateWidget("Help", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Help);
        addQuickHelp(Help);
        addHelpId(Help, -1);
    }
    {
        Widget parent = Form;
        // The scrolled window fills the form from 40 pixels below the top, which leaves room for
        // Menu and AutoLoad at offset 5, down to 3 pixels above Apply. Automatic scrolling lets a
        // page taller than the window scroll.
        Arg args[] = {
            {(String) XmNscrollingPolicy, (XtArgVal) XmAUTOMATIC},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 3},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 40},
            {(String) XmNbottomWidget, (XtArgVal) Apply},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ScrolledWindow = XtCreateWidget("ScrolledWindow", xmScrolledWindowWidgetClass,
            parent, args, n);
        XtManageChild(ScrolledWindow);
        addQuickHelp(ScrolledWindow);
        addHelpId(ScrolledWindow, -1);
    }
    {
        Widget parent = ScrolledWindow;
        // Box is the Extra page and is not managed here; switchTo in LresEditor makes it the work
        // window and manages it when that page is shown.
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Box = XtCreateWidget("Box", xmFormWidgetClass,
            parent, args, n);
        addQuickHelp(Box);
        addHelpId(Box, -1);
    }
    {
        Widget parent = Box;
        // Both labels have a fixed width of 100 with recomputeSize off, so the fields to their
        // right start at the same place.
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNrecomputeSize, (XtArgVal) 0},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 20},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ExtraNameLabel = XtCreateWidget("ExtraNameLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(ExtraNameLabel);
        addQuickHelp(ExtraNameLabel);
        addHelpId(ExtraNameLabel, -1);
    }
    {
        Widget parent = Box;
        // The name field is 5 pixels right of its label, and its top is 10 pixels above the
        // label's top.
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) -10},
            {(String) XmNleftWidget, (XtArgVal) ExtraNameLabel},
            {(String) XmNtopWidget, (XtArgVal) ExtraNameLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ExtraNameText = XtCreateWidget("ExtraNameText", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(ExtraNameText);
        addQuickHelp(ExtraNameText);
        addHelpId(ExtraNameText, -1);
    }
    {
        Widget parent = Box;
        // The manage label is 20 pixels below the name label and has the same fixed width.
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNrecomputeSize, (XtArgVal) 0},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 20},
            {(String) XmNtopWidget, (XtArgVal) ExtraNameLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ExtraManageLabel = XtCreateWidget("ExtraManageLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(ExtraManageLabel);
        addQuickHelp(ExtraManageLabel);
        addHelpId(ExtraManageLabel, -1);
    }
    {
        Widget parent = Box;
        // The toggle is 5 pixels right of its label, and its top is 5 pixels above the label's
        // top.
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) -5},
            {(String) XmNleftWidget, (XtArgVal) ExtraManageLabel},
            {(String) XmNtopWidget, (XtArgVal) ExtraManageLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ExtraManageToggle = XtCreateWidget("ExtraManageToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(ExtraManageToggle);
        addQuickHelp(ExtraManageToggle);
        addHelpId(ExtraManageToggle, -1);
    }
    {
        Widget parent = Form;
        // AutoLoad is in the top right corner, 5 pixels from both edges; its only callback is
        // added in addCallbacks.
        Arg args[] = {
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        AutoLoad = XtCreateWidget("AutoLoad", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(AutoLoad);
        addQuickHelp(AutoLoad);
        addHelpId(AutoLoad, -1);
    }
    {
        Widget parent = Form;
        // Switch is the option menu's pulldown pane and is left unmanaged, as the option menu
        // posts it.
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Switch = XmCreatePulldownMenu(parent, (char *) "Switch", args, n);
        addQuickHelp(Switch);
        addHelpId(Switch, -1);
    }
    {
        Widget parent = Switch;
        // The page buttons are made in PropertyWin order, the same order as the pageButtons arrays
        // in LresEditor. Their presses reach LresEditor through addAction there, not through
        // addCallbacks.
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Core = XtCreateWidget("Core", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Core);
        addQuickHelp(Core);
        addHelpId(Core, -1);
    }
    {
        Widget parent = Switch;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Specific = XtCreateWidget("Specific", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Specific);
        addQuickHelp(Specific);
        addHelpId(Specific, -1);
    }
    {
        Widget parent = Switch;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Constraint = XtCreateWidget("Constraint", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Constraint);
        addQuickHelp(Constraint);
        addHelpId(Constraint, -1);
    }
    {
        Widget parent = Switch;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Callbacks = XtCreateWidget("Callbacks", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Callbacks);
        addQuickHelp(Callbacks);
        addHelpId(Callbacks, -1);
    }
    {
        Widget parent = Switch;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Extra = XtCreateWidget("Extra", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Extra);
        addQuickHelp(Extra);
        addHelpId(Extra, -1);
    }
    {
        Widget parent = Form;
        // Menu comes last because XmNsubMenuId needs the Switch pane to exist already; it sits in
        // the top left corner across from AutoLoad.
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNsubMenuId, (XtArgVal) Switch},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Menu = XmCreateOptionMenu(parent, (char *) "Menu", args, n);
        XtManageChild(Menu);
        addQuickHelp(Menu);
        addHelpId(Menu, -1);
    }
}

void LresEditor_base::addCallbacks()
{
    // Only AutoLoad gets a callback here, with this as its client data; the LresEditor destructor
    // removes it again.
    XtAddCallback(AutoLoad, XmNvalueChangedCallback, autoLoadCallback_CB, (XtPointer) this);
}

// Empty, because the only resource that names another widget, XmNsubMenuId, is set when Menu is
// created.
void LresEditor_base::addRelations()
{
}

// clientData is the editor that addCallbacks registered, and the call reaches the derived class's
// autoLoadCallback through the virtual table.
void LresEditor_base::autoLoadCallback_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((LresEditor_base *) clientData)->autoLoadCallback(w, callData);
}

