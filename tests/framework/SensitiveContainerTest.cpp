#include "tests/framework/CanvasFixture.h"

#include <Xm/DragDrop.h>
#include <Xm/DrawingA.h>
#include <Xm/Label.h>
#include <Xm/ScrollBar.h>
#include <Xm/Text.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <memory>

#include "framework/DragTransfer.h"
#include "tests/framework/LabelText.h"

namespace {

using SensitiveContainerTest = CanvasFixture;

std::string selection()
{
    std::string out;
    RefArray<Selectable> s = Selectable::getSelection();
    for (unsigned i = 0; i < s.getSize(); i++)
        out += (out.empty() ? "" : " ") + static_cast<Node *>((Selectable *)s[i])->name;
    return out;
}

TEST_F(SensitiveContainerTest, SecondPressWithin299MillisecondsRunsTheDefaultAction)
{
    build();
    Time t = SensitiveContainer::lastTime + 100000;
    press(canvas, midX(0), midY(0), Button1Mask, t);
    EXPECT_EQ(selection(), "alpha");
    // Another item, 299 ms later: its controller alone (it is not selected).
    press(canvas, midX(1), midY(1), Button1Mask, t + 299);
    EXPECT_EQ(canvas->log, (std::vector<std::string>{"beta"}));
    EXPECT_EQ(selection(), "alpha") << "a double click selects nothing";
    // 300 ms after that: an ordinary press.
    press(canvas, midX(1), midY(1), Button1Mask, t + 599);
    EXPECT_EQ(canvas->log.size(), 1u);
    EXPECT_EQ(selection(), "beta");

    // On a selected item: one controller per selected item, in canvas order.
    gamma.select(1);
    alpha.select(1);
    canvas->log.clear();
    press(canvas, midX(2), midY(2), Button1Mask | ControlMask, t + 5000);  // gamma leaves the selection
    press(canvas, midX(0), midY(0), Button1Mask, t + 5100);
    EXPECT_EQ(canvas->log, (std::vector<std::string>{"alpha", "beta"}));
}

TEST_F(SensitiveContainerTest, PressOnEmptySpaceKeepsSelectionAndButtons2And3DoNothingThere)
{
    build();
    alpha.select(0);
    RefArray<Controller> &all = SensitiveContainer::all();
    while (all.getSize())  // an earlier popup's
        delete (Controller *)all[0];
    Time t = SensitiveContainer::lastTime + 100000;
    press(canvas, 400, 150, Button2Mask, t);
    press(canvas, 400, 150, Button3Mask, t + 1000);
    EXPECT_EQ(all.getSize(), 0u);
    EXPECT_EQ(SensitiveRec::draggedObject, nullptr);
    press(canvas, 400, 150, Button1Mask, t + 2000);
    EXPECT_TRUE(canvas->isBandActive());
    // The release without motion: the band caught nothing.
    XEvent release = {};
    release.type = ButtonRelease;
    SensitiveContainer::button_release(canvas->getWidget(), canvas, &release, nullptr);
    EXPECT_FALSE(canvas->isBandActive());
    EXPECT_EQ(selection(), "alpha");
}

TEST_F(SensitiveContainerTest, PopupServesTheSelectionOrTheClickedItem)
{
    build();
    alpha.select(0);
    gamma.select(1);
    Time t = SensitiveContainer::lastTime + 100000;
    press(canvas, midX(2), midY(2), Button3Mask, t);
    RefArray<Controller> &all = SensitiveContainer::all();
    ASSERT_EQ(all.getSize(), 2u);
    EXPECT_EQ(all[0]->getModel(), &alpha) << "canvas order";
    EXPECT_EQ(all[1]->getModel(), &gamma);
    ASSERT_NE(all[0]->getMenuWidget(), nullptr);
    EXPECT_TRUE(XtIsManaged(all[0]->getMenuWidget()));
    XtUnmanageChild(all[0]->getMenuWidget());

    Ref<Controller> previous((Controller *)all[0]);
    press(canvas, midX(1), midY(1), Button3Mask, t + 1000);
    EXPECT_TRUE(previous.isNil()) << "the controllers of the last popup die";
    ASSERT_EQ(all.getSize(), 1u);
    EXPECT_EQ(all[0]->getModel(), &beta);
    XtUnmanageChild(all[0]->getMenuWidget());
    processPending();
}

// Whether the server rang the bell since the last call.
class Bell {
public:
    explicit Bell(Display *d) : d(d)
    {
        int opcode, error, major = XkbMajorVersion, minor = XkbMinorVersion;
        available = XkbQueryExtension(d, &opcode, &base, &error, &major, &minor);
        if (available)
            XkbSelectEvents(d, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    }
    bool rang()
    {
        XSync(d, False);
        XEvent e;
        bool found = false;
        while (XCheckTypedEvent(d, base, &e))
            if (((XkbAnyEvent *)&e)->xkb_type == XkbBellNotify)
                found = true;
        return found;
    }
    Display *d;
    int base = 0;
    bool available = false;
};

TEST_F(SensitiveContainerTest, RenamingInPlaceIsAcceptedOrRefusedWithTheBell)
{
    Node refusing("delta", false);
    nodes.add(&refusing);
    build({10, 110, 210, 310});
    Bell bell(display);
    ASSERT_TRUE(bell.available);
    bell.rang();

    Time t = SensitiveContainer::lastTime + 100000;
    unsigned short oldWidth = canvas->item(0)->text->getWidth();
    press(canvas, midX(0), midY(0), Button1Mask | Mod1Mask, t);
    TextRecView *part = canvas->item(0)->text;
    Widget field = part->getTextWidget();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(canvas->getEditedItem(), canvas->item(0));
    short columns = 0, rows = 0;
    XtVaGetValues(field, XmNcolumns, &columns, XmNrows, &rows, nullptr);
    EXPECT_EQ(columns, 5);  // "alpha"
    EXPECT_EQ(rows, 2);
    char *shown = XmTextGetString(field);
    EXPECT_STREQ(shown, "alpha");
    XtFree(shown);

    // A press on another item ends the renaming; the model takes the text.
    XmTextSetString(field, (char *)"alphabetical");
    press(canvas, midX(1), midY(1), Button1Mask, t + 1000);
    EXPECT_EQ(alpha.name, "alphabetical");
    EXPECT_EQ(part->getTextWidget(), nullptr);
    EXPECT_EQ(canvas->getEditedItem(), nullptr);
    EXPECT_GT(part->getWidth(), oldWidth) << "measured again";
    EXPECT_FALSE(bell.rang());

    // A model that refuses: the bell rings and the old name stays.
    TextRecView *refusingPart = canvas->item(3)->text;
    unsigned short width = refusingPart->getWidth();
    canvas->edit(canvas->item(3), 0, 0, 1);
    ASSERT_NE(refusingPart->getTextWidget(), nullptr);
    XmTextSetString(refusingPart->getTextWidget(), (char *)"a much longer name");
    // Starting another renaming ends this one first.
    canvas->edit(canvas->item(2), 0, 0, 1);
    EXPECT_EQ(refusing.name, "delta");
    EXPECT_TRUE(bell.rang());
    EXPECT_EQ(refusingPart->getWidth(), width);
    EXPECT_EQ(canvas->getEditedItem(), canvas->item(2));

    // Mod1 on a name that cannot change starts nothing, but ends the
    // renaming in progress.
    XmTextSetString(canvas->item(2)->text->getTextWidget(), (char *)"gamma ray");
    beta.renamable = false;
    press(canvas, midX(1), midY(1), Button1Mask | Mod1Mask, t + 2000);
    EXPECT_EQ(gamma.name, "gamma ray");
    EXPECT_EQ(canvas->item(1)->text->getTextWidget(), nullptr);
}

// Return in the rename field ends the renaming with the name typed, as a
// press on an item does; it adds no line to the name.
TEST_F(SensitiveContainerTest, ReturnEndsTheRenamingWithTheTypedName)
{
    build();
    // The new name builds the items anew, as a sorted list would.
    alpha.renamed = [this] { nodes.changed(CHANGE_CHILDREN); };
    canvas->edit(canvas->item(0), 0, 0, 1);
    Widget field = canvas->item(0)->text->getTextWidget();
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(runUntil([&] { return XtWindow(field) != 0; }));
    XmTextSetString(field, (char *)"omega");
    // The key as the field's window gets it, through its translations.
    XEvent key = {};
    key.xkey.type = KeyPress;
    key.xkey.display = display;
    key.xkey.window = XtWindow(field);
    key.xkey.root = DefaultRootWindow(display);
    key.xkey.time = XtLastTimestampProcessed(display);
    key.xkey.same_screen = True;
    key.xkey.keycode = XKeysymToKeycode(display, XK_Return);
    XtDispatchEvent(&key);
    processPending();
    EXPECT_EQ(alpha.name, "omega");
    EXPECT_EQ(canvas->getEditedItem(), nullptr);
    EXPECT_EQ(canvas->item(0)->text->getTextWidget(), nullptr);
}

TEST_F(SensitiveContainerTest, RenamingThatRebuildsTheItemsLeavesNoneBehind)
{
    build();
    // The new name makes the layout build its items anew, as a sorted list would.
    alpha.renamed = [this] { nodes.changed(CHANGE_CHILDREN); };
    gamma.renamed = alpha.renamed;
    Time t = SensitiveContainer::lastTime + 100000;

    // A press on an item ends the renaming: it acts on the item now there.
    canvas->edit(canvas->item(0), 0, 0, 1);
    XmTextSetString(canvas->item(0)->text->getTextWidget(), (char *)"alpine");
    beta.select(0);
    alpha.select(0);  // beta's new item must not be pressed because the old one was
    press(canvas, midX(1), midY(1), Button1Mask, t);
    EXPECT_EQ(alpha.name, "alpine");
    EXPECT_EQ(selection(), "beta");
    EXPECT_TRUE(canvas->item(1)->getPressed());
    EXPECT_EQ(canvas->getPressedItems().getSize(), 1u);

    // A renaming that starts while another ends: the model's new item edits.
    canvas->edit(canvas->item(2), 0, 0, 1);
    XmTextSetString(canvas->item(2)->text->getTextWidget(), (char *)"gamut");
    canvas->edit(canvas->item(1), 0, 0, 1);
    EXPECT_EQ(gamma.name, "gamut");
    EXPECT_EQ(canvas->getEditedItem(), canvas->item(1));
    EXPECT_NE(canvas->item(1)->text->getTextWidget(), nullptr);
}

int destroyed = 0;
void countDestroy(Widget, XtPointer, XtPointer)
{
    destroyed++;
}

TEST_F(SensitiveContainerTest, DeletingTheCanvasDuringARenamingDestroysTheFieldOnce)
{
    for (bool inDispatch : {false, true}) {
        build();
        canvas->edit(canvas->item(1), 0, 0, 1);
        Widget field = canvas->item(1)->text->getTextWidget();
        ASSERT_NE(field, nullptr);
        destroyed = 0;
        XtAddCallback(field, XmNdestroyCallback, countDestroy, nullptr);
        auto deleteCanvas = [this] {
            delete canvas;
            canvas = nullptr;
        };
        // Inside a dispatch the toolkit destroys widgets only when it ends.
        if (inDispatch)
            insideDispatch(shell, deleteCanvas);
        else
            deleteCanvas();
        processPending();
        EXPECT_EQ(destroyed, 1) << (inDispatch ? "inside" : "outside") << " a dispatch";
    }
}

// Deleted inside a dispatch, the canvas's widgets outlive it; a box opened
// there runs a loop that must bring them nothing for the canvas.
TEST_F(SensitiveContainerTest, ABoxOpenedRightAfterTheCanvasWasDeletedInADispatchReachesNoCanvas)
{
    build();
    Window area = XtWindow(canvas->getWidget());
    int answer = messageBoxInsideDispatch(
        shell,
        [this] {
            delete canvas;
            canvas = nullptr;
        },
        [&] {
            XClearArea(display, area, 0, 0, 0, 0, True);  // an Expose for the drawing area
            XSync(display, False);
            processPending();
        });
    EXPECT_EQ(answer, 1);
}

TEST_F(SensitiveContainerTest, HighlightFramesOneItemAndSelectedObjectsComeInCanvasOrder)
{
    build();
    canvas->setHighlighted(&beta);
    EXPECT_TRUE(canvas->item(1)->getHighlighted());
    canvas->setHighlighted(&gamma);
    EXPECT_FALSE(canvas->item(1)->getHighlighted());
    EXPECT_TRUE(canvas->item(2)->getHighlighted());
    Node stranger("stranger");
    canvas->setHighlighted(&stranger);
    EXPECT_TRUE(canvas->item(2)->getHighlighted()) << "a model without an item changes nothing";
    canvas->setHighlighted(nullptr);
    EXPECT_FALSE(canvas->item(2)->getHighlighted());

    gamma.select(0);
    alpha.select(1);
    RefArray<Iconable> out;
    canvas->getSelectedObjects(out);
    ASSERT_EQ(out.getSize(), 2u);
    EXPECT_EQ(out[0], &alpha);
    EXPECT_EQ(out[1], &gamma);

    EXPECT_EQ(canvas->queryAsChild(midX(1), midY(1)), canvas->item(1));
    canvas->item(1)->setVisible(0);
    EXPECT_EQ(canvas->queryAsChild(midX(1), midY(1)), canvas->item(1)) << "visibility is not looked at";
    EXPECT_EQ(canvas->queryAsChild(400, 150), nullptr);
}

TEST_F(SensitiveContainerTest, QuickHelpShowsTheDescriptionUnderThePointer)
{
    build();
    Widget label = XtVaCreateWidget("help", xmLabelWidgetClass, shell, nullptr);
    auto text = [&] { return labelText(label); };
    canvas->doQuickHelp(midX(1), midY(1));  // no label yet: nothing
    canvas->setQuickHelpLabel(label);
    // Empty space after empty space changes nothing: the label may be
    // shared with another canvas that has just written it.
    XmString ready = XmStringCreateLocalized((char *)"ready");
    XtVaSetValues(label, XmNlabelString, ready, nullptr);
    XmStringFree(ready);
    canvas->doQuickHelp(400, 150);
    EXPECT_EQ(text(), "ready");
    canvas->doQuickHelp(midX(1), midY(1));
    EXPECT_EQ(text(), "about beta");
    canvas->doQuickHelp(400, 150);
    EXPECT_EQ(text(), " ");
}

TEST_F(SensitiveContainerTest, ScrollToMakeVisibleAlignsTheItemWithTheView)
{
    shellWidth = 300;
    XtVaSetValues(shell, XmNwidth, shellWidth, nullptr);
    build({10, 120, 900});
    canvas->areaWidth = 1200;
    canvas->configure();
    processPending();
    CanvasRec before = canvas->getViewport();
    ASSERT_EQ(before.x, 0);
    canvas->scrollToMakeVisible(&alpha);
    processPending();
    EXPECT_EQ(canvas->getViewport().x, 0) << "wholly visible: no scrolling";
    canvas->scrollToMakeVisible(&gamma);
    processPending();
    EXPECT_EQ(canvas->getViewport().x, 900 - (before.width - canvas->item(2)->getWidth()))
        << "beyond the right edge: its right edge at the view's";
    canvas->scrollToMakeVisible(&alpha);
    processPending();
    EXPECT_EQ(canvas->getViewport().x, 10);
}

TEST_F(SensitiveContainerTest, ItemDragOffersNameAndTokenInThatOrder)
{
    build();
    NodeItem *item = canvas->item(1);
    Atom *targets = nullptr;
    unsigned count = 0;
    Widget icon = nullptr;
    item->dragQueryExports(targets, count, icon);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(targets[0], XInternAtom(display, "COMPOUND_TEXT", False));
    EXPECT_EQ(targets[1], XInternAtom(display, "CanvasNode", False));
    EXPECT_EQ(icon, nullptr) << "no picture, the toolkit's icon";

    struct {
        const char *target;
        bool ok;
    } cases[] = {{"COMPOUND_TEXT", true}, {"CanvasNode", true}, {"DELETE", true}, {"STRING", false}};
    for (auto &c : cases) {
        Atom target = XInternAtom(display, c.target, False), type = 0;
        XtPointer value = nullptr;
        unsigned long length = 0;
        int format = 0;
        EXPECT_EQ((bool)item->convert(canvas->getWidget(), nullptr, &target, &type, &value, &length, &format), c.ok)
            << c.target;
        if (c.ok && std::string(c.target) == "CanvasNode") {
            EXPECT_EQ(DragTransfer::received(display, "CanvasNode", type, value, length, format), &beta);
        }
        XtFree((char *)value);
    }

    // The converter of every drag answers for the item that started the
    // last one; once that item is gone, only "DELETE".
    auto ask = [&](const char *name) {
        Atom target = XInternAtom(display, name, False), type = 0;
        XtPointer value = nullptr;
        unsigned long length = 0;
        int format = 0;
        Boolean ok = SensitiveRec::convertProc(canvas->getWidget(), nullptr, &target, &type, &value, &length,
                                               &format, nullptr, nullptr, nullptr);
        XtFree((char *)value);
        return (bool)ok;
    };
    SensitiveRec::draggedObject = item;
    EXPECT_TRUE(ask("COMPOUND_TEXT"));
    delete item;
    EXPECT_TRUE(ask("DELETE"));
    EXPECT_FALSE(ask("COMPOUND_TEXT"));
    EXPECT_FALSE(ask("CanvasNode"));
}

// Real input: the handlers query the pointer. Each step waits until the
// server and the handlers have seen the one before.
class CanvasPointerTest : public CanvasFixture {
protected:
    Widget area() { return canvas->getWidget(); }
    // The pointer to (x, y) of the drawing area, with state held.
    Step to(short x, short y, unsigned int state = 0) { return pointerStep(area(), x, y, state); }
    // A button or Control goes down or up at (x, y); state is what is held after.
    Step button(unsigned b, bool down, short x, short y, unsigned int state)
    {
        Widget w = area();
        return {[=] { pointerButton(display, b, down); }, [=] { return inputIs(w, x, y, state); }};
    }
    Step control(bool down, short x, short y, unsigned int state)
    {
        Widget w = area();
        return {[=] {
                    XTestFakeKeyEvent(display, XKeysymToKeycode(display, XK_Control_L), down, CurrentTime);
                    XFlush(display);
                },
                [=] { return inputIs(w, x, y, state); }};
    }
    Step check(std::function<void()> f) { return {std::move(f), nullptr}; }
};

TEST_F(CanvasPointerTest, RubberBandReplacesTheSelectionOrWithControlAddsToIt)
{
    build();
    gamma.select(0);
    // Around alpha and beta, from below right of beta to above left of alpha.
    short right = canvas->item(1)->getRightBorder() + 5, bottom = canvas->item(1)->getBottomBorder() + 5;
    ASSERT_TRUE(playGesture({
        to(right, bottom),
        button(1, true, right, bottom, Button1Mask),
        to(right - 20, bottom - 3, Button1Mask),
        to(5, 5, Button1Mask),
        check([&] {
            EXPECT_EQ(canvas->getBandItems().getSize(), 2u);
            EXPECT_EQ(canvas->getBandRec().x, 5);
            EXPECT_EQ(canvas->getBandRec().width, right - 5);
            // The outline over the background shows in the foreground
            // colour, whatever the depth of the display.
            Pixel foreground = 0;
            XtVaGetValues(canvas->getWidget(), XmNforeground, &foreground, nullptr);
            XImage *edge = XGetImage(display, XtWindow(canvas->getWidget()), 5, bottom / 2, 1, 1, AllPlanes, ZPixmap);
            ASSERT_NE(edge, nullptr);
            EXPECT_EQ(XGetPixel(edge, 0, 0), foreground);
            XDestroyImage(edge);
        }),
        button(1, false, 5, 5, 0),
    }));
    EXPECT_EQ(selection(), "alpha beta");
    EXPECT_FALSE(canvas->isBandActive());

    // With Control, around gamma alone: it joins.
    short left = canvas->item(2)->getX() - 3;
    right = canvas->item(2)->getRightBorder() + 3;
    bottom = canvas->item(2)->getBottomBorder() + 3;
    ASSERT_TRUE(playGesture({
        to(left, 3),
        control(true, left, 3, ControlMask),
        button(1, true, left, 3, ControlMask | Button1Mask),
        to(right, bottom, ControlMask | Button1Mask),
        button(1, false, right, bottom, ControlMask),
        control(false, right, bottom, 0),
    }));
    EXPECT_EQ(selection(), "alpha beta gamma");
}

TEST_F(CanvasPointerTest, DraggingWithButton1OverItemsSelectsEachAndReleaseUnpresses)
{
    build();
    ASSERT_TRUE(playGesture({
        to(midX(0), midY(0)),
        button(1, true, midX(0), midY(0), Button1Mask),
        check([&] {
            EXPECT_TRUE(canvas->item(0)->getPressed());
            EXPECT_EQ(selection(), "alpha");
        }),
        to(midX(1), midY(1), Button1Mask),
        check([&] {
            EXPECT_FALSE(canvas->item(0)->getPressed());
            EXPECT_TRUE(canvas->item(1)->getPressed());
        }),
        button(1, false, midX(1), midY(1), 0),
    }));
    EXPECT_EQ(selection(), "alpha beta");
    EXPECT_EQ(canvas->getPressedItems().getSize(), 0u);
    EXPECT_FALSE(canvas->item(1)->getPressed());
}

// A tap: press and release (and a key let go) reach the server before the
// canvas reads the press; it acts on what held when the press was made.
TEST_F(CanvasPointerTest, ATapWhoseReleaseHasArrivedActsLikeASlowClick)
{
    build();
    struct {
        unsigned button;
        bool control;
        const char *selected;
        unsigned popups;
    } cases[] = {{1, false, "beta", 0}, {1, true, "alpha beta", 0}, {3, false, "alpha", 1}};
    RefArray<Controller> &popups = SensitiveContainer::all();
    KeyCode controlKey = XKeysymToKeycode(display, XK_Control_L);
    for (auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << (c.control ? " with Control" : ""));
        beta.select(0);
        alpha.select(0);
        while (popups.getSize())
            delete (Controller *)popups[0];
        processPending();
        SensitiveContainer::lastTime = 0;  // no double click
        pointerTo(display, area(), midX(1), midY(1));
        ASSERT_TRUE(runUntil([&] { return inputIs(area(), midX(1), midY(1), 0); }));
        if (c.control)
            XTestFakeKeyEvent(display, controlKey, True, CurrentTime);
        XTestFakeButtonEvent(display, c.button, True, CurrentTime);
        XTestFakeButtonEvent(display, c.button, False, CurrentTime);
        if (c.control)
            XTestFakeKeyEvent(display, controlKey, False, CurrentTime);
        XSync(display, False);
        processPending();
        EXPECT_EQ(selection(), c.selected);
        EXPECT_EQ(popups.getSize(), c.popups);
        EXPECT_FALSE(canvas->item(1)->getPressed()) << "the release let go of it";
        if (popups.getSize() && popups[0]->getMenuWidget())
            XtUnmanageChild(popups[0]->getMenuWidget());
    }
    processPending();
}

TEST_F(CanvasPointerTest, Button2DragsTheItemToADropSiteOfTheOtherConnection)
{
    build();
    Display *second = dragAcrossConnections();
    ASSERT_NE(second, nullptr);
    static Lobject *received = nullptr;
    static bool finished = false;
    received = nullptr;
    finished = false;
    struct Site {
        static char take(Lobject *object, XtPointer)
        {
            received = object;
            return 1;
        }
        static void ended(Widget, XtPointer, XtPointer) { finished = true; }
    };
    Widget sink = createDropSite(second, "CanvasNode", 700, [](XmDropProcCallbackStruct *cb) {
        DragTransfer::transfer(cb, "CanvasNode", Site::take, nullptr);
    });

    short x = midX(2), y = midY(2);
    NodeItem *item = canvas->item(2);
    // The item's picture makes the drag's icon, which goes with the drag.
    addSolidPicture("@Dragged", 8, 8);
    gamma.pixmap = "@Dragged";
    static bool iconDestroyed;
    iconDestroyed = false;
    ASSERT_TRUE(playGesture({
        to(x, y),
        {[=] { pointerButton(display, 2, true); },
         [=] { return SensitiveRec::draggedObject == item && item->getDragContext(); }},
        check([=] {
            XtAddCallback(item->getDragContext(), XmNdragDropFinishCallback, Site::ended, nullptr);
            Widget icon = nullptr;
            XtVaGetValues(item->getDragContext(), XmNsourceCursorIcon, &icon, nullptr);
            ASSERT_NE(icon, nullptr);
            XtAddCallback(icon, XmNdestroyCallback, [](Widget, XtPointer, XtPointer) { iconDestroyed = true; },
                          nullptr);
        }),
        to(x + 10, y + 10, Button2Mask),
        to(x + 20, y + 20, Button2Mask),
        intoDropSite(sink, 20, 20),
        intoDropSite(sink, 25, 25),
        {[=] { pointerButton(display, 2, false); }, [this] { return finished && receiverDone; }},
    }));
    EXPECT_EQ(received, &gamma);
    EXPECT_EQ(SensitiveRec::draggedObject, item);
    processPending();
    EXPECT_TRUE(iconDestroyed);
    XtDestroyWidget(XtParent(sink));
    processPending();
}

}  // namespace
