/*
 * Holds a widget pointer that Xt nulls through a destroy callback; each assignment moves that
 * callback from the old widget to the new one.
 */
#include "framework/WidgetRef.h"

#include <X11/StringDefs.h>

WidgetRef::~WidgetRef()
{
    *this = nullptr;
}

WidgetRef &WidgetRef::operator=(Widget w)
{
    if (widget)
        XtRemoveCallback(widget, XtNdestroyCallback, destroyCallback, this);
    widget = w;
    if (widget)
        XtAddCallback(widget, XtNdestroyCallback, destroyCallback, this);
    return *this;
}

void WidgetRef::destroyCallback(Widget, XtPointer client, XtPointer)
{
    static_cast<WidgetRef *>(client)->widget = nullptr;
}
