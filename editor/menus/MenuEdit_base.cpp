// MenuEdit_base.cpp: creates the widgets of the window MenuEdit and connects
// them; written by genbase from editor/menus/MenuEdit.i.
#include "editor/menus/MenuEdit_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/ArrowB.h>
#include <Xm/PushB.h>
#include <Xm/Separator.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

MenuEdit_base::MenuEdit_base(Widget parent, ArgList args, Cardinal n)
{
    // The shell starts at 360 by 354, the same size as the form. The null entry at the end is
    // never passed, because every count here is XtNumber minus one.
    Arg shellArgs[] = {
        {(String) XmNheight, (XtArgVal) 354},
        {(String) XmNwidth, (XtArgVal) 360},
        {nullptr, 0}};
    // The caller's args and n go to createRoot together with the shell's own size.
    baseWidget = createRoot("MenuEdit", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    // The order matters: callbacks and relations need the widgets that createWidgets stores in the
    // members.
    createWidgets();
    addCallbacks();
    addRelations();
}

void MenuEdit_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget MenuEdit = baseWidget;
    {
        Widget parent = MenuEdit;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 354},
            {(String) XmNwidth, (XtArgVal) 360},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The form fills the shell from its origin at 360 by 354. It is the parent of every other
        // widget, and MenuEdit later lays its list of children into it.
        form = XtCreateWidget("form", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(form);
        addQuickHelp(form);
        // Only the form gets help id 12; every widget below passes -1.
        addHelpId(form, 12);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 9},
            {(String) XmNy, (XtArgVal) 7},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Label1 has no attachments, so it keeps its place at 9,7 when the window changes size.
        // Its text comes from the resource lines.
        Label1 = XtCreateWidget("Label1", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(Label1);
        addQuickHelp(Label1);
        addHelpId(Label1, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 20},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 57},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // x 249 plus width 100 puts the right edge near the form's. The right attachment with
        // offset 10 keeps it there on resize, in line with the add buttons below.
        Label2 = XtCreateWidget("Label2", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(Label2);
        addQuickHelp(Label2);
        addHelpId(Label2, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 77},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 80},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The right offset of 80 plus the width of 30 leaves 50 pixels on its right. ArrowDown, 30
        // wide at offset 50, sits in that space, so the pair stays side by side as the window
        // widens, as x 249 and 279 show.
        ArrowUp = XtCreateWidget("ArrowUp", xmArrowButtonWidgetClass,
            parent, args, n);
        XtManageChild(ArrowUp);
        addQuickHelp(ArrowUp);
        addHelpId(ArrowUp, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNx, (XtArgVal) 279},
            {(String) XmNy, (XtArgVal) 77},
            {(String) XmNarrowDirection, (XtArgVal) XmARROW_DOWN},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmARROW_DOWN turns this arrow; ArrowUp keeps the arrow button's default, which points
        // up.
        ArrowDown = XtCreateWidget("ArrowDown", xmArrowButtonWidgetClass,
            parent, args, n);
        XtManageChild(ArrowDown);
        addQuickHelp(ArrowDown);
        addHelpId(ArrowDown, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 20},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 127},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The heading over the add buttons, right-attached like them so that it moves with the
        // column.
        Label3 = XtCreateWidget("Label3", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(Label3);
        addQuickHelp(Label3);
        addHelpId(Label3, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 147},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Label")},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The add buttons stand 30 apart, from y 147 to y 267, and each is 30 high, so they touch.
        // Their label strings are converted here from text with RES_CONVERT rather than taken from
        // the resource lines.
        addLabelButton = XtCreateWidget("addLabelButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(addLabelButton);
        addQuickHelp(addLabelButton);
        addHelpId(addLabelButton, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 177},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "PushButton")},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The widget name addPushButtonLazy is the name that the resource lines and MenuEdit's
        // member use for this button.
        addPushButtonLazy = XtCreateWidget("addPushButtonLazy", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(addPushButtonLazy);
        addQuickHelp(addPushButtonLazy);
        addHelpId(addPushButtonLazy, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 207},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "ToggleButton")},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Like every button before and after it, this one is managed at once so that it is shown
        // when the shell opens.
        addToggleButtonButton = XtCreateWidget("addToggleButtonButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(addToggleButtonButton);
        addQuickHelp(addToggleButtonButton);
        addHelpId(addToggleButtonButton, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 237},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Separator")},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Ends the column that MenuEdit's constructor may make insensitive one button at a time.
        addSeparatorButton = XtCreateWidget("addSeparatorButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(addSeparatorButton);
        addQuickHelp(addSeparatorButton);
        addHelpId(addSeparatorButton, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 249},
            {(String) XmNy, (XtArgVal) 267},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "SubMenu")},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This button's handler adds two children at once: a cascade button and the pulldown menu
        // it opens.
        addSubMenuButton = XtCreateWidget("addSubMenuButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(addSubMenuButton);
        addQuickHelp(addSubMenuButton);
        addHelpId(addSubMenuButton, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 20},
            {(String) XmNwidth, (XtArgVal) 340},
            {(String) XmNx, (XtArgVal) 9},
            {(String) XmNy, (XtArgVal) 297},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 40},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Attached to the left, right and bottom, the separator stretches with the form's width.
        // It stays 40 above the bottom, just over the close button.
        Separator = XtCreateWidget("Separator", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(Separator);
        addQuickHelp(Separator);
        addHelpId(Separator, -1);
    }
    {
        Widget parent = form;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNx, (XtArgVal) 149},
            {(String) XmNy, (XtArgVal) 317},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -40},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The left edge is at the form's middle (position 50) minus 40, which is half the button's
        // width of 80, so the button stays centred. For example, at 360 wide: 180 - 40 = 140. It
        // stays 10 from the bottom.
        schliessenButton = XtCreateWidget("schliessenButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(schliessenButton);
        addQuickHelp(schliessenButton);
        addHelpId(schliessenButton, -1);
    }
}

// Each of the eight buttons gets this object as client data. The static _CB functions cast it back
// and make the virtual call that MenuEdit overrides; MenuEdit's destructor removes these same
// eight callbacks.
void MenuEdit_base::addCallbacks()
{
    XtAddCallback(ArrowUp, XmNactivateCallback, moveUp_CB, (XtPointer) this);
    XtAddCallback(ArrowDown, XmNactivateCallback, moveDown_CB, (XtPointer) this);
    XtAddCallback(addLabelButton, XmNactivateCallback, addLabel_CB, (XtPointer) this);
    XtAddCallback(addPushButtonLazy, XmNactivateCallback, addPushbutton_CB, (XtPointer) this);
    XtAddCallback(addToggleButtonButton, XmNactivateCallback, addToggleButton_CB, (XtPointer) this);
    XtAddCallback(addSeparatorButton, XmNactivateCallback, addSeparator_CB, (XtPointer) this);
    XtAddCallback(addSubMenuButton, XmNactivateCallback, addSubMenu_CB, (XtPointer) this);
    XtAddCallback(schliessenButton, XmNactivateCallback, closeMe_CB, (XtPointer) this);
}

void MenuEdit_base::addRelations()
{
}

// Static so that Xt can call it. clientData must be the object given in addCallbacks, and the
// virtual call reaches the derived editor's handler.
void MenuEdit_base::moveUp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->moveUp(w, callData);
}

void MenuEdit_base::moveDown_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->moveDown(w, callData);
}

void MenuEdit_base::addLabel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->addLabel(w, callData);
}

void MenuEdit_base::addPushbutton_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->addPushbutton(w, callData);
}

void MenuEdit_base::addToggleButton_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->addToggleButton(w, callData);
}

void MenuEdit_base::addSeparator_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->addSeparator(w, callData);
}

// A single click here may add two children and announce them together.
void MenuEdit_base::addSubMenu_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->addSubMenu(w, callData);
}

// In MenuEdit, closeMe deletes the editor, so nothing may follow the call here.
void MenuEdit_base::closeMe_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MenuEdit_base *) clientData)->closeMe(w, callData);
}

