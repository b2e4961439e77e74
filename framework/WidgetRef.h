#ifndef QUORVEL_WIDGETREF_H
#define QUORVEL_WIDGETREF_H

#include <X11/Intrinsic.h>

// Holds one Xt widget and reads null once Xt destroys it.
class WidgetRef {
public:
    WidgetRef() = default;
    WidgetRef(const WidgetRef &) = delete;
    WidgetRef &operator=(const WidgetRef &) = delete;
    virtual ~WidgetRef();

    WidgetRef &operator=(Widget w);
    operator Widget() const { return widget; }

    static void destroyCallback(Widget, XtPointer client, XtPointer);

private:
    Widget widget = nullptr;
};

#endif
