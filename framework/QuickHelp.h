#ifndef QUORVEL_QUICKHELP_H
#define QUORVEL_QUICKHELP_H

#include <Xm/Xm.h>

#include "framework/WidgetRef.h"
#include "framework/core/TArray.h"

// Quick help of one widget: its text as a compound string, or none.
struct _QuickHelpData {
    Widget widget;
    XmString label;
};

// The quick help of one window: a one-line label that shows a short text
// for the widget under the pointer. The texts come from each widget's
// "quickHelpLabel" resource, read at the widget's first entry, unless set.
class QuickHelp {
public:
    QuickHelp() = default;
    QuickHelp(const QuickHelp &) = delete;
    QuickHelp &operator=(const QuickHelp &) = delete;
    // Frees the texts. The widgets may outlive the window (Xt destroys
    // widgets late): their handlers go first.
    ~QuickHelp();

    // The label that shows the texts; none shows nothing.
    void setLabel(Widget label) { this->label = label; }
    Widget getLabel() const { return label; }

    // Shows w's text while the pointer is in w.
    void add(Widget w);
    // Replaces w's text; shown at once when w is the widget entered last.
    void set(Widget w, const char *text);
    // The entry of w, made now when w has none. With searchParents, a widget
    // without a text gives its parent's entry (one level up).
    _QuickHelpData *find(Widget w, char searchParents);
    // Shows or hides the label, so that the form lays out without it.
    void show(char on);

    // The compound string of one blank that stands for no text.
    static XmString blank();

private:
    static void event(Widget w, XtPointer quickHelp, XEvent *event, Boolean *);

    WidgetRef label;
    TArray<WidgetRef> watched;  // the widgets given to add
    TArray<_QuickHelpData> cache;
    _QuickHelpData *current = nullptr;
};

#endif
