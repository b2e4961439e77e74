// Real clicks on live widgets (XTest): test mode lets them through, editing
// mode turns them into selection, the move-or-resize gesture, the default
// action and the popup menu.
#include "tests/live/LiveFixture.h"

#include <chrono>
#include <string>
#include <vector>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "framework/Controller.h"
#include "model/Lproperty.h"

namespace {

// Records the flags a model announces.
class FlagSpy : public View {
public:
    explicit FlagSpy(Model *m) : View(m) {}
    void update(unsigned long f) override { flags |= f; }
    bool destroyFromModel() override { return false; }
    unsigned long flags = 0;
};

// The controller double: notes each controller made and each default action.
struct Log {
    std::vector<std::string> made, defaults;
    static Log *current;
};
Log *Log::current = nullptr;

class LoggingController : public Controller {
public:
    LoggingController(Lwidget *w, WidgetView *view) : Controller(w, view), name(w->getName())
    {
        Log::current->made.push_back(name);
    }
    void defaultAction() override { Log::current->defaults.push_back(name); }
    std::string name;
};

// The move-or-resize double: answers a prepared record and notes the widget.
struct Gesture {
    Lwhere answer;
    std::vector<Widget> pressed;
    static Gesture *current;
    static Lwhere moveResize(Widget w)
    {
        current->pressed.push_back(w);
        return current->answer;
    }
};
Gesture *Gesture::current = nullptr;

class WidgetGesturesTest : public LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        Log::current = &log;
        Gesture::current = &gesture;
        gesture.answer.noChange = 1;
        WidgetGestures::setControllerFactory(
            [](Lwidget *w, WidgetView *v) -> Controller * { return new LoggingController(w, v); });
        WidgetGestures::setMoveResize(Gesture::moveResize);
        ifc = newInterface();
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
        button = add(form, "XmPushButton", "button", 20, 20, 100, 40);
        area = add(form, "XmDrawingArea", "area", 150, 20, 100, 60);
        show(ifc);
        countActivations();
    }
    void TearDown() override
    {
        // The menu a popup left is gone with the controllers.
        RefArray<Controller> &made = WidgetGestures::getControllers();
        while (made.getSize())
            delete made[0];
        LiveFixture::TearDown();
    }

    void countActivations()
    {
        XtAddCallback(live(button), XmNactivateCallback, [](Widget, XtPointer n, XtPointer) { ++*(int *)n; },
                      &activated);
    }

    // A click with button at (x, y) of w, with Control held when asked;
    // times 2: a double click. Clicks come far enough apart not to be one.
    bool click(Widget w, int x, int y, unsigned button = 1, bool control = false, int times = 1)
    {
        Display *d = display;
        KeyCode ctrl = XKeysymToKeycode(d, XK_Control_L);
        unsigned mods = control ? ControlMask : 0, mask = Button1Mask << (button - 1);
        auto last = lastClick;
        std::vector<Step> steps = {
            {[] {}, [last] { return std::chrono::steady_clock::now() - last > std::chrono::milliseconds(350); }},
            pointerStep(w, x, y, 0)};
        // The press may make the widget anew: the shell stands for it.
        Widget s = live(ifc->getShell());
        if (control)
            steps.push_back({[=] { XTestFakeKeyEvent(d, ctrl, True, CurrentTime); XFlush(d); },
                             [=] { return stateIs(s, mods); }});
        for (int i = 0; i < times; i++) {
            steps.push_back({[=] { pointerButton(d, button, true); }, [=] { return stateIs(s, mods | mask); }});
            steps.push_back({[=] { pointerButton(d, button, false); }, [=] { return stateIs(s, mods); }});
        }
        if (control)
            steps.push_back({[=] { XTestFakeKeyEvent(d, ctrl, False, CurrentTime); XFlush(d); },
                             [=] { return stateIs(s, 0); }});
        bool ok = playGesture(steps);
        processPending();
        lastClick = std::chrono::steady_clock::now();
        return ok;
    }

    static std::string selectionNames()
    {
        std::string names;
        RefArray<Selectable> s = Selectable::getSelection();
        for (unsigned i = 0; i < s.getSize(); i++)
            names += std::string(names.empty() ? "" : " ") + dynamic_cast<Lwidget *>((Selectable *)s[i])->getName();
        return names;
    }

    Log log;
    Gesture gesture;
    Linterface *ifc = nullptr;
    Lwidget *form = nullptr, *button = nullptr, *area = nullptr;
    int activated = 0;
    std::chrono::steady_clock::time_point lastClick = std::chrono::steady_clock::now();
};

TEST_F(WidgetGesturesTest, InTestModeAClickActivatesTheButtonAndNoHandlesShow)
{
    Widget b = live(button);
    button->select(0);
    ASSERT_TRUE(waitPixel(b, 50, 3, 1)) << "handles in editing mode";

    WidgetView::SetTestMode(1);
    EXPECT_TRUE(waitPixel(b, 50, 3, 1, false)) << "switching removes the handles at once";
    ASSERT_TRUE(click(b, 50, 20));
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(gesture.pressed.empty());
    EXPECT_NE(pixelAt(b, 50, 3), 1ul);

    WidgetView::SetTestMode(0);
    EXPECT_TRUE(waitPixel(b, 50, 3, 1));
    ASSERT_TRUE(click(b, 50, 20));
    EXPECT_EQ(activated, 1) << "editing mode keeps the click from the button";
    EXPECT_EQ(gesture.pressed, std::vector<Widget>{b});
}

TEST_F(WidgetGesturesTest, AClickSelectsControlAddsAndADoubleClickRunsTheDefaultAction)
{
    Widget b = live(button), a = live(area);
    ASSERT_TRUE(click(b, 50, 20));
    EXPECT_EQ(selectionNames(), "button");
    ASSERT_TRUE(click(a, 50, 30, 1, true));
    EXPECT_EQ(selectionNames(), "button area");
    ASSERT_TRUE(click(a, 50, 30));
    EXPECT_EQ(selectionNames(), "area");
    EXPECT_TRUE(log.made.empty());
    EXPECT_EQ(gesture.pressed.size(), 3u);

    // The first press selects the button alone; the second, at once after,
    // runs the default action of the selection, then selects again.
    ASSERT_TRUE(click(b, 50, 20, 1, false, 2));
    EXPECT_EQ(log.made, std::vector<std::string>{"button"});
    EXPECT_EQ(log.defaults, std::vector<std::string>{"button"});
    EXPECT_EQ(selectionNames(), "button");
    EXPECT_EQ(activated, 0);

    // A cancelled gesture leaves the selection.
    gesture.answer.cancelled = 1;
    ASSERT_TRUE(click(a, 50, 30));
    EXPECT_EQ(selectionNames(), "button");
}

TEST_F(WidgetGesturesTest, MovingOrResizingSetsTheGeometryAndRebuilds)
{
    FlagSpy spy(button);
    gesture.answer.noChange = 0;
    gesture.answer.x = 40;
    gesture.answer.y = 60;
    gesture.answer.width = 130;
    gesture.answer.height = 50;
    ASSERT_TRUE(click(live(button), 5, 5));
    EXPECT_EQ(spy.flags, (unsigned long)(CHANGE_VALUE | CHANGE_GEOMETRY));
    Lproperty *props = button->getProperties();
    EXPECT_EQ(props->getResource("x"), 40);
    EXPECT_EQ(props->getResource("y"), 60);
    EXPECT_EQ(props->getResource("width"), 130);
    EXPECT_EQ(props->getResource("height"), 50);
    EXPECT_EQ(selectionNames(), "") << "a change does not select";
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
    XtVaGetValues(live(button), XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight, &height, nullptr);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 60);
    EXPECT_EQ(width, 130);
    EXPECT_EQ(height, 50);

    // A scrolled text's widget sits in the scrolled window its creation
    // function made: the position is that window's in the form.
    Lwidget *text = add(form, "XmCreateScrolledText", "text", 30, 120, 150, 60);
    form->changed(CHANGE_CHILDREN);
    ASSERT_TRUE(runUntil([&] { return allMapped(WidgetView::findWidget(ifc->getShell())); }));
    Position sx = 0, sy = 0;
    XtVaGetValues(XtParent(live(text)), XmNx, &sx, XmNy, &sy, nullptr);
    gesture.answer.x = 4;
    gesture.answer.y = 6;
    ASSERT_TRUE(click(live(text), 5, 5));
    EXPECT_EQ(text->getProperties()->getResource("x"), sx + 4);
    EXPECT_EQ(text->getProperties()->getResource("y"), sy + 6);
}

// The toolkit gives an insensitive widget no input, nor the children of an
// insensitive manager; the builder's gestures reach them all the same. Only
// test mode leaves them as dead as in the built program.
TEST_F(WidgetGesturesTest, InsensitiveWidgetsTakeTheGesturesInEditingModeOnly)
{
    struct Case {
        Lwidget *&madeInsensitive, *&clicked;
    } cases[] = {{button, button}, {form, area}};
    for (const Case &c : cases) {
        std::string name = c.clicked->getName();
        SCOPED_TRACE(name);
        c.madeInsensitive->getProperties()->setResource("sensitive", 0L);
        c.madeInsensitive->changed(CHANGE_VALUE);
        ASSERT_TRUE(runUntil([&] {
            Widget shown = live(c.clicked);
            return shown && !XtIsSensitive(shown) && allMapped(WidgetView::findWidget(ifc->getShell()));
        }));
        selectOnly({ifc->getShell()});
        const std::string before = selectionNames();
        log = Log();
        gesture.pressed.clear();
        ASSERT_TRUE(click(live(c.clicked), 10, 10));
        EXPECT_EQ(selectionNames(), name);
        EXPECT_EQ(gesture.pressed, std::vector<Widget>{live(c.clicked)}) << "the move or resize starts";
        ASSERT_TRUE(click(live(c.clicked), 10, 10, 1, false, 2));
        EXPECT_EQ(log.defaults, std::vector<std::string>{name}) << "a double click opens its editor";

        WidgetView::SetTestMode(1);
        selectOnly({ifc->getShell()});
        log = Log();
        ASSERT_TRUE(click(live(c.clicked), 10, 10, 1, false, 2));
        WidgetView::SetTestMode(0);
        EXPECT_EQ(selectionNames(), before);
        EXPECT_TRUE(log.defaults.empty());
    }
    EXPECT_EQ(activated, 0);
}

TEST_F(WidgetGesturesTest, AGestureOnWhatALinkShowsActsOnTheLink)
{
    Linterface *other = newInterface();
    ASSERT_TRUE(other->setName("Other"));
    Lwidget *otherForm = add(other->getShell(), "XmForm", "otherForm", 0, 0, 80, 50);
    add(otherForm, "XmPushButton", "inOther", 5, 5, 60, 30);
    Lwidget *link = new Lwidget(form, "Other", "Link");
    link->getProperties()->setResource("y", 100L);
    form->changed(CHANGE_CHILDREN);
    ASSERT_TRUE(runUntil([&] { return allMapped(WidgetView::findWidget(ifc->getShell())); }));
    WidgetView *linkView = WidgetView::findWidget(link);
    ASSERT_EQ(linkView->getChildren().getSize(), 1u);
    Widget shownButton = linkView->getChildren()[0]->getChildren()[0]->getWidget();
    ASSERT_TRUE(shownButton);
    ASSERT_TRUE(click(shownButton, 10, 10));
    EXPECT_EQ(gesture.pressed, std::vector<Widget>{linkView->getWidget()});
    EXPECT_EQ(selectionNames(), "Link");
}

// Button3 pops up the menu of the selected widgets, or of the pressed one
// alone when it is not selected; the menu's grab does not keep the next
// Button3 press from the live widgets.
TEST_F(WidgetGesturesTest, Button3PopsUpTheMenuOfTheSelectionOrOfThePressedWidget)
{
    selectOnly({area, button});
    Widget shell = live(ifc->getShell());
    auto popup = [&](Widget w) {
        Display *d = display;
        bool ok = playGesture({pointerStep(w, 30, 10, 0),
                               {[=] { pointerButton(d, 3, true); },
                                [&] {
                                    RefArray<Controller> &c = WidgetGestures::getControllers();
                                    return c.getSize() && c[0]->getMenuWidget() &&
                                           XtIsManaged(c[0]->getMenuWidget());
                                }},
                               // Released away from the menu's entries.
                               {[=] { pointerTo(d, shell, 2, 2); }, nullptr},
                               {[=] { pointerButton(d, 3, false); }, nullptr}});
        runUntil([] { return !XtIsManaged(WidgetGestures::getControllers()[0]->getMenuWidget()); }, 2000);
        return ok;
    };
    ASSERT_TRUE(popup(live(button)));
    EXPECT_EQ(log.made, (std::vector<std::string>{"area", "button"}));
    EXPECT_EQ(XtParent(XtParent(WidgetGestures::getControllers()[0]->getMenuWidget())), shell);

    log.made.clear();
    form->select(0);
    ASSERT_TRUE(popup(live(area)));
    EXPECT_EQ(log.made, std::vector<std::string>{"area"});
    EXPECT_EQ(selectionNames(), "form") << "a popup does not select";
    EXPECT_EQ(activated, 0);
}

}  // namespace
