/*
 * Keeps one label showing the quick help of the widget under the pointer. add puts an enter and
 * leave handler on a widget; on entry the handler looks the widget up through find, which reads
 * its quickHelpLabel resource once and caches the text per widget. set replaces a cached text and
 * refreshes the label when that widget is current, and leaving towards an ancestor blanks the
 * label.
 */
#include "framework/QuickHelp.h"

namespace {

XtResource quickHelpResources[] = {
    {(char *)"quickHelpLabel", (char *)"QuickHelpLabel", (char *)XmRXmString, sizeof(XmString), 0,
     (char *)XtRImmediate, nullptr},
};

}  // namespace

QuickHelp::~QuickHelp()
{
    // Each watched widget still referenced loses its handler before its reference is deleted; then
    // every cached text is freed.
    for (unsigned i = 0; i < watched.getSize(); i++) {
        if (Widget w = *watched[i])
            XtRemoveEventHandler(w, EnterWindowMask | LeaveWindowMask, False, event, this);
        delete watched[i];
    }
    for (unsigned i = 0; i < cache.getSize(); i++) {
        _QuickHelpData *d = cache[i];
        if (d->label)
            XmStringFree(d->label);
        delete d;
    }
}

XmString QuickHelp::blank()
{
    // Made at the first call and never freed; it stands in for a missing text.
    static XmString blank = XmStringCreateLocalized((char *)" ");
    return blank;
}

void QuickHelp::add(Widget w)
{
    XtAddEventHandler(w, EnterWindowMask | LeaveWindowMask, False, event, this);
    WidgetRef *ref = new WidgetRef;
    *ref = w;
    watched.add(ref);
}

void QuickHelp::set(Widget w, const char *text)
{
    // Without parent search: the entry of w itself, made and its resource read if w has none yet.
    _QuickHelpData *d = find(w, 0);
    if (d->label)
        XmStringFree(d->label);
    d->label = text ? XmStringCreateLocalized((char *)text) : nullptr;
    if (d == current && label)
        XtVaSetValues(label, XmNlabelString, d->label ? d->label : blank(), nullptr);
}

_QuickHelpData *QuickHelp::find(Widget w, char searchParents)
{
    _QuickHelpData *d = nullptr;
    for (unsigned i = 0; i < cache.getSize() && !d; i++)
        if (cache[i]->widget == w)
            d = cache[i];
    if (!d) {
        XmString text = nullptr;
        XtGetSubresources(w, &text, nullptr, nullptr, quickHelpResources, XtNumber(quickHelpResources),
                          nullptr, 0);
        d = new _QuickHelpData{w, text};  // the converted string is ours
        cache.add(d);
    }
    if (!d->label && searchParents && XtParent(w))
        return find(XtParent(w), 0);
    return d;
}

void QuickHelp::event(Widget w, XtPointer quickHelp, XEvent *event, Boolean *)
{
    QuickHelp *q = static_cast<QuickHelp *>(quickHelp);
    Widget label = q->label;
    if (!label)
        return;
    if (event->type == EnterNotify) {
        _QuickHelpData *d = q->find(w, 0);
        q->current = d;
        XtVaSetValues(label, XmNlabelString, d->label ? d->label : blank(), nullptr);
    } else if (event->type == LeaveNotify) {
        // Towards an ancestor the pointer meets no widget that sets a text.
        int detail = event->xcrossing.detail;
        if (detail == NotifyAncestor || detail == NotifyVirtual)
            XtVaSetValues(label, XmNlabelString, blank(), nullptr);
    }
}

void QuickHelp::show(char on)
{
    Widget l = label;
    if (!l)
        return;
    if (on) {
        // Showing lets the label size itself again; hiding pins it to height 1 and unmaps it. The
        // unmanage and manage pair makes the parent lay out anew.
        XtVaSetValues(l, XmNrecomputeSize, True, XmNheight, 0, nullptr);
        if (XtIsRealized(l))
            XtMapWidget(l);
        XtUnmanageChild(l);
        XtManageChild(l);
    } else {
        XtVaSetValues(l, XmNrecomputeSize, False, XmNheight, 1, nullptr);
        XtUnmanageChild(l);
        XtManageChild(l);
        if (XtIsRealized(l))
            XtUnmapWidget(l);
    }
}
