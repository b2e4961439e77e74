/*
 * Builds one row of the resource editor and keeps its widgets in step with the resource.
 * Subclasses add the value widget and register each editing widget through watch, so that changeCB
 * marks the row edited. Edits stay in the widgets until refused lets the resource check them, and
 * apply writes them or makes the resource default. Each update with CHANGE_VALUE reads the
 * resource back and clears the changed flag.
 */
#include "editor/resources/ResView.h"

#include <cstring>

#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "editor/resources/LresEditor.h"
#include "framework/MsgCat.h"
#include "model/Lresource.h"

namespace {

// The message that explains an attribute in its menu button's quick help.
const char *attributeHelpKey(const LresAttribute *a)
{
    // Matched by address, not by name: only the static LresAttribute objects listed here find a
    // key, and any other attribute gets nullptr.
    static const struct {
        const LresAttribute *attribute;
        const char *key;
    } keys[] = {
        {&LresAttribute::attrPrivate, "ATTRIB_PRIVATE"}, {&LresAttribute::attrPublic, "ATTRIB_PUBLIC"},
        {&LresAttribute::attrInclude, "ATTRIB_INCLUDE"}, {&LresAttribute::attrLoad, "ATTRIB_LOAD"},
        {&LresAttribute::attrMethod, "ATTRIB_METHOD"},   {&LresAttribute::attrManage, "ATTRIB_MANAGE"},
    };
    for (const auto &k : keys)
        if (k.attribute == a)
            return k.key;
    return nullptr;
}

}  // namespace

// X resource lines of the form pattern, tab, value, newline; a row's form is named after its
// resource, so the line for width applies to the row whose form is named width.
const char *const ResView::builtInResources =
    // The value widgets by kind and the dialog buttons.
    "*LresEditor*LresNumber.quickHelpLabel:\tEntry for a decimal number.\n"
    "*LresEditor*LresXmString.quickHelpLabel:\tString presentation for a XmString.\n"
    "*LresEditor*LresCallback.quickHelpLabel:\tMethod in your source code, which is invoked by the Callback.\n"
    "*LresEditor*LresRelation.quickHelpLabel:\tName of a widget in the current interface.\n"
    "*LresEditor*LresPixmap.quickHelpLabel:\tFilename of a XpmPixmap, with or without suffix '.xpm'.\n"
    "*LresEditor*LresPixel.quickHelpLabel:\tColor name, e.g. red, peachpuff or #rrggbb.\n"
    "*LresEditor*LresFontList.quickHelpLabel:\tA font name.\n"
    "*LresEditor*LresString.quickHelpLabel:\tA simple string.\n"
    "*LresEditor*LresCvtFromString.quickHelpLabel:\tAny string presentation of this resource value.\n"
    "*LresEditor*T.quickHelpLabel:\tOpen a full text editor.\n"
    "*LresEditor*C.quickHelpLabel:\tOpen a color selection editor.\n"
    "*LresEditor*F.quickHelpLabel:\tOpen a font chooser.\n"
    // The rows of the resources most often set.
    "*LresEditor*accelerator.quickHelpLabel:\tKey that activates the button without the menu, e.g. Ctrl<Key>s.\n"
    "*LresEditor*acceleratorText.quickHelpLabel:\tText that shows the accelerator beside the label.\n"
    "*LresEditor*activateCallback.quickHelpLabel:\tCalled when the widget is activated.\n"
    "*LresEditor*alignment.quickHelpLabel:\tAlignment of the label within the widget.\n"
    "*LresEditor*background.quickHelpLabel:\tBackground color of the widget.\n"
    "*LresEditor*borderWidth.quickHelpLabel:\tWidth of the border around the widget.\n"
    "*LresEditor*bottomAttachment.quickHelpLabel:\tHow the bottom side is attached in the form.\n"
    "*LresEditor*bottomOffset.quickHelpLabel:\tDistance of the bottom side from its attachment.\n"
    "*LresEditor*columns.quickHelpLabel:\tWidth of the text in characters.\n"
    "*LresEditor*dialogTitle.quickHelpLabel:\tTitle of the dialog's window.\n"
    "*LresEditor*editable.quickHelpLabel:\tWhether the user may change the text.\n"
    "*LresEditor*fontList.quickHelpLabel:\tFont of the widget's texts.\n"
    "*LresEditor*foreground.quickHelpLabel:\tForeground color of the widget.\n"
    "*LresEditor*height.quickHelpLabel:\tHeight of the widget.\n"
    "*LresEditor*helpCallback.quickHelpLabel:\tCalled when the user asks for help on the widget.\n"
    "*LresEditor*labelPixmap.quickHelpLabel:\tPicture shown when the label type is a pixmap.\n"
    "*LresEditor*labelString.quickHelpLabel:\tThe Label of the widget.\n"
    "*LresEditor*labelType.quickHelpLabel:\tWhether the label shows its text or its pixmap.\n"
    "*LresEditor*leftAttachment.quickHelpLabel:\tHow the left side is attached in the form.\n"
    "*LresEditor*leftOffset.quickHelpLabel:\tDistance of the left side from its attachment.\n"
    "*LresEditor*marginHeight.quickHelpLabel:\tSpace above and below the contents.\n"
    "*LresEditor*marginWidth.quickHelpLabel:\tSpace left and right of the contents.\n"
    "*LresEditor*maximum.quickHelpLabel:\tLargest value.\n"
    "*LresEditor*messageString.quickHelpLabel:\tMessage text of the dialog.\n"
    "*LresEditor*minimum.quickHelpLabel:\tSmallest value.\n"
    "*LresEditor*mnemonic.quickHelpLabel:\tLetter of the label that selects the widget with the keyboard.\n"
    "*LresEditor*orientation.quickHelpLabel:\tWhether the widget is laid out vertically or horizontally.\n"
    "*LresEditor*recomputeSize.quickHelpLabel:\tWhether the widget resizes to fit its label.\n"
    "*LresEditor*rightAttachment.quickHelpLabel:\tHow the right side is attached in the form.\n"
    "*LresEditor*rightOffset.quickHelpLabel:\tDistance of the right side from its attachment.\n"
    "*LresEditor*rows.quickHelpLabel:\tHeight of the text in lines.\n"
    "*LresEditor*sensitive.quickHelpLabel:\tWhether the widget reacts to input.\n"
    "*LresEditor*set.quickHelpLabel:\tWhether the toggle is on.\n"
    "*LresEditor*shadowThickness.quickHelpLabel:\tWidth of the shadow around the widget.\n"
    "*LresEditor*title.quickHelpLabel:\tTitle of the window.\n"
    "*LresEditor*topAttachment.quickHelpLabel:\tHow the top side is attached in the form.\n"
    "*LresEditor*topOffset.quickHelpLabel:\tDistance of the top side from its attachment.\n"
    "*LresEditor*value.quickHelpLabel:\tCurrent value of the widget.\n"
    "*LresEditor*valueChangedCallback.quickHelpLabel:\tCalled when the value changes.\n"
    "*LresEditor*width.quickHelpLabel:\tWidth of the widget.\n"
    "*LresEditor*x.quickHelpLabel:\tHorizontal position of the widget in its parent.\n"
    "*LresEditor*y.quickHelpLabel:\tVertical position of the widget in its parent.\n";

// WinView takes the resource as the row's model; editor is set before the body runs because the
// body's addQuickHelp calls use it.
ResView::ResView(Lresource *r, Widget parent, LresEditor *e) : WinView(r), editor(e)
{
    rowForm = XtVaCreateManagedWidget(r->getName(), xmFormWidgetClass, parent, nullptr);
    editor->addQuickHelp(rowForm);
    // The toggle is fixed at VALUE_LEFT (170) pixels with recomputeSize off, so relabelling it
    // never moves the value widget that starts there.
    setToggle = XtVaCreateManagedWidget("Label", xmToggleButtonWidgetClass, rowForm, XmNtopAttachment,
                                        XmATTACH_FORM, XmNtopOffset, 0, XmNbottomAttachment, XmATTACH_FORM,
                                        XmNbottomOffset, 0, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 0,
                                        XmNwidth, VALUE_LEFT, XmNrecomputeSize, False, XmNalignment,
                                        XmALIGNMENT_BEGINNING, nullptr);
    // The unmarked label pads with two spaces where the mark goes, e.g. "  width:" against "*
    // width:", so names stay aligned.
    label(false);
    // Switching the toggle is itself an edit; changeCB then leaves the toggle's new state alone.
    watch(setToggle, XmNvalueChangedCallback);
    fillAttributesMenu();
}

ResView::~ResView()
{
    // Xt destroys widgets late: none may call back into this row after it.
    if (Widget form = rowForm) {
        // Only the callbacks that watch recorded are removed, each with the same widget, name,
        // procedure and client data.
        for (const auto &w : watched)
            XtRemoveCallback(w.first, w.second, changeCB, this);
        XtDestroyWidget(form);
    }
}

void ResView::fillAttributesMenu()
{
    attributesPane = XmCreatePulldownMenu(rowForm, (char *)"Attributes", nullptr, 0);
    TArray<const LresAttribute> offered = getResource()->getPossibleAttributes();
    for (unsigned i = 0; i < offered.getSize(); i++) {
        Widget b = XtVaCreateManagedWidget(offered[i]->getName(), xmPushButtonWidgetClass, attributesPane, nullptr);
        watch(b, XmNactivateCallback);
        // This text stays when the attribute has no help key or there is no message catalog.
        char help[256] = "Error: Quick-Help not found.";
        const char *key = attributeHelpKey(offered[i]);
        if (key && msgCat)
            msgCat->getMsg(help, key);
        editor->addQuickHelp(b);
        editor->setQuickHelp(b, help);
    }
    Arg args[3];
    // The option menu sits 5 pixels from the form's right edge; valueRight returns it so the value
    // widget can attach to it.
    XtSetArg(args[0], XmNsubMenuId, attributesPane);
    XtSetArg(args[1], XmNrightAttachment, XmATTACH_FORM);
    XtSetArg(args[2], XmNrightOffset, 5);
    attributesMenu = XmCreateOptionMenu(rowForm, (char *)"AttributesMenu", args, 3);
    XtManageChild(attributesMenu);
}

void ResView::watch(Widget w, const char *callback)
{
    XtAddCallback(w, callback, changeCB, this);
    watched.emplace_back(w, callback);
}

void ResView::showResource()
{
    // Cleared here too because update returns early without a resource or form, and the row must
    // still start unchanged.
    changed = 0;
    update(CHANGE_VALUE);
}

Lresource *ResView::getResource()
{
    // Goes through Model because model is held as that type; valid only while the model is an
    // Lresource.
    return static_cast<Lresource *>(static_cast<Model *>(model));
}

void ResView::label(bool marked)
{
    Lresource *r = getResource();
    std::string text = std::string(marked ? "* " : "  ") + (r ? r->getName() : "") + ":";
    XmString s = XmStringCreateLocalized((char *)text.c_str());
    XtVaSetValues(setToggle, XmNlabelString, s, nullptr);
    XmStringFree(s);
}

void ResView::update(unsigned long flags)
{
    Lresource *r = getResource();
    if (!(flags & CHANGE_VALUE) || !r || !rowForm)
        return;
    // Filling the value widget may set off changeCB through watched callbacks; clearing changed
    // and the mark right after undoes that, so this order matters.
    showValue();
    changed = 0;
    label(false);
    XmToggleButtonSetState(setToggle, !r->isDefault(), False);
    // With no attribute chosen yet the kind's first one is shown.
    TArray<const LresAttribute> offered = r->getPossibleAttributes();
    // The resource's own attribute, else the first one offered, else none; e.g. nothing chosen and
    // two offered gives the first.
    const LresAttribute *a = r->getAttribute() ? r->getAttribute() : offered.getSize() ? offered[0] : nullptr;
    // When the pane has no button of that name, XtNameToWidget yields null and the menu keeps its
    // current choice.
    if (a)
        if (Widget b = XtNameToWidget(attributesPane, a->getName()))
            XtVaSetValues(attributesMenu, XmNmenuHistory, b, nullptr);
}

void ResView::changeCB(Widget from, XtPointer row, XtPointer)
{
    ResView *self = static_cast<ResView *>(row);
    // Only the first edit relabels, so later keystrokes skip the XmString work.
    if (!self->changed) {
        self->changed = 1;
        self->label(true);
    }
    // An edit of the value or attribute switches the toggle on; an edit of the toggle keeps the
    // state the user gave it, which is how a row is switched off. Notify False keeps this from
    // calling changeCB again.
    if (from != self->setToggle)
        XmToggleButtonSetState(self->setToggle, True, False);
}

bool ResView::isSet() const
{
    return XmToggleButtonGetState(setToggle);
}

std::string ResView::chosenAttribute() const
{
    Widget b = nullptr;
    XtVaGetValues(attributesMenu, XmNmenuHistory, &b, nullptr);
    return b ? XtName(b) : "";
}

std::string ResView::stringValue()
{
    // The first call, with a null buffer, only reports the size, terminator included.
    unsigned len = 0;
    getStringValue(nullptr, len);
    if (len == 0)
        return "";
    std::string text(len, '\0');
    // The second call fills the buffer; resizing to strlen drops the terminator, e.g. len 6 for
    // "hello" leaves five characters.
    getStringValue(&text[0], len);
    text.resize(std::strlen(text.c_str()));
    return text;
}

bool ResView::refused(std::string &why)
{
    Lresource *r = getResource();
    // Short-circuits: an unchanged row or one switched off is never refused, and why is filled
    // only when takes runs.
    return changed && isSet() && r && !r->takes(chosenAttribute().c_str(), stringValue().c_str(), why);
}

char ResView::apply()
{
    Lresource *r = getResource();
    if (!changed || !r)
        return 1;
    // A row switched off drops its attribute and value and only makes the resource default.
    if (!isSet()) {
        // The live widget's own value comes back with the next fetch.
        r->setDefault(1);
    } else {
        r->setAttribute(chosenAttribute().c_str());
        r->setString(stringValue().c_str());
    }
    // Shows the resource as it now is, which also clears changed and the asterisk.
    update(CHANGE_VALUE);
    return 1;
}

void ResView::setNewLresource(Lresource *r)
{
    // The widgets are not rebuilt for the new resource; update shows it and drops any edits still
    // in the row.
    changeModel(r);
    update(CHANGE_VALUE);
}
