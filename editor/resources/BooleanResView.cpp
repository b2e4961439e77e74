/*
 * Shows a Boolean resource as one toggle in the row form: the constructor makes it, passes its
 * value-changed callback to watch and shows the resource, and showValue and getStringValue carry
 * the value between resource and toggle.
 */
#include "editor/resources/BooleanResView.h"

#include <cstdio>

#include <Xm/ToggleB.h>

#include "editor/resources/LresEditor.h"
#include "model/Lresource.h"

BooleanResView::BooleanResView(Lresource *r, Widget parent, LresEditor *e) : ResView(r, parent, e)
{
    toggle = XtVaCreateManagedWidget("true", xmToggleButtonWidgetClass, getRowForm(), XmNleftAttachment,
                                     XmATTACH_FORM, XmNleftOffset, VALUE_LEFT, nullptr);
    e->addQuickHelp(toggle);
    watch(toggle, XmNvalueChangedCallback);
    showResource();
}

void BooleanResView::showValue()
{
    XmToggleButtonSetState(toggle, getResource()->getValue() != 0, False);
}

void BooleanResView::getStringValue(char *buf, unsigned &len)
{
    if (!buf) {
        // A null buffer asks only for the size: one digit and the terminator.
        len = 2;
        return;
    }
    std::snprintf(buf, len, "%d", XmToggleButtonGetState(toggle) ? 1 : 0);
}
