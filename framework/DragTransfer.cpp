/*
 * Carries objects through Motif drag and drop. A source offers two targets: COMPOUND_TEXT with the
 * object's name, and one named by its class whose data is a 32-bit token from DragRegistry. A drop
 * site asks for the class target only; transferProc resolves the token back to the object, hands
 * it to the receiver, and on an accepted move asks the source for "DELETE". A PendingDrop,
 * allocated in transfer, carries the receiver and its data to transferProc, which frees it
 * whichever way the reply goes.
 */
#include "framework/DragTransfer.h"

#include <cstdlib>
#include <cstring>

#include "framework/WidgetRef.h"
#include "framework/core/DragRegistry.h"

namespace {

// One drop waiting for its data; made by transfer, freed by transferProc.
struct PendingDrop {
    // Called with the resolved object; a true result accepts the drop.
    DragTransfer::Receiver receiver;
    XtPointer clientData;
    // A strdup copy, released with free in transferProc.
    char *className;
    // Non-zero when the drop was a move, so that an accepted object is followed by a "DELETE"
    // request.
    char move;
};

void transferProc(Widget w, XtPointer client, Atom *selection, Atom *type, XtPointer value,
                  unsigned long *length, int *format);

// The end of a drag that had its own icon.
void destroyIcon(Widget, XtPointer held, XtPointer)
{
    WidgetRef *icon = static_cast<WidgetRef *>(held);
    // The reference reads null once the icon has gone with its parent, so only a live icon is
    // destroyed.
    if (Widget w = *icon)
        XtDestroyWidget(w);
    delete icon;
}

}  // namespace

unsigned DragTransfer::exportTargets(Display *display, const char *className, Atom targets[2])
{
    // targets must hold two atoms; the count returned is always 2.
    targets[0] = XInternAtom(display, "COMPOUND_TEXT", False);
    targets[1] = XInternAtom(display, className, False);
    return 2;
}

Widget DragTransfer::start(Widget w, XEvent *event, Atom *targets, unsigned count,
                           XtConvertSelectionIncrProc convertProc, unsigned char operations, Widget icon)
{
    Arg args[5];
    Cardinal n = 0;
    XtSetArg(args[n], XmNexportTargets, targets); n++;
    XtSetArg(args[n], XmNnumExportTargets, count); n++;
    XtSetArg(args[n], XmNconvertProc, convertProc); n++;
    XtSetArg(args[n], XmNdragOperations, operations); n++;
    if (icon) {
        XtSetArg(args[n], XmNsourceCursorIcon, icon); n++;
    }
    Widget context = XmDragStart(w, event, args, n);
    // Without a context no destroy callback will ever run, so the icon is destroyed here.
    if (icon && context) {
        // Held by reference: it dies with its parent if that goes first.
        WidgetRef *held = new WidgetRef;
        *held = icon;
        XtAddCallback(context, XmNdestroyCallback, destroyIcon, held);
    } else if (icon) {
        XtDestroyWidget(icon);
    }
    return context;
}

Boolean DragTransfer::convertToken(Widget w, Lobject *object, const char *className, Atom *type,
                                   XtPointer *value, unsigned long *length, int *format)
{
    uint32_t token = DragRegistry::instance().enter(object, className);
    // A zero token means the registry took no entry, and the conversion fails.
    if (!token)
        return False;
    // Xt holds format-32 items in longs on the client side.
    long *item = (long *)XtMalloc(sizeof(long));
    *item = (long)token;
    *type = XInternAtom(XtDisplayOfObject(w), className, False);
    *value = (XtPointer)item;
    *length = 1;
    *format = 32;
    return True;
}

Boolean DragTransfer::convert(Widget w, Atom target, Lobject *object, const char *className, const char *name,
                              Atom *type, XtPointer *value, unsigned long *length, int *format)
{
    Display *display = XtDisplayOfObject(w);
    // "DELETE" is answered before the null check, with an empty reply of type NULL; nothing is
    // removed here.
    if (target == XInternAtom(display, "DELETE", False)) {
        *type = XInternAtom(display, "NULL", False);
        *value = nullptr;
        *length = 0;
        *format = 8;
        return True;
    }
    if (!object)
        return False;
    if (target == XInternAtom(display, "COMPOUND_TEXT", False)) {
        // A null name is sent as an empty text.
        XmString s = XmStringCreateLocalized((char *)(name ? name : ""));
        char *ct = XmCvtXmStringToCT(s);
        XmStringFree(s);
        if (!ct)
            return False;
        // The compound text is copied into XtMalloc memory, like the token item; its length
        // excludes the terminator.
        size_t n = strlen(ct);
        char *copy = XtMalloc(n + 1);
        memcpy(copy, ct, n + 1);
        XtFree(ct);
        *type = target;
        *value = copy;
        *length = n;
        *format = 8;
        return True;
    }
    if (className && target == XInternAtom(display, className, False))
        return convertToken(w, object, className, type, value, length, format);
    return False;
}

Lobject *DragTransfer::received(Display *display, const char *className, Atom type, XtPointer value,
                                unsigned long length, int format)
{
    // Only a reply of exactly one format-32 item typed with the class's atom is accepted; anything
    // else gives null.
    if (!value || !className || length != 1 || format != 32)
        return nullptr;
    if (type != XInternAtom(display, className, False))
        return nullptr;
    // Xlib widens format-32 items to long with sign extension: the token is
    // the low 32 bits.
    uint32_t token = (uint32_t)*(unsigned long *)value;
    // The registry is given the class as well as the token.
    return DragRegistry::instance().resolve(token, className);
}

void DragTransfer::refuse(Widget dragContext)
{
    Arg args[2];
    Cardinal n = 0;
    // Failure with no transfers ends the drop without asking for any data.
    XtSetArg(args[n], XmNtransferStatus, XmTRANSFER_FAILURE); n++;
    XtSetArg(args[n], XmNnumDropTransfers, 0); n++;
    XmDropTransferStart(dragContext, args, n);
}

void DragTransfer::transfer(XmDropProcCallbackStruct *drop, const char *className, Receiver receiver,
                            XtPointer clientData)
{
    // Without a class or a receiver nothing could take the object, so the drop is refused
    // outright.
    if (!className || !receiver) {
        refuse(drop->dragContext);
        return;
    }
    PendingDrop *pending =
        new PendingDrop{receiver, clientData, strdup(className), drop->operation == XmDROP_MOVE};
    XmDropTransferEntryRec entry;
    entry.client_data = (XtPointer)pending;
    // The class atom is the target that convert answers with a token.
    entry.target = XInternAtom(XtDisplayOfObject(drop->dragContext), className, False);
    Arg args[3];
    Cardinal n = 0;
    XtSetArg(args[n], XmNdropTransfers, &entry); n++;
    XtSetArg(args[n], XmNnumDropTransfers, 1); n++;
    XtSetArg(args[n], XmNtransferProc, transferProc); n++;
    XmDropTransferStart(drop->dragContext, args, n);
}

namespace {

// Called for the class target (client data: the pending drop) and for the
// "DELETE" of a move (no client data: nothing to do with the reply).
void transferProc(Widget w, XtPointer client, Atom *, Atom *type, XtPointer value, unsigned long *length,
                  int *format)
{
    PendingDrop *drop = (PendingDrop *)client;
    if (drop) {
        Display *display = XtDisplayOfObject(w);
        Lobject *object = DragTransfer::received(display, drop->className, *type, value, *length, *format);
        if (object && drop->receiver(object, drop->clientData)) {
            if (drop->move) {
                // This request carries no client data, so its reply takes the path below that only
                // frees the value.
                XmDropTransferEntryRec del = {nullptr, XInternAtom(display, "DELETE", False)};
                XmDropTransferAdd(w, &del, 1);
            }
        } else {
            // An unresolved token or a receiver returning false marks the whole transfer as
            // failed.
            XtVaSetValues(w, XmNtransferStatus, XmTRANSFER_FAILURE, nullptr);
        }
        // The pending drop is freed after its one reply, whether or not the object was taken.
        free(drop->className);
        delete drop;
    }
    // Both replies' values are freed here, the "DELETE" reply's as well.
    XtFree((char *)value);
}

}  // namespace
