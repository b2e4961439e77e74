// PaletteShell_base.cpp: creates the widgets of the window PaletteShell and connects
// them; written by genbase from editor/palettes/PaletteShell.i.
#include "editor/palettes/PaletteShell_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

PaletteShell_base::PaletteShell_base(Widget parent, ArgList args, Cardinal n)
{
    Arg shellArgs[] = {
        {nullptr, 0}};
    baseWidget = createRoot("PaletteShell", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    createWidgets();
    addCallbacks();
    addRelations();
}

void PaletteShell_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget PaletteShell = baseWidget;
    {
        Widget parent = PaletteShell;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        PaletteForm = XtCreateWidget("PaletteForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(PaletteForm);
        addQuickHelp(PaletteForm);
        addHelpId(PaletteForm, 36);
    }
    {
        Widget parent = PaletteForm;
        Arg args[] = {
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 5},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        Close = XtCreateWidget("Close", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(Close);
        addQuickHelp(Close);
        addHelpId(Close, -1);
    }
}

void PaletteShell_base::addCallbacks()
{
    XtAddCallback(Close, XmNactivateCallback, closePalette_CB, (XtPointer) this);
}

void PaletteShell_base::addRelations()
{
}

void PaletteShell_base::closePalette_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((PaletteShell_base *) clientData)->closePalette(w, callData);
}

