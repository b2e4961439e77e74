// ColorSelect_base.cpp: creates the widgets of the window ColorSelect and connects
// them; written by genbase from editor/resources/ColorSelect.i.
#include "editor/resources/ColorSelect_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/Scale.h>
#include <Xm/Label.h>
#include <Xm/Text.h>
#include <Xm/PushB.h>
#include <Xm/Separator.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

// Builds the window in a fixed order: createRoot makes baseWidget from the caller's parent and
// args, createWidgets fills the widget fields, addCallbacks wires them, and addRelations sets the
// attachments that name widgets made later. Each step reads fields the one before filled, so the
// order cannot change.
ColorSelect_base::ColorSelect_base(Widget parent, ArgList args, Cardinal n)
{
    // This list holds only the terminator: the root gets no designed resources of its own, and
    // XtNumber(shellArgs) - 1 passes a count of 0.
    Arg shellArgs[] = {
        {nullptr, 0}};
    baseWidget = createRoot("ColorSelect", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    createWidgets();
    addCallbacks();
    addRelations();
}

// Makes form_1 under the root, then its ten children, each in its own block with a local parent
// and an args list whose final null entry is left out of the count.
void ColorSelect_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget ColorSelect = baseWidget;
    {
        Widget parent = ColorSelect;
        // Sizes here are in hundredths of font units. The children below set no unit type, so
        // their numbers rely on Motif giving them the parent manager's unit type by default.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 5128},
            {(String) XmNwidth, (XtArgVal) 5500},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 0},
            {(String) XmNunitType, (XtArgVal) Xm100TH_FONT_UNITS},
            {nullptr, 0}};
        // Six entries, five resources: the terminator is not counted.
        Cardinal n = XtNumber(args) - 1;
        form_1 = XtCreateWidget("form_1", xmFormWidgetClass,
            parent, args, n);
        // Each widget is created unmanaged, managed straight after, registered with addQuickHelp
        // and given a help id. form_1 gets 10, the value ColorSelect.cpp passes to getHelp, and
        // every child gets -1.
        XtManageChild(form_1);
        addQuickHelp(form_1);
        addHelpId(form_1, 10);
    }
    {
        // Red sits top-left. Its bottomAttachment is XmATTACH_WIDGET without a bottomWidget yet:
        // sampleColor is made later, and addRelations names it. With top and bottom both attached
        // the form sets the height, so 2200 is only a starting size.
        Widget parent = form_1;
        // The title is converted from text against the local parent, which is why every block
        // declares one for RES_CONVERT.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 2200},
            {(String) XmNwidth, (XtArgVal) 1500},
            {(String) XmNx, (XtArgVal) 300},
            {(String) XmNy, (XtArgVal) 200},
            {(String) XmNmaximum, (XtArgVal) 255},
            {(String) XmNshowValue, (XtArgVal) XmNEAR_SLIDER},
            {(String) XmNtitleString, (XtArgVal) RES_CONVERT("XmString", "Red")},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 200},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 300},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 200},
            {nullptr, 0}};
        // The maximum of 255 matches SCALE_MAX, which ColorSelect.cpp sets again on each scale.
        Cardinal n = XtNumber(args) - 1;
        redScale = XtCreateWidget("redScale", xmScaleWidgetClass,
            parent, args, n);
        XtManageChild(redScale);
        addQuickHelp(redScale);
        addHelpId(redScale, -1);
    }
    {
        // Green is centred by position: its left edge sits at position 50, half the form under the
        // default fraction base of 100, moved 600 to the left. In a form 5500 wide that is 2750 -
        // 600 = 2150.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 2200},
            {(String) XmNwidth, (XtArgVal) 1500},
            {(String) XmNx, (XtArgVal) 2250},
            {(String) XmNy, (XtArgVal) 200},
            {(String) XmNmaximum, (XtArgVal) 255},
            {(String) XmNshowValue, (XtArgVal) XmNEAR_SLIDER},
            {(String) XmNtitleString, (XtArgVal) RES_CONVERT("XmString", "Green")},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 200},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -600},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 200},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        greenScale = XtCreateWidget("greenScale", xmScaleWidgetClass,
            parent, args, n);
        XtManageChild(greenScale);
        addQuickHelp(greenScale);
        addHelpId(greenScale, -1);
    }
    {
        // Blue mirrors red: it is attached to the form's right edge, 300 in.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 2200},
            {(String) XmNwidth, (XtArgVal) 1300},
            {(String) XmNx, (XtArgVal) 3883},
            {(String) XmNy, (XtArgVal) 200},
            {(String) XmNmaximum, (XtArgVal) 255},
            {(String) XmNshowValue, (XtArgVal) XmNEAR_SLIDER},
            {(String) XmNtitleString, (XtArgVal) RES_CONVERT("XmString", "Blue")},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 200},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 300},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 200},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        blueScale = XtCreateWidget("blueScale", xmScaleWidgetClass,
            parent, args, n);
        XtManageChild(blueScale);
        addQuickHelp(blueScale);
        addHelpId(blueScale, -1);
    }
    {
        // The sample is a label stretched across the form, 300 in on each side, and stays 800 high
        // because only its bottom is attached, to colorText in addRelations. The three scales
        // stand on it, and ColorSelect.cpp sets its background to the colour shown.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 800},
            {(String) XmNwidth, (XtArgVal) 4900},
            {(String) XmNx, (XtArgVal) 316},
            {(String) XmNy, (XtArgVal) 2414},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 200},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 300},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 300},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        sampleColor = XtCreateWidget("sampleColor", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(sampleColor);
        addQuickHelp(sampleColor);
        addHelpId(sampleColor, -1);
    }
    {
        // The text is single-line, so Return fires the activateCallback that addCallbacks connects
        // to textValueChanged. Its bottom goes to separator_1 in addRelations.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 4900},
            {(String) XmNx, (XtArgVal) 316},
            {(String) XmNy, (XtArgVal) 3414},
            {(String) XmNeditMode, (XtArgVal) XmSINGLE_LINE_EDIT},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 100},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 300},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 300},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        colorText = XtCreateWidget("colorText", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(colorText);
        addQuickHelp(colorText);
        addHelpId(colorText, -1);
    }
    {
        // OK, Cancel and Help form the button row, each attached to quickHelp below it; OK keeps
        // to the left edge, 300 in.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 400},
            {(String) XmNwidth, (XtArgVal) 1150},
            {(String) XmNx, (XtArgVal) 150},
            {(String) XmNy, (XtArgVal) 4414},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 20},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 300},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        okButton = XtCreateWidget("okButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(okButton);
        addQuickHelp(okButton);
        addHelpId(okButton, -1);
    }
    {
        // Cancel is centred the same way as green: position 50 less 550, so in a form 5500 wide
        // its left edge is at 2200.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 414},
            {(String) XmNwidth, (XtArgVal) 1166},
            {(String) XmNx, (XtArgVal) 1500},
            {(String) XmNy, (XtArgVal) 4428},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 20},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -550},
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
        // Help keeps to the right edge, 300 in.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 414},
            {(String) XmNwidth, (XtArgVal) 1166},
            {(String) XmNx, (XtArgVal) 2833},
            {(String) XmNy, (XtArgVal) 4428},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 20},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 300},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        helpButton = XtCreateWidget("helpButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(helpButton);
        addQuickHelp(helpButton);
        addHelpId(helpButton, -1);
    }
    {
        // This is the one bottomWidget set at creation, because okButton already exists. The
        // separator stands 100 above the OK row and spans the form 20 in from each side.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 200},
            {(String) XmNwidth, (XtArgVal) 5466},
            {(String) XmNx, (XtArgVal) 333},
            {(String) XmNy, (XtArgVal) 4000},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 100},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 20},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 20},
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
        // This is the only widget attached at the bottom to the form itself, and the rest stack on
        // it: the buttons on quickHelp, the separator on OK, the text on the separator, the sample
        // on the text and the scales on the sample. Its label is a space, and ColorSelect.cpp
        // hands it to setQuickHelpLabel.
        Widget parent = form_1;
        Arg args[] = {
            {(String) XmNx, (XtArgVal) 3500},
            {(String) XmNy, (XtArgVal) 4714},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", " ")},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 20},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 100},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 100},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        quickHelp = XtCreateWidget("quickHelp", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(quickHelp);
        addQuickHelp(quickHelp);
        addHelpId(quickHelp, -1);
    }
}

// Each trampoline gets this as client data. The scales report both while dragging and on release,
// so the sample follows the slider as it moves.
void ColorSelect_base::addCallbacks()
{
    XtAddCallback(redScale, XmNdragCallback, valueChanged_CB, (XtPointer) this);
    XtAddCallback(redScale, XmNvalueChangedCallback, valueChanged_CB, (XtPointer) this);
    XtAddCallback(greenScale, XmNdragCallback, valueChanged_CB, (XtPointer) this);
    XtAddCallback(greenScale, XmNvalueChangedCallback, valueChanged_CB, (XtPointer) this);
    XtAddCallback(blueScale, XmNdragCallback, valueChanged_CB, (XtPointer) this);
    XtAddCallback(blueScale, XmNvalueChangedCallback, valueChanged_CB, (XtPointer) this);
    // Only Return in the text reaches the handler; typing alone changes neither the colour nor the
    // scales.
    XtAddCallback(colorText, XmNactivateCallback, textValueChanged_CB, (XtPointer) this);
    XtAddCallback(okButton, XmNactivateCallback, colorSelectOk_CB, (XtPointer) this);
    XtAddCallback(cancelButton, XmNactivateCallback, colorSelectCancel_CB, (XtPointer) this);
    XtAddCallback(helpButton, XmNactivateCallback, colorSelectHelp_CB, (XtPointer) this);
}

// Sets the bottomWidget of each widget that points at a widget created after it, which its
// creation args could not name. Their bottomAttachment was already XmATTACH_WIDGET.
void ColorSelect_base::addRelations()
{
    XtVaSetValues(redScale, XmNbottomWidget, sampleColor, nullptr);
    XtVaSetValues(greenScale, XmNbottomWidget, sampleColor, nullptr);
    XtVaSetValues(blueScale, XmNbottomWidget, sampleColor, nullptr);
    XtVaSetValues(sampleColor, XmNbottomWidget, colorText, nullptr);
    XtVaSetValues(colorText, XmNbottomWidget, separator_1, nullptr);
    XtVaSetValues(okButton, XmNbottomWidget, quickHelp, nullptr);
    XtVaSetValues(cancelButton, XmNbottomWidget, quickHelp, nullptr);
    XtVaSetValues(helpButton, XmNbottomWidget, quickHelp, nullptr);
}

// The cast undoes the this given in addCallbacks, and the virtual call reaches ColorSelect's
// override.
void ColorSelect_base::valueChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((ColorSelect_base *) clientData)->valueChanged(w, callData);
}

void ColorSelect_base::textValueChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((ColorSelect_base *) clientData)->textValueChanged(w, callData);
}

// OK and Cancel may delete the window in their handlers; the trampolines do nothing after the
// call.
void ColorSelect_base::colorSelectOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((ColorSelect_base *) clientData)->colorSelectOk(w, callData);
}

void ColorSelect_base::colorSelectCancel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((ColorSelect_base *) clientData)->colorSelectCancel(w, callData);
}

void ColorSelect_base::colorSelectHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((ColorSelect_base *) clientData)->colorSelectHelp(w, callData);
}

