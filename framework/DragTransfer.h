#ifndef QUORVEL_DRAGTRANSFER_H
#define QUORVEL_DRAGTRANSFER_H

#include <Xm/DragDrop.h>

class Lobject;

// The drag-and-drop helper of every drag source and drop site. A source
// offers "COMPOUND_TEXT" (the object's name) and an atom named after the
// object's class, whose data is one 32-bit item: the object's token in the
// DragRegistry. A drop site turns that item back into an object only through
// the registry, so a forged, stale or wrong-class token fails the transfer.
namespace DragTransfer {

// Called on a drop with the object dropped; answers whether it was taken.
typedef char (*Receiver)(Lobject *object, XtPointer clientData);

// Source side.

// Fills targets with "COMPOUND_TEXT" and the class atom, in that order,
// interned on display; returns the count, 2.
unsigned exportTargets(Display *display, const char *className, Atom targets[2]);

// XmDragStart from w with the given targets and converter; icon may be
// null (the toolkit's own icon). The icon is the drag's: it is destroyed
// when the drag ends. Returns the drag context.
Widget start(Widget w, XEvent *event, Atom *targets, unsigned count, XtConvertSelectionIncrProc convertProc,
             unsigned char operations, Widget icon);

// The answers every source gives: "DELETE" succeeds with no data and
// touches nothing (the receiver has moved the object already), so it is
// answered even when object is null (it died during the drag);
// "COMPOUND_TEXT" gives name; the class atom gives object's token.
// Any other target, and a null object for the last two, is refused.
Boolean convert(Widget w, Atom target, Lobject *object, const char *className, const char *name,
                Atom *type, XtPointer *value, unsigned long *length, int *format);

// The class-atom answer alone, for sources that offer further class
// targets (the answer's type is the atom className).
Boolean convertToken(Widget w, Lobject *object, const char *className, Atom *type, XtPointer *value,
                     unsigned long *length, int *format);

// Drop side.

// From a drop site's drop procedure: transfers the class target of the
// drop's drag context and hands the object to receiver; a transfer that
// yields no registered live object of className, or that receiver
// declines, fails. A move that succeeded then asks the source for
// "DELETE", as the protocol wants.
void transfer(XmDropProcCallbackStruct *drop, const char *className, Receiver receiver, XtPointer clientData);

// Ends a drop at once as a failure.
void refuse(Widget dragContext);

// The registered live object of className that a received value names,
// or null: the value must be one format-32 item of the class atom's type.
Lobject *received(Display *display, const char *className, Atom type, XtPointer value,
                  unsigned long length, int format);

}  // namespace DragTransfer

#endif
