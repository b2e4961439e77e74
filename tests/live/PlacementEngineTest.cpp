// The placement and move-or-resize loops block the thread and dispatch
// nothing, so their input is played from another thread, through XTest on a
// connection of its own, while the loop runs.
#include "tests/live/LiveFixture.h"

#include <chrono>
#include <thread>
#include <vector>

#include <X11/extensions/XTest.h>

#include "live/PlacementEngine.h"
#include "model/Lproperty.h"

namespace {

// One piece of real input, after a pause of ms milliseconds, or a look at
// the screen.
struct Input {
    enum Kind { MOVE, PRESS, RELEASE, SNAP, CLICK_THEN_MOVE } kind;
    int ms;
    int a, b;  // root x and y, or the button
};

Input moveTo(int ms, int x, int y)
{
    return {Input::MOVE, ms, x, y};
}

Input down(int ms, int button)
{
    return {Input::PRESS, ms, button, 0};
}

Input up(int ms, int button)
{
    return {Input::RELEASE, ms, button, 0};
}

Input snap(int ms)
{
    return {Input::SNAP, ms, 0, 0};
}

// A click of Button1 where the pointer is, then a move to (x, y), all
// before any other client is heard: the loop looks only when the pointer
// has left the pressed point, however fast it polls.
Input clickThenMoveTo(int ms, int x, int y)
{
    return {Input::CLICK_THEN_MOVE, ms, x, y};
}

// The pixels of w's window with what shows over it, as the server has them.
std::vector<unsigned long> image(Display *d, Window w)
{
    XSync(d, False);
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    XImage *image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    for (int y = 0; image && y < a.height; y++)
        for (int x = 0; x < a.width; x++)
            pixels.push_back(XGetPixel(image, x, y));
    if (image)
        XDestroyImage(image);
    return pixels;
}

// Whether some pixel of after differs visibly from before: its colour
// turned over, not only the lowest bits of a true-colour pixel.
bool visiblyChanged(const std::vector<unsigned long> &before, const std::vector<unsigned long> &after)
{
    for (size_t i = 0; i < before.size() && i < after.size(); i++)
        if (((before[i] ^ after[i]) & 0x808080) == 0x808080)
            return true;
    return false;
}

class PlacementEngineTest : public LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        PlacementEngine::setGrid(10);
        ifc = newInterface();
        // The shell shows the whole form.
        ifc->getShell()->getProperties()->setResource("width", 400L);
        ifc->getShell()->getProperties()->setResource("height", 300L);
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 400, 300);
        area = add(form, "XmDrawingArea", "area", 20, 20, 90, 60);
        button = add(form, "XmPushButton", "button", 150, 100, 80, 30);
        scale = add(form, "XmScale", "scale", 250, 20, 120, 80);
        link = new Lwidget(form, "Missing", "link");
        Lproperty *props = link->getProperties();
        props->setResource("x", 150L);
        props->setResource("y", 200L);
        props->setResource("width", 80L);
        props->setResource("height", 60L);
        form->changed(CHANGE_CHILDREN);
        show(ifc);
        testDisplay = XtDisplay(project->getTopLevel());
    }

    // The root position of (x, y) in w's window.
    static void rootOf(Widget w, int x, int y, int &rx, int &ry)
    {
        Window child;
        XTranslateCoordinates(XtDisplay(w), XtWindow(w), DefaultRootWindow(XtDisplay(w)), x, y, &rx, &ry, &child);
    }

    // Runs loop while another thread plays script; every button the script
    // pressed is up again afterwards. The script's looks at the screen go
    // to snaps.
    void playWhile(std::vector<Input> script, const std::function<void()> &loop)
    {
        snaps.clear();
        Window form = XtWindow(live(this->form));
        std::thread player([script, form, this] {
            Display *d = XOpenDisplay(nullptr);
            for (const Input &in : script) {
                std::this_thread::sleep_for(std::chrono::milliseconds(in.ms));
                if (in.kind == Input::CLICK_THEN_MOVE) {
                    XGrabServer(d);
                    XTestFakeButtonEvent(d, 1, True, CurrentTime);
                    XTestFakeButtonEvent(d, 1, False, CurrentTime);
                    XTestFakeMotionEvent(d, -1, in.a, in.b, CurrentTime);
                    XUngrabServer(d);
                } else if (in.kind == Input::MOVE)
                    XTestFakeMotionEvent(d, -1, in.a, in.b, CurrentTime);
                else if (in.kind == Input::SNAP)
                    snaps.push_back(image(d, form));
                else
                    XTestFakeButtonEvent(d, in.a, in.kind == Input::PRESS, CurrentTime);
                XSync(d, False);
            }
            XCloseDisplay(d);
        });
        loop();
        player.join();
    }

    // The form's window: the feedback is drawn over it.
    std::vector<unsigned long> screen() { return image(testDisplay, XtWindow(live(form))); }

    // A sized placement pressed at root (px, py) and released there moved
    // by (dx, dy), with a pass through an intermediate point.
    Lwhere band(int px, int py, int dx, int dy)
    {
        Lwhere where;
        playWhile({moveTo(100, px, py), down(80, 1), moveTo(80, px + dx / 2, py + dy / 2), moveTo(80, px + dx, py + dy),
                   snap(80), up(0, 1)},
                  [&] { where = PlacementEngine::place(1); });
        return where;
    }

    Lwhere click(int px, int py)
    {
        Lwhere where;
        playWhile({moveTo(100, px, py), down(80, 1), up(80, 1)}, [&] { where = PlacementEngine::place(0); });
        return where;
    }

public:  // the case tables reach them
    Linterface *ifc = nullptr;
    Lwidget *form = nullptr, *area = nullptr, *button = nullptr, *scale = nullptr, *link = nullptr;
    Display *testDisplay = nullptr;
    std::vector<std::vector<unsigned long>> snaps;
};

TEST_F(PlacementEngineTest, BandOnAFormGivesItsCornerAndSizeOnTheGridInTheFormsWindow)
{
    struct {
        const char *what;
        int x, y;    // the press in the form
        int dx, dy;  // to the release
        short ex, ey;
        unsigned short ew, eh;
    } cases[] = {
        {"down and right", 137, 145, 37, 64, 130, 140, 30, 60},
        {"left: the end snaps towards the start", 137, 145, -37, 0, 100, 140, 30, 0},
        {"up and left", 137, 245, -64, -37, 70, 210, 60, 30},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        int rx, ry;
        rootOf(live(form), c.x, c.y, rx, ry);
        std::vector<unsigned long> before = screen();
        Lwhere where = band(rx, ry, c.dx, c.dy);
        ASSERT_EQ(snaps.size(), 1u);
        EXPECT_TRUE(visiblyChanged(before, snaps[0])) << "no feedback while dragging";
        EXPECT_TRUE(screen() == before) << "feedback left on the screen";
        EXPECT_FALSE(where.cancelled);
        EXPECT_EQ(where.parent, form);
        EXPECT_EQ(where.x, c.ex);
        EXPECT_EQ(where.y, c.ey);
        EXPECT_EQ(where.width, c.ew);
        EXPECT_EQ(where.height, c.eh);
        processPending();
    }
}

TEST_F(PlacementEngineTest, ClickBelongsToTheNearestLiveContainerThatMayHoldChildren)
{
    struct {
        const char *what;
        Widget (*pressed)(PlacementEngineTest *);
        int x, y;  // in the pressed widget
        Lwidget *PlacementEngineTest::*parent;
    } cases[] = {
        {"a form", [](PlacementEngineTest *t) { return live(t->form); }, 57, 263, &PlacementEngineTest::form},
        {"a drawing area in it", [](PlacementEngineTest *t) { return live(t->area); }, 37, 44,
         &PlacementEngineTest::area},
        {"a push button: no children", [](PlacementEngineTest *t) { return live(t->button); }, 7, 4,
         &PlacementEngineTest::form},
        {"a link: its children would not be saved", [](PlacementEngineTest *t) { return live(t->link); }, 30, 30,
         &PlacementEngineTest::form},
        {"the scroll bar Motif made inside a scale",
         [](PlacementEngineTest *t) { return XtNameToWidget(live(t->scale), "Scrollbar"); }, 3, 3,
         &PlacementEngineTest::scale},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        Widget pressed = c.pressed(this);
        ASSERT_TRUE(pressed && XtWindow(pressed) && XtIsManaged(pressed));
        Lwidget *expected = this->*c.parent;
        int rx, ry, cx, cy;
        rootOf(pressed, c.x, c.y, rx, ry);
        Window child;
        XTranslateCoordinates(testDisplay, DefaultRootWindow(testDisplay), XtWindow(live(expected)), rx, ry, &cx, &cy,
                              &child);
        Lwhere where = click(rx, ry);
        EXPECT_FALSE(where.cancelled);
        EXPECT_EQ(where.parent, expected) << (where.parent ? where.parent->getName() : "none");
        EXPECT_EQ(where.x, cx - cx % 10);
        EXPECT_EQ(where.y, cy - cy % 10);
        EXPECT_EQ(where.width, 0);
        EXPECT_EQ(where.height, 0);
        processPending();
    }
}

TEST_F(PlacementEngineTest, ClickOutsideEveryContainerGivesRootCoordinatesAfterTheStartingPressIsUp)
{
    // The press that started the command is still down: it does not count.
    pointerTo(display, live(form), 10, 10);
    pointerButton(display, 1, true);
    XSync(display, False);
    Lwhere where;
    playWhile({up(100, 1), moveTo(80, 1203, 1007), down(80, 1), up(80, 1)}, [&] { where = PlacementEngine::place(0); });
    EXPECT_FALSE(where.cancelled);
    EXPECT_EQ(where.parent, nullptr);
    EXPECT_EQ(where.x, 1200);
    EXPECT_EQ(where.y, 1000);
}

// A tap on a touchpad, or a quick click, presses and releases the button
// between two looks at the pointer, which may be elsewhere by the next
// look: the press still places, where it was made.
TEST_F(PlacementEngineTest, AClickQuickerThanThePollingStillPlaces)
{
    int rx, ry;
    rootOf(live(form), 57, 263, rx, ry);
    for (char sized : {0, 1}) {
        SCOPED_TRACE(sized ? "sized" : "clicked");
        Lwhere where;
        // Over the drawing area when the loop looks. Button 3 ends a loop that
        // missed the click.
        int sx, sy;
        rootOf(live(area), 30, 30, sx, sy);
        playWhile({moveTo(100, rx, ry), clickThenMoveTo(80, sx, sy), down(80, 3), up(80, 3)},
                  [&] { where = PlacementEngine::place(sized); });
        EXPECT_FALSE(where.cancelled);
        EXPECT_EQ(where.parent, form);
        EXPECT_EQ(where.x, 50);
        EXPECT_EQ(where.y, 260);
        processPending();
    }
}

TEST_F(PlacementEngineTest, Button3CancelsThePlacementAndLeavesNothingDrawn)
{
    int rx, ry;
    rootOf(live(form), 100, 100, rx, ry);
    std::vector<unsigned long> before = screen();
    Lwhere where;
    playWhile({moveTo(100, rx, ry), down(80, 1), moveTo(80, rx + 55, ry + 45), down(80, 3), up(80, 3), up(80, 1)},
              [&] { where = PlacementEngine::place(1); });
    EXPECT_TRUE(where.cancelled);
    EXPECT_TRUE(screen() == before) << "feedback left on the screen";
}

TEST_F(PlacementEngineTest, PointerGrabbedByAnotherClientCancels)
{
    Window root = DefaultRootWindow(display);
    ASSERT_EQ(XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None, CurrentTime),
              GrabSuccess);
    XSync(display, False);
    Lwhere where = PlacementEngine::place(1);
    XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    EXPECT_TRUE(where.cancelled);
}

class PlacementEngineResizeTest : public PlacementEngineTest {
protected:
    // Lwhere on the area pressed at (x, y) of it with Button1, then script.
    Lwhere pressAndPlay(int x, int y, std::vector<Input> script)
    {
        pointerTo(display, live(area), x, y);
        pointerButton(display, 1, true);
        XSync(display, False);
        script.push_back(up(0, 1));
        Lwhere where;
        playWhile(script, [&] { where = PlacementEngine::track(live(area)); });
        return where;
    }
};

TEST_F(PlacementEngineResizeTest, DraggedEdgeOrCornerGivesTheNewGeometryOnTheGridInTheParent)
{
    // The area is 90 x 60: thirds of 30 and 20. The result is the new
    // rectangle in the area's own coordinates, moved into the form's.
    struct {
        const char *what;
        int x, y, dx, dy;
        int mode;
        short ex, ey;
        unsigned short ew, eh;
    } cases[] = {
        {"right edge: the width snaps to the nearest multiple", 85, 30, 23, 0, 7, 0, 0, 110, 60},
        {"left edge: the right edge stays", 5, 30, 23, 0, 3, 20, 0, 70, 60},
        {"bottom right corner", 85, 55, 23, 14, 6, 0, 0, 110, 70},
        {"top edge upwards", 45, 5, 0, -16, 1, 0, -10, 90, 70},
    };
    int originX, originY;
    Window child;
    XTranslateCoordinates(testDisplay, XtWindow(live(area)), XtWindow(live(form)), 0, 0, &originX, &originY, &child);
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        int rx, ry;
        rootOf(live(area), c.x, c.y, rx, ry);
        std::vector<unsigned long> before = screen();
        Lwhere where = pressAndPlay(
            c.x, c.y,
            {moveTo(300, rx + c.dx / 2, ry + c.dy / 2), moveTo(80, rx + c.dx, ry + c.dy), snap(80), up(0, 1)});
        ASSERT_EQ(snaps.size(), 1u);
        EXPECT_TRUE(visiblyChanged(before, snaps[0])) << "no feedback while dragging";
        EXPECT_TRUE(screen() == before) << "feedback left on the screen";
        EXPECT_FALSE(where.cancelled);
        EXPECT_FALSE(where.noChange);
        EXPECT_EQ(where.mode, c.mode);
        EXPECT_EQ(where.x, originX + c.ex);
        EXPECT_EQ(where.y, originY + c.ey);
        EXPECT_EQ(where.width, c.ew);
        EXPECT_EQ(where.height, c.eh);
        processPending();
    }
}

TEST_F(PlacementEngineResizeTest, ClicksAndCancelsChangeNothing)
{
    struct {
        const char *what;
        int x, y;
        std::vector<Input> script;  // root offsets from the press
        char noChange, cancelled;
    } cases[] = {
        {"a press in the middle is a click", 45, 30, {moveTo(300, 23, 0)}, 1, 0},
        {"released within 200 ms", 85, 30, {moveTo(40, 23, 0), up(40, 1)}, 1, 0},
        {"released where the pointer was after 200 ms",
         85,
         30,
         {moveTo(300, 23, 0), moveTo(80, 0, 0), up(80, 1)},
         1,
         0},
        {"Button3 while dragging", 85, 30, {moveTo(300, 23, 0), down(80, 3), up(80, 3)}, 0, 1},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        int rx, ry;
        rootOf(live(area), c.x, c.y, rx, ry);
        for (Input &in : c.script) {
            if (in.kind == Input::MOVE) {
                in.a += rx;
                in.b += ry;
            }
        }
        std::vector<unsigned long> before = screen();
        Lwhere where = pressAndPlay(c.x, c.y, c.script);
        EXPECT_TRUE(screen() == before) << "feedback left on the screen";
        EXPECT_EQ(where.noChange, c.noChange);
        EXPECT_EQ(where.cancelled, c.cancelled);
        processPending();
    }
}

TEST_F(PlacementEngineResizeTest, LiveWidgetPressedOnItsEdgeIsResizedByItsGesture)
{
    WidgetGestures::setMoveResize(PlacementEngine::moveOrResize);
    int rx, ry;
    rootOf(live(area), 85, 30, rx, ry);
    auto width = [&] { return area->getProperties()->getResource("width"); };
    playWhile({moveTo(50, rx, ry), down(50, 1), moveTo(300, rx + 23, ry), up(80, 1)},
              [&] { runUntil([&] { return width() == 110; }); });
    EXPECT_EQ(width(), 110);
    EXPECT_EQ(area->getProperties()->getResource("height"), 60);
}

}  // namespace
