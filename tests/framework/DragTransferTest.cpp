/*
 * Tests DragTransfer, which answers Motif drag targets for a dragged object and turns a received
 * token back into that object. convert answers "DELETE" with an empty NULL-typed reply,
 * "COMPOUND_TEXT" with the given name, and the class name with one format-32 token from
 * DragRegistry, refusing other targets. received accepts only a one-item format-32 value of the
 * class's type whose token resolves. The DragAcrossDisplays fixture runs a real drag between two
 * connections; its static convertProc reaches the test through current, which SetUp sets and
 * TearDown clears.
 */
#include "tests/support/XFixture.h"

#include <Xm/DragDrop.h>
#include <Xm/DrawingA.h>
#include <Xm/Xm.h>
#include <X11/Shell.h>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/DragRegistry.h"
#include "framework/DragTransfer.h"
#include "framework/core/Ref.h"

namespace {

struct Thing : Lobject {};

using DragTransferTest = XFixture;

// Holds convert's result and every out-parameter so each target's reply can be checked field by
// field.
struct Answer {
    Boolean ok;
    Atom type;
    XtPointer value;
    unsigned long length;
    int format;
};

// Always asks as class "Lwidget"; the target name is interned on the widget's own display, and
// name is the text offered as compound text.
Answer ask(Widget w, const char *target, Lobject *object, const char *name = "Quorvel item")
{
    // Zero-initialised so any field convert leaves unset reads as zero.
    Answer a{};
    a.ok = DragTransfer::convert(w, XInternAtom(XtDisplay(w), target, False), object, "Lwidget", name, &a.type,
                                 &a.value, &a.length, &a.format);
    return a;
}

TEST_F(DragTransferTest, ConvertAnswersDeleteTextAndTokenAndRefusesTheRest)
{
    Widget shell = createShell();
    Thing *thing = new Thing;

    Answer del = ask(shell, "DELETE", thing);
    EXPECT_TRUE(del.ok);
    EXPECT_EQ(del.type, XInternAtom(display, "NULL", False));
    EXPECT_EQ(del.value, nullptr);
    EXPECT_EQ(del.length, 0u);
    EXPECT_EQ(del.format, 8);

    Answer text = ask(shell, "COMPOUND_TEXT", thing);
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(text.type, XInternAtom(display, "COMPOUND_TEXT", False));
    EXPECT_EQ(text.format, 8);
    // The length counts the text bytes without the terminating NUL.
    EXPECT_EQ(text.length, strlen((char *)text.value));
    // Decoding the compound text back to a plain string shows the name survives the round trip.
    XmString back = XmCvtCTToXmString((char *)text.value);
    char *plain = nullptr;
    XmStringGetLtoR(back, XmFONTLIST_DEFAULT_TAG, &plain);
    EXPECT_STREQ(plain, "Quorvel item");
    XtFree(plain);
    XmStringFree(back);
    // The caller owns the reply and frees it with XtFree, as with the token below.
    XtFree((char *)text.value);

    Answer token = ask(shell, "Lwidget", thing);
    ASSERT_TRUE(token.ok);
    EXPECT_EQ(token.type, XInternAtom(display, "Lwidget", False));
    EXPECT_EQ(token.length, 1u);
    EXPECT_EQ(token.format, 32);
    // Feeding the token reply into received, as a drop site would, yields the same object.
    EXPECT_EQ(DragTransfer::received(display, "Lwidget", token.type, token.value, 1, 32), thing);
    XtFree((char *)token.value);

    // Plain STRING, another class name and TARGETS are all refused.
    for (const char *target : {"STRING", "Lcreator", "TARGETS"})
        EXPECT_FALSE(ask(shell, target, thing).ok) << target;

    // The object died during the drag: "DELETE" is still answered, the
    // name and the token are not.
    delete thing;
    // With the object gone only "DELETE" still succeeds, since it needs no object.
    EXPECT_TRUE(ask(shell, "DELETE", nullptr).ok);
    EXPECT_FALSE(ask(shell, "COMPOUND_TEXT", nullptr).ok);
    EXPECT_FALSE(ask(shell, "Lwidget", nullptr).ok);

    Atom targets[2];
    // Compound text comes first, then the class name, and the count returned is two.
    EXPECT_EQ(DragTransfer::exportTargets(display, "Lwidget", targets), 2u);
    EXPECT_EQ(targets[0], XInternAtom(display, "COMPOUND_TEXT", False));
    EXPECT_EQ(targets[1], XInternAtom(display, "Lwidget", False));
    XtDestroyWidget(shell);
}

TEST_F(DragTransferTest, ReceivedValueResolvesOnlyAGenuineLiveToken)
{
    Thing thing, other;
    uint32_t token = DragRegistry::instance().enter(&thing, "Lwidget");
    uint32_t otherToken = DragRegistry::instance().enter(&other, "Lcreator");
    Atom lwidget = XInternAtom(display, "Lwidget", False);
    // forged flips several bits of a real token so the registry never issued it; wrongClass is a
    // real token registered under "Lcreator".
    long genuine = (long)token, forged = (long)(token ^ 0x5a5a5a5a), wrongClass = (long)otherToken;
    // Xlib sign-extends format-32 items that cross the server.
    long widened = (long)(int32_t)token;

    // Each row changes one thing from the genuine reply: value, type, format, item count, or a
    // missing value.
    struct Case {
        const char *what;
        Atom type;
        long *value;
        unsigned long length;
        int format;
        Lobject *expected;
    } cases[] = {
        {"genuine", lwidget, &genuine, 1, 32, &thing},
        {"sign-extended", lwidget, &widened, 1, 32, &thing},
        {"forged", lwidget, &forged, 1, 32, nullptr},
        {"other class's token", lwidget, &wrongClass, 1, 32, nullptr},
        {"wrong type", XInternAtom(display, "Lcreator", False), &genuine, 1, 32, nullptr},
        {"format 8", lwidget, &genuine, 1, 8, nullptr},
        {"two items", lwidget, &genuine, 2, 32, nullptr},
        {"no value", lwidget, nullptr, 1, 32, nullptr},
    };
    // Only the genuine and sign-extended rows may resolve; every other row must yield null.
    for (const Case &c : cases)
        EXPECT_EQ(DragTransfer::received(display, "Lwidget", c.type, c.value, c.length, c.format), c.expected)
            << c.what;
}

// A real drag from a widget on the fixture's connection to a drop site on a
// second connection, driven by XTest as a user would.
class DragAcrossDisplays : public XFixture {
protected:
    // Runs a real drag: Button2 on the source starts it, convertProc answers the targets, and the
    // sink's drop proc passes the drop to DragTransfer::transfer.
    void SetUp() override
    {
        XFixture::SetUp();
        // Without a second connection the fixture stops here, before any widget is made.
        ASSERT_NE(dragAcrossConnections(), nullptr);
        // Set before any event can reach convertProc, which reads the fixture through it.
        current = this;

        sourceShell = XtVaAppCreateShell("source", "QuorvelTest", applicationShellWidgetClass, display, XmNx, 10,
                                         XmNy, 10, nullptr);
        source = XtVaCreateManagedWidget("src", xmDrawingAreaWidgetClass, sourceShell, XmNwidth, 100, XmNheight,
                                         100, nullptr);
        XtAddEventHandler(source, ButtonPressMask, False, press, this);
        XtRealizeWidget(sourceShell);
        // The drop proc passes the drop to DragTransfer::transfer, which calls receive with this
        // fixture.
        sink = createDropSite(secondDisplay(), "Lwidget", 400, [this](XmDropProcCallbackStruct *cb) {
            DragTransfer::transfer(cb, "Lwidget", receive, this);
        });
    }

    void TearDown() override
    {
        // The sink's parent shell is destroyed too; processPending then runs the destruction
        // before current is cleared.
        XtDestroyWidget(sourceShell);
        XtDestroyWidget(XtParent(sink));
        processPending();
        current = nullptr;
    }

    // Drags from the source to the sink with Button2 and waits for the end
    // on both sides, each step once the one before has arrived.
    bool dragOnce()
    {
        // Copied so the step lambdas capture a plain pointer by value.
        Display *d = display;
        return playGesture({
            pointerStep(source, 20, 20, 0),
            {[=] { pointerButton(d, 2, true); }, [=] { return dragging; }},
            pointerStep(source, 30, 30, Button2Mask),
            pointerStep(source, 40, 40, Button2Mask),
            intoDropSite(sink, 20, 20),
            intoDropSite(sink, 25, 25),
            {[=] { pointerButton(d, 2, false); }, [=] { return finished && receiverDone; }},
        });
    }

    // Only Button2 starts a drag; dragging is set, and dropFinish registered, only when start
    // returns a drag context.
    static void press(Widget w, XtPointer self, XEvent *event, Boolean *)
    {
        DragAcrossDisplays *t = (DragAcrossDisplays *)self;
        if (event->xbutton.button != Button2)
            return;
        Atom targets[2];
        unsigned count = DragTransfer::exportTargets(XtDisplay(w), "Lwidget", targets);
        Widget dc = DragTransfer::start(w, event, targets, count, convertProc, t->operations, nullptr);
        if (dc) {
            t->dragging = true;
            XtAddCallback(dc, XmNdropFinishCallback, dropFinish, self);
        }
    }

    // Records every requested target name so tests can see whether "Lwidget" or "DELETE" was asked
    // for.
    static Boolean convertProc(Widget w, Atom *, Atom *target, Atom *type, XtPointer *value,
                               unsigned long *length, int *format, unsigned long *, XtPointer, XtRequestId *)
    {
        char *name = XGetAtomName(XtDisplay(w), *target);
        current->requests.push_back(name);
        XFree(name);
        // With forge set, "Lwidget" is answered with a well-formed token the registry never
        // issued, so the drop side must reject it.
        if (current->forge && *target == XInternAtom(XtDisplay(w), "Lwidget", False)) {
            long *item = (long *)XtMalloc(sizeof(long));
            *item = 0x1234;  // an address-like value no registry issued
            *type = *target;
            *value = item;
            *length = 1;
            *format = 32;
            return True;
        }
        // When receive has deleted the object, dragged reads as nil, so the later "DELETE" reaches
        // convert without an object.
        return DragTransfer::convert(w, *target, current->dragged, "Lwidget", "dragged", type, value, length,
                                     format);
    }

    static char receive(Lobject *object, XtPointer self)
    {
        DragAcrossDisplays *t = (DragAcrossDisplays *)self;
        // Recorded before any delete, so tests compare the address only and never read through it.
        t->receivedObject = object;
        if (t->deleteOnReceive)
            delete object;  // the receiver consumes it: the DELETE that follows must not touch it
        return 1;
    }

    static void dropFinish(Widget, XtPointer self, XtPointer call)
    {
        DragAcrossDisplays *t = (DragAcrossDisplays *)self;
        // Kept for the tests; finished is one of the two conditions dragOnce waits for.
        t->completion = ((XmDropFinishCallbackStruct *)call)->completionStatus;
        t->finished = true;
    }

    static DragAcrossDisplays *current;
    Widget sourceShell = nullptr, source = nullptr, sink = nullptr;
    Ref<Lobject> dragged;
    // Tests switch to move where the answer to "DELETE" matters.
    unsigned char operations = XmDROP_COPY;
    bool forge = false, deleteOnReceive = false, finished = false, dragging = false;
    int completion = -1;
    Lobject *receivedObject = nullptr;
    std::vector<std::string> requests;
};

DragAcrossDisplays *DragAcrossDisplays::current = nullptr;

TEST_F(DragAcrossDisplays, DeliversTheDraggedObjectThroughItsToken)
{
    Thing thing;
    dragged = &thing;
    ASSERT_TRUE(dragOnce());
    EXPECT_EQ(receivedObject, &thing);
    EXPECT_EQ(completion, XmDROP_SUCCESS);
    EXPECT_NE(std::find(requests.begin(), requests.end(), "Lwidget"), requests.end());
}

TEST_F(DragAcrossDisplays, ForgedTokenFailsTheTransfer)
{
    Thing thing;
    dragged = &thing;
    forge = true;
    // A move would ask for "DELETE" after success, so its absence shows the failed transfer
    // deleted nothing.
    operations = XmDROP_MOVE;
    ASSERT_TRUE(dragOnce());
    EXPECT_EQ(receivedObject, nullptr);
    EXPECT_EQ(completion, XmDROP_FAILURE);
    EXPECT_EQ(std::find(requests.begin(), requests.end(), "DELETE"), requests.end())
        << "a failed move deletes nothing";
}

TEST_F(DragAcrossDisplays, DeleteAfterTheObjectDiedIsAnsweredWithoutTouchingIt)
{
    Thing *thing = new Thing;
    dragged = thing;
    operations = XmDROP_MOVE;
    deleteOnReceive = true;
    ASSERT_TRUE(dragOnce());
    EXPECT_EQ(receivedObject, thing);
    // dragged turned nil once receive deleted the object, yet "DELETE" was still answered.
    EXPECT_TRUE(dragged.isNil());
    EXPECT_NE(std::find(requests.begin(), requests.end(), "DELETE"), requests.end());
    EXPECT_EQ(completion, XmDROP_SUCCESS);
}

}  // namespace
