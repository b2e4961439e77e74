/*
 * Fills in the palette window that WidgetPalette_base builds. The constructor adds one toggle per
 * shell class to the Default Shell menu and sets the toggle of the current default. It then puts
 * an icon view of class icons under each of the four pane labels. Later, the menu's entry callback
 * finds the class of a set toggle by the toggle's name, and the destructor frees the views the
 * constructor made.
 */
#include "editor/palettes/WidgetPalette.h"

#include <cstring>

#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/ToggleB.h>

#include "live/LcreatorIcon.h"
#include "live/LcreatorIconView.h"
#include "model/Lcreator.h"

namespace {

// The help node of the palette.
const unsigned paletteHelp = 14;

}  // namespace

WidgetPalette::WidgetPalette(Widget parent, ArgList args, Cardinal n) : WidgetPalette_base(parent, args, n)
{
    // Quick help for this window shows in the bottom quickHelp label; makeGroup gives each icon
    // view the same label.
    setQuickHelpLabel(quickHelp);
    Container<Lcreator> *shells = Lcreator::getShells();
    const char *defaultShell = Lcreator::getDefaultShellName();
    Widget chosen = nullptr;
    // Each toggle is named after its class, because defaultShellSet finds the class again from
    // that name; a null shell list makes no toggles.
    for (unsigned i = 0; shells && i < shells->getSize(); i++) {
        Lcreator *c = (*shells)[i];
        Widget toggle = XtCreateManagedWidget(c->getName(), xmToggleButtonWidgetClass, defaultShellMenu, nullptr, 0);
        if (defaultShell && std::strcmp(c->getName(), defaultShell) == 0)
            chosen = toggle;
    }
    // The last argument False sets the toggle without notifying, so building the window never runs
    // defaultShellSet; with no default name or no match, no toggle starts set.
    if (chosen)
        XmToggleButtonSetState(chosen, True, False);
    shellView = makeGroup(shells, ShellForm, ShellLabel);
    managerView = makeGroup(Lcreator::getManager(), ManagerForm, ManagerLabel);
    primitiveView = makeGroup(Lcreator::getPrimitives(), PrimitiveForm, PrimitiveLabel);
    dialogView = makeGroup(Lcreator::getDialogs(), DialogForm, DialogLabel);
}

WidgetPalette::~WidgetPalette()
{
    for (Ref<IconView> *view : {&shellView, &managerView, &primitiveView, &dialogView})
        view->Delete();
}

IconView *WidgetPalette::makeGroup(Container<Lcreator> *classes, Widget form, Widget label)
{
    IconView *view = new LcreatorIconView(classes, form, new LcreatorIcon);
    view->setNames(0);
    view->setSpacing(4);
    view->setShadow(4);
    view->setQuickHelpLabel(quickHelp);
    Widget top = view->getTop();
    XtManageChild(top);
    XtVaSetValues(top, XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 5, XmNtopAttachment, XmATTACH_WIDGET,
                  XmNtopWidget, label, XmNtopOffset, 5, XmNrightAttachment, XmATTACH_FORM, XmNrightOffset, 5,
                  XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 5, nullptr);
    return view;
}

void WidgetPalette::do_close(Widget, XtPointer)
{
    close();
}

void WidgetPalette::defaultShellSet(Widget, XtPointer callData)
{
    // The entry callback can also come from a toggle being unset; only a set toggle counts, and a
    // name that matches no class changes nothing.
    XmRowColumnCallbackStruct *call = static_cast<XmRowColumnCallbackStruct *>(callData);
    // The toggle has its new state when the menu tells of it.
    if (!call || !call->widget || !XmIsToggleButton(call->widget) || !XmToggleButtonGetState(call->widget))
        return;
    if (Lcreator *c = Lcreator::getClass(XtName(call->widget)))
        Lcreator::setDefaultShell(c);
}

void WidgetPalette::do_help(Widget, XtPointer)
{
    getHelp(paletteHelp);
}
