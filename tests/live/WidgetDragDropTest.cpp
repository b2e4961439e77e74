// Real drags with Button2 (XTest) between live widgets, and between the
// test display and the editor's display.
#include "tests/live/LiveFixture.h"

#include <chrono>
#include <string>
#include <vector>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <Xm/DrawingA.h>

#include "framework/DragTransfer.h"
#include "live/WidgetDragDrop.h"
#include "model/Lproperty.h"

namespace {

// The tree under w: names, positions, children in parentheses.
std::string tree(Lwidget *w)
{
    std::string s = w->getName();
    Lproperty *p = w->getProperties();
    s += "@" + std::to_string(p->getResource("x")) + "," + std::to_string(p->getResource("y"));
    if (w->getSize()) {
        s += "(";
        for (unsigned i = 0; i < w->getSize(); i++)
            s += (i ? " " : "") + tree((*w)[i]);
        s += ")";
    }
    return s;
}

class WidgetDragDropTest : public LiveFixture {
protected:
    // form > (formA > button), (formB > formC, button2)
    void build()
    {
        ifc = newInterface();
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 420, 220);
        formA = add(form, "XmForm", "formA", 10, 10, 180, 180);
        button = add(formA, "XmPushButton", "button", 20, 20, 80, 30);
        formB = add(form, "XmForm", "formB", 220, 10, 180, 180);
        formC = add(formB, "XmForm", "formC", 10, 100, 100, 60);
        button2 = add(formB, "XmPushButton", "button2", 20, 20, 80, 30);
        show(ifc);
    }

    // A drag with Button2 from (sx, sy) of src to (dx, dy) of dst, a copy
    // with Control held; answers whether each step came about in time,
    // the last being the end of the drag on both sides.
    bool drag(Widget src, int sx, int sy, Widget dst, int dx, int dy, bool copy = false,
              std::function<bool()> started = [] { return WidgetDragDrop::getDragSource() != nullptr; },
              std::function<bool()> ended = [] { return WidgetDragDrop::getDragSource() == nullptr; },
              std::vector<Step> between = {})
    {
        Display *d = display;
        KeyCode control = XKeysymToKeycode(d, XK_Control_L);
        unsigned held = Button2Mask | (copy ? ControlMask : 0);
        std::vector<Step> steps = {
            pointerStep(src, sx, sy, 0),
            {[=] {
                 if (copy)
                     XTestFakeKeyEvent(d, control, True, CurrentTime);
                 pointerButton(d, 2, true);
             },
             started},
            pointerStep(src, sx + 6, sy + 4, held),
            pointerStep(src, sx + 12, sy + 8, held),
            pointerStep(dst, dx - 3, dy - 2, held),
            pointerStep(dst, dx, dy, held),
        };
        steps.insert(steps.end(), between.begin(), between.end());
        steps.push_back({[=] {
                             pointerButton(d, 2, false);
                             if (copy)
                                 XTestFakeKeyEvent(d, control, False, CurrentTime);
                         },
                         ended});
        bool ok = playGesture(steps);
        processPending();
        return ok;
    }

    Linterface *ifc = nullptr;
    Lwidget *form = nullptr, *formA = nullptr, *button = nullptr, *formB = nullptr, *formC = nullptr,
            *button2 = nullptr;
};

TEST_F(WidgetDragDropTest, ADropMovesOrCopiesWhereTheRulesAllow)
{
    struct Case {
        const char *what;
        const char *dragged;
        int sx, sy;
        const char *onto;
        int dx, dy;
        bool copy;
        const char *after;
    } cases[] = {
        {"move into another form", "button", 10, 10, "formB", 130, 60, false,
         "form@0,0(formA@10,10 formB@220,10(formC@10,100 button2@20,20 button@120,50))"},
        {"copy into another form", "button", 10, 10, "formB", 130, 60, true,
         "form@0,0(formA@10,10(button@20,20) formB@220,10(formC@10,100 button2@20,20 button_1@120,50))"},
        {"move within the parent", "button", 10, 10, "formA", 100, 120, false,
         "form@0,0(formA@10,10(button@90,110) formB@220,10(formC@10,100 button2@20,20))"},
        {"onto a button: into its parent", "button", 10, 10, "button2", 30, 20, false,
         "form@0,0(formA@10,10 formB@220,10(formC@10,100 button2@20,20 button@40,30))"},
        {"move into its own subtree", "formB", 150, 80, "formC", 50, 30, false,
         "form@0,0(formA@10,10(button@20,20) formB@220,10(formC@10,100 button2@20,20))"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        build();
        Lwidget *dragged = form->findNamedWidget(c.dragged), *onto = form->findNamedWidget(c.onto);
        ASSERT_TRUE(drag(live(dragged), c.sx, c.sy, live(onto), c.dx, c.dy, c.copy));
        EXPECT_EQ(tree(form), c.after);
        // The live widgets were made anew as the tree is now.
        for (Lwidget *w : {form->findNamedWidget("button"), form->findNamedWidget("button_1")})
            if (w) {
                ASSERT_TRUE(live(w)) << w->getName();
                EXPECT_EQ(XtParent(live(w)), live(w->getParent())) << w->getName();
            }
        delete ifc;
        processPending();
    }
}

// On the way an XOR outline of the dragged widget shows where it would go,
// moved by the press offset, and goes again when the pointer moves on.
TEST_F(WidgetDragDropTest, AnOutlineShowsWhereTheWidgetWouldGo)
{
    build();
    Widget a = live(formA), b = live(formB);
    Pixel foreground = 0, background = 0;
    XtVaGetValues(b, XmNforeground, &foreground, XmNbackground, &background, nullptr);
    ASSERT_NE(foreground, background);
    auto pixelIs = [this](Widget w, int x, int y, Pixel p) {
        return Step{[] {}, [=] { return pixelAt(w, x, y) == p; }};
    };
    ASSERT_TRUE(drag(live(button), 10, 10, b, 130, 60, false, [] { return WidgetDragDrop::getDragSource(); },
                     [] { return !WidgetDragDrop::getDragSource(); },
                     {pixelIs(b, 120, 50, foreground),
                      pointerStep(a, 110, 125, Button2Mask),
                      pointerStep(a, 100, 120, Button2Mask),
                      pixelIs(b, 120, 50, background),
                      pixelIs(a, 90, 110, foreground)}));
    EXPECT_EQ(tree(formA), "formA@10,10(button@90,110)");
}

// Drops between the test display and the editor's display carry the
// widget's token both ways.
TEST_F(WidgetDragDropTest, DropsCrossBetweenTheTestDisplayAndTheEditors)
{
    // The dynamic protocol, as the program's resources set on both
    // connections: the other one would grab the server while it drags.
    ASSERT_TRUE(dragAcrossConnections());
    build();
    Lobject *received = nullptr;
    struct Receiver {
        static char take(Lobject *object, XtPointer into)
        {
            *(Lobject **)into = object;
            return 1;
        }
    };
    Widget sink = createDropSite(display, "Lwidget", 600, [&](XmDropProcCallbackStruct *cb) {
        DragTransfer::transfer(cb, "Lwidget", Receiver::take, &received);
    });
    ASSERT_TRUE(drag(live(button), 10, 10, sink, 50, 50, true, [] { return WidgetDragDrop::getDragSource(); },
                     [&] { return !WidgetDragDrop::getDragSource() && receiverDone; }));
    EXPECT_EQ(received, button);
    EXPECT_EQ(tree(formA), "formA@10,10(button@20,20)") << "a copy leaves the widget";
    XtDestroyWidget(XtParent(sink));

    // A new label dragged from a window of the editor's display.
    static Lwidget *fresh;
    fresh = new Lwidget(Lcreator::getClass("XmLabel"), "label", Lwhere());
    Widget sourceShell = createShell("source");
    XtVaSetValues(sourceShell, XmNx, 600, XmNy, 10, nullptr);
    Widget source = XtVaCreateManagedWidget("src", xmDrawingAreaWidgetClass, sourceShell, XmNwidth, 100,
                                            XmNheight, 100, nullptr);
    static bool started, finished;
    started = finished = false;
    struct Source {
        static void press(Widget w, XtPointer, XEvent *event, Boolean *)
        {
            Atom targets[2];
            unsigned n = DragTransfer::exportTargets(XtDisplay(w), "Lwidget", targets);
            if (Widget dc = DragTransfer::start(w, event, targets, n, convert, XmDROP_COPY | XmDROP_MOVE, nullptr)) {
                started = true;
                XtAddCallback(dc, XmNdestroyCallback, [](Widget, XtPointer, XtPointer) { finished = true; }, nullptr);
            }
        }
        static Boolean convert(Widget w, Atom *, Atom *target, Atom *type, XtPointer *value, unsigned long *length,
                               int *format, unsigned long *, XtPointer, XtRequestId *)
        {
            return DragTransfer::convert(w, *target, fresh, "Lwidget", "label", type, value, length, format);
        }
    };
    XtAddEventHandler(source, ButtonPressMask, False, Source::press, nullptr);
    XtRealizeWidget(sourceShell);
    processPending();
    ASSERT_TRUE(drag(source, 20, 20, live(formB), 130, 60, false, [] { return started; }, [&] {
        return finished && form->findNamedWidget("label");
    }));
    processPending();
    EXPECT_EQ(tree(formB), "formB@220,10(formC@10,100 button2@20,20 label@130,60)");
    EXPECT_EQ(XtParent(live(fresh)), live(formB));
    XtDestroyWidget(sourceShell);
}

// A drag that ends while a box waits, opened from inside a dispatch, keeps
// its drag context until the box is answered; a drag started meanwhile
// leaves the first one's icon to it until that context is gone.
TEST_F(WidgetDragDropTest, ADragsIconOutlivesItsContextWhileABoxHoldsItsEnd)
{
    build();
    struct Watch {
        Widget context = nullptr, icon = nullptr;
        bool contextGone = false, iconGone = false, iconWentFirst = false;
    } first;
    auto watch = [&first] {
        first.context = WidgetDragDrop::getDragContext();
        ASSERT_NE(first.context, nullptr);
        XtVaGetValues(first.context, XmNsourceCursorIcon, &first.icon, nullptr);
        ASSERT_NE(first.icon, nullptr);
        XtAddCallback(first.context, XmNdestroyCallback,
                      [](Widget, XtPointer w, XtPointer) { ((Watch *)w)->contextGone = true; }, &first);
        XtAddCallback(first.icon, XmNdestroyCallback,
                      [](Widget, XtPointer p, XtPointer) {
                          Watch *w = (Watch *)p;
                          w->iconGone = true;
                          w->iconWentFirst = !w->contextGone;
                      },
                      &first);
    };
    // Outside the interfaces the drag shows the icon of the widget's class;
    // the drop is back on them.
    Widget a = live(button);
    Step outside = pointerStep(a, 900, 700, Button2Mask);
    auto back = [](Widget w, int x, int y) { return pointerStep(w, x, y, Button2Mask); };
    auto dragStarted = [&first] {
        Widget now = WidgetDragDrop::getDragContext();
        return now && now != first.context;
    };
    messageBoxInsideDispatch(
        live(form), [] {},
        [&] {
            ASSERT_TRUE(drag(a, 10, 10, live(formB), 130, 60, false, dragStarted, [] { return true; },
                             {outside, {watch, nullptr}, back(live(formB), 130, 60)}));
            ASSERT_FALSE(first.contextGone) << "the box no longer holds the drag's end";
            ASSERT_TRUE(drag(live(button2), 10, 10, live(formA), 100, 120, false, dragStarted,
                             [] { return true; }, {outside, back(live(formA), 100, 120)}));
            EXPECT_FALSE(first.iconGone) << "the second drag took the first one's icon";
        });
    ASSERT_TRUE(runUntil([&first] { return first.contextGone && first.iconGone; }));
    EXPECT_FALSE(first.iconWentFirst);
}

}  // namespace
