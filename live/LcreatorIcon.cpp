/*
 * Icon of a catalogue entry: a click creates a widget through LcreatorController, and a drag
 * offers three targets. For "Lwidget", one parentless widget is made at the first convert request
 * and kept in a static Ref shared by all icons. Either the drag's finish callback or the start of
 * the next drag deletes it, unless a drop put it into a tree.
 */
#include "live/LcreatorIcon.h"

#include <Xm/DragC.h>

#include "framework/DragTransfer.h"
#include "live/LcreatorController.h"
#include "model/Lcreator.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"

namespace {

// The widget made for the current drag; one drag runs at a time.
Ref<Lwidget> &offered()
{
    static Ref<Lwidget> widget;
    return widget;
}

}  // namespace

LcreatorIcon::LcreatorIcon() = default;

LcreatorIcon::LcreatorIcon(Lcreator *c, IconView *v) : Icon(c, v), entry(c) {}

Icon *LcreatorIcon::copy(Iconable *model, IconView *view)
{
    return new LcreatorIcon(static_cast<Lcreator *>(model), view);
}

void LcreatorIcon::select(char, int, int)
{
    Ref<SensitiveRec> self(this);  // an error box's loop may close the palette
    LcreatorController::create(entry);
    if (!self.isNil())
        setPressed(0);
}

void LcreatorIcon::move(Widget w, XEvent *event, int x, int y, unsigned char operations)
{
    dropOffer();  // a drag that never finished
    Icon::move(w, event, x, y, operations);
    // dragContext is set only when Icon::move really started a drag. The callback takes no client
    // data and works on the shared offered widget.
    if (dragContext)
        XtAddCallback(dragContext, XmNdragDropFinishCallback, dragFinished, nullptr);
}

void LcreatorIcon::dragQueryExports(Atom *&exports, unsigned &count, Widget &icon)
{
    Icon::dragQueryExports(exports, count, icon);
    // A zero first atom means the targets are not built yet. They are built once per icon: two
    // from DragTransfer, the third interned here.
    if (!targets[0] && widget) {
        DragTransfer::exportTargets(XtDisplay(widget), entry->getClassName(), targets);
        targets[2] = XInternAtom(XtDisplay(widget), "Lwidget", False);
    }
    exports = targets;
    count = 3;
}

Boolean LcreatorIcon::convert(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                              unsigned long *length, int *format)
{
    if (*target != XInternAtom(XtDisplayOfObject(w), "Lwidget", False))
        return Icon::convert(w, selection, target, type, value, length, format);
    if (offered().isNil()) {
        Lwhere where;
        // Entries with a default size get a 100 x 100 place; the others keep the default Lwhere.
        if (entry->getDefaultSize())
            where.width = where.height = 100;
        offered() = new Lwidget(entry, entry->getBaseName(), where);
    }
    return DragTransfer::convertToken(w, offered(), "Lwidget", type, value, length, format);
}

void LcreatorIcon::dropOffer()
{
    Lwidget *widget = offered();
    // Cleared before the deletion so that no later request hands out a deleted widget.
    offered() = nullptr;
    // A widget with a parent now belongs to a tree and is left alone.
    if (widget && !widget->tnb_getParent())
        delete widget;
}

void LcreatorIcon::dragFinished(Widget, XtPointer, XtPointer)
{
    dropOffer();
}
