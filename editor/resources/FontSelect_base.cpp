// FontSelect_base.cpp: creates the widgets of the window FontSelect and connects
// them; written by genbase from editor/resources/FontSelect.i.
#include "editor/resources/FontSelect_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/Text.h>
#include <Xm/PushB.h>
#include <Xm/Separator.h>
#include <Xm/ScrolledW.h>
#include <Xm/List.h>
#include <Xm/RowColumn.h>
#include <Xm/Label.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

// The shell list holds only its terminator, so createRoot gets no shell args of its own, only the
// caller's args and n. The steps run in a fixed order: every widget exists before addCallbacks
// attaches handlers, and before addRelations points attachments at widgets that were made later.
FontSelect_base::FontSelect_base(Widget parent, ArgList args, Cardinal n)
{
    // Every Arg array here ends with a null entry, so none is ever empty; XtNumber(...) - 1 leaves
    // that entry out of the count.
    Arg shellArgs[] = {
        {nullptr, 0}};
    baseWidget = createRoot("FontSelect", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    createWidgets();
    addCallbacks();
    addRelations();
}

void FontSelect_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget FontSelect = baseWidget;
    {
        Widget parent = FontSelect;
        // form_2 starts at 412 by 413 and holds every other widget. It alone gets help id 11.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 413},
            {(String) XmNwidth, (XtArgVal) 412},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        form_2 = XtCreateWidget("form_2", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(form_2);
        addQuickHelp(form_2);
        addHelpId(form_2, 11);
    }
    {
        Widget parent = form_2;
        // sampleText is a four-row multi-line text stretched between the form's sides, 10 in on
        // each. Its bottom is attached to a widget, but the widget is only named in addRelations,
        // which places it 6 above separator_1.
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 230},
            {(String) XmNeditMode, (XtArgVal) XmMULTI_LINE_EDIT},
            {(String) XmNrows, (XtArgVal) 4},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 6},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        sampleText = XtCreateWidget("sampleText", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(sampleText);
        addQuickHelp(sampleText);
        addHelpId(sampleText, -1);
    }
    {
        Widget parent = form_2;
        // okButton keeps a fixed 80 by 30 size and sits 10 from the form's left. addRelations puts
        // its bottom 1 above quickHelp. In a form, x and y only place sides that have no
        // attachment.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 314},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        okButton = XtCreateWidget("okButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(okButton);
        addQuickHelp(okButton);
        addHelpId(okButton, -1);
    }
    {
        Widget parent = form_2;
        // The left edge sits at half the form's width less 40, half the button's 80, so the button
        // stays centred. For example, a form 412 wide puts it at 206 - 40 = 166.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNx, (XtArgVal) 210},
            {(String) XmNy, (XtArgVal) 314},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -40},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        cancelButton = XtCreateWidget("cancelButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(cancelButton);
        addQuickHelp(cancelButton);
        addHelpId(cancelButton, -1);
    }
    {
        Widget parent = form_2;
        // helpButton is held 10 from the form's right side, mirroring okButton on the left.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNx, (XtArgVal) 410},
            {(String) XmNy, (XtArgVal) 314},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        helpButton = XtCreateWidget("helpButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(helpButton);
        addQuickHelp(helpButton);
        addHelpId(helpButton, -1);
    }
    {
        Widget parent = form_2;
        // separator_1 spans the form less 1 on each side and sits 5 above okButton. okButton
        // already exists, so it is named here rather than in addRelations.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 10},
            {(String) XmNwidth, (XtArgVal) 410},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 360},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 5},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNbottomWidget, (XtArgVal) okButton},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        separator_1 = XtCreateWidget("separator_1", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(separator_1);
        addQuickHelp(separator_1);
        addHelpId(separator_1, -1);
    }
    {
        Widget parent = form_2;
        // fontSelection is a single-line text 10 above sampleText and 10 in from both sides.
        // Because it is single-line, Return fires its activate callback.
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 392},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 320},
            {(String) XmNeditMode, (XtArgVal) XmSINGLE_LINE_EDIT},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNbottomWidget, (XtArgVal) sampleText},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        fontSelection = XtCreateWidget("fontSelection", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(fontSelection);
        addQuickHelp(fontSelection);
        addHelpId(fontSelection, -1);
    }
    {
        Widget parent = form_2;
        // The scrolled window lies 5 above fontSelection. Its top is attached to a widget named
        // only in addRelations, because companyOptionMenu is made later. The list therefore takes
        // whatever height is left between the menus and the text field.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 172},
            {(String) XmNwidth, (XtArgVal) 392},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 34},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 5},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {(String) XmNbottomWidget, (XtArgVal) fontSelection},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        scrolledWindow_1 = XtCreateWidget("scrolledWindow_1", xmScrolledWindowWidgetClass,
            parent, args, n);
        XtManageChild(scrolledWindow_1);
        addQuickHelp(scrolledWindow_1);
        addHelpId(scrolledWindow_1, -1);
    }
    {
        Widget parent = scrolledWindow_1;
        // fontList is the scrolled window's only child. The 392 by 172 size is only its starting
        // size.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 172},
            {(String) XmNwidth, (XtArgVal) 392},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        fontList = XtCreateWidget("fontList", xmListWidgetClass,
            parent, args, n);
        XtManageChild(fontList);
        addQuickHelp(fontList);
        addHelpId(fontList, -1);
    }
    {
        Widget parent = form_2;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The pane is left unmanaged; its option menu pops it up. It is made before the option
        // menu, which names it in XmNsubMenuId. Here it gets only the "*" entry, and FontSelect
        // adds one button per foundry.
        companyMenu = XmCreatePulldownMenu(parent, (char *) "companyMenu", args, n);
        addQuickHelp(companyMenu);
        addHelpId(companyMenu, -1);
    }
    {
        Widget parent = companyMenu;
        Arg args[] = {
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "*")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // FontSelect reads this entry, or no choice at all, as "*". updateOptionMenus never greys
        // it out.
        companyDontCare = XtCreateWidget("companyDontCare", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(companyDontCare);
        addQuickHelp(companyDontCare);
        addHelpId(companyDontCare, -1);
    }
    {
        Widget parent = form_2;
        // The first of the three option menus sits at the form's top left, 10 in. The scrolled
        // window hangs below it once addRelations has run.
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {(String) XmNsubMenuId, (XtArgVal) companyMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        companyOptionMenu = XmCreateOptionMenu(parent, (char *) "companyOptionMenu", args, n);
        XtManageChild(companyOptionMenu);
        addQuickHelp(companyOptionMenu);
        addHelpId(companyOptionMenu, -1);
    }
    {
        Widget parent = form_2;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        familyMenu = XmCreatePulldownMenu(parent, (char *) "familyMenu", args, n);
        addQuickHelp(familyMenu);
        addHelpId(familyMenu, -1);
    }
    {
        Widget parent = familyMenu;
        Arg args[] = {
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "*")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        familyDontCare = XtCreateWidget("familyDontCare", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(familyDontCare);
        addQuickHelp(familyDontCare);
        addHelpId(familyDontCare, -1);
    }
    {
        Widget parent = form_2;
        // The menus are chained by left attachments: a wider foundry menu pushes the family menu,
        // and with it the size menu, to the right.
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {(String) XmNsubMenuId, (XtArgVal) familyMenu},
            {(String) XmNleftWidget, (XtArgVal) companyOptionMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        familyOptionMenu = XmCreateOptionMenu(parent, (char *) "familyOptionMenu", args, n);
        XtManageChild(familyOptionMenu);
        addQuickHelp(familyOptionMenu);
        addHelpId(familyOptionMenu, -1);
    }
    {
        Widget parent = form_2;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        sizeMenu = XmCreatePulldownMenu(parent, (char *) "sizeMenu", args, n);
        addQuickHelp(sizeMenu);
        addHelpId(sizeMenu, -1);
    }
    {
        Widget parent = sizeMenu;
        Arg args[] = {
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "*")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        sizeDontCare = XtCreateWidget("sizeDontCare", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(sizeDontCare);
        addQuickHelp(sizeDontCare);
        addHelpId(sizeDontCare, -1);
    }
    {
        Widget parent = form_2;
        // The size menu sits 10 right of the family menu and also gets a fixed 35 by 31 size.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 35},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {(String) XmNsubMenuId, (XtArgVal) sizeMenu},
            {(String) XmNleftWidget, (XtArgVal) familyOptionMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        sizeOptionMenu = XmCreateOptionMenu(parent, (char *) "sizeOptionMenu", args, n);
        XtManageChild(sizeOptionMenu);
        addQuickHelp(sizeOptionMenu);
        addHelpId(sizeOptionMenu, -1);
    }
    {
        Widget parent = form_2;
        // quickHelp lies along the form's bottom, 5 in from each side, and starts the bottom-up
        // chain of attachments. Its " " label gives it one line of height before any text.
        // FontSelect hands it to setQuickHelpLabel.
        Arg args[] = {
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
}

// Each callback gets this as client data; the trampolines below cast it back.
void FontSelect_base::addCallbacks()
{
    XtAddCallback(okButton, XmNactivateCallback, fontSelectOk_CB, (XtPointer) this);
    XtAddCallback(cancelButton, XmNactivateCallback, fontSelectCancel_CB, (XtPointer) this);
    XtAddCallback(helpButton, XmNactivateCallback, fontSelectHelp_CB, (XtPointer) this);
    XtAddCallback(fontSelection, XmNactivateCallback, fontTextChanged_CB, (XtPointer) this);
    // The browse-selection callback fires when one item is picked from the list.
    XtAddCallback(fontList, XmNbrowseSelectionCallback, fontSelected_CB, (XtPointer) this);
    // Through the entry callback, activating any button of the pane reaches the handler, including
    // buttons that FontSelect adds later. The call data is an XmRowColumnCallbackStruct whose
    // widget is the activated entry, and FontSelect::choose depends on that.
    XtAddCallback(companyMenu, XmNentryCallback, companyChanged_CB, (XtPointer) this);
    XtAddCallback(familyMenu, XmNentryCallback, familyChanged_CB, (XtPointer) this);
    XtAddCallback(sizeMenu, XmNentryCallback, sizeChanged_CB, (XtPointer) this);
}

// Sets attachments that name widgets made after their owners. Together with the ones set at
// creation, they stack the window bottom-up: quickHelp, then the three buttons, separator_1,
// sampleText, fontSelection and the scrolled list, with the option menus on top.
void FontSelect_base::addRelations()
{
    XtVaSetValues(sampleText, XmNbottomWidget, separator_1, nullptr);
    XtVaSetValues(okButton, XmNbottomWidget, quickHelp, nullptr);
    XtVaSetValues(cancelButton, XmNbottomWidget, quickHelp, nullptr);
    XtVaSetValues(helpButton, XmNbottomWidget, quickHelp, nullptr);
    XtVaSetValues(scrolledWindow_1, XmNtopWidget, companyOptionMenu, nullptr);
}

// clientData is the this registered in addCallbacks, so the virtual call reaches FontSelect's own
// handler.
void FontSelect_base::fontSelectOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->fontSelectOk(w, callData);
}

void FontSelect_base::fontSelectCancel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->fontSelectCancel(w, callData);
}

void FontSelect_base::fontSelectHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->fontSelectHelp(w, callData);
}

void FontSelect_base::fontTextChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->fontTextChanged(w, callData);
}

// fontSelected's call data comes from the list's browse selection; FontSelect reads the selected
// position from the list widget itself.
void FontSelect_base::fontSelected_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->fontSelected(w, callData);
}

// companyChanged, familyChanged and sizeChanged each receive the row-column call data of their
// pane's entry callback unchanged.
void FontSelect_base::companyChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->companyChanged(w, callData);
}

void FontSelect_base::familyChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->familyChanged(w, callData);
}

void FontSelect_base::sizeChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((FontSelect_base *) clientData)->sizeChanged(w, callData);
}

