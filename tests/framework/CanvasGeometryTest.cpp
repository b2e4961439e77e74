/*
 * Tests the display-free geometry of CanvasGeometry: double-click timing, rubber bands, scrolling
 * an item into view, offset clamping, scroll bar values, the need for bars, 16-bit window
 * coordinates and centring. It also tests the inclusive hit tests of RecView and
 * SensitiveContainer::selectBand. Most cases are tables checked in loops, each failure message
 * naming its case. The band test uses Proto items with no canvas and reads the shared selection
 * through Selectable::getSelection, which it sets up with select calls before each band.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/CanvasGeometry.h"
#include "framework/SensitiveContainer.h"

namespace {

// Builds a CanvasRec from a position and a size.
CanvasRec rec(int x, int y, unsigned w, unsigned h)
{
    CanvasRec r;
    r.x = x;
    r.y = y;
    r.width = w;
    r.height = h;
    return r;
}

TEST(CanvasGeometry, DoubleClickIsAtMost299MillisecondsByTheServerClock)
{
    // Times are unsigned longs on the server clock. From 0xffffff00 to 0x2b is 0x100 up to the
    // wrap plus 0x2b, 299 in all; 0x2c makes 300 and is too late.
    struct {
        unsigned long last, now;
        bool expected;
    } cases[] = {
        {1000, 1299, true},
        {1000, 1300, false},
        {1000, 1000, true},
        {0xffffff00UL, 0x0000002bUL, true},  // the server clock wrapped: 299 apart
        {0xffffff00UL, 0x0000002cUL, false},
        {1300, 1000, false},  // an older time is no double click
    };
    for (auto &c : cases)
        EXPECT_EQ(CanvasGeometry::isDoubleClick(c.now, c.last), c.expected) << c.last << " " << c.now;
}

TEST(CanvasGeometry, BandSpansAnchorAndPointAndWaitsToLeaveItsRowAndColumn)
{
    CanvasRec band = rec(50, 60, 0, 0);
    // The arguments are the band, the anchor (50, 60) and the pointer. While the pointer stays on
    // the anchor's row or column, the band keeps its old size.
    CanvasGeometry::bandRec(band, 50, 60, 80, 60);  // on the anchor's row
    EXPECT_EQ(band.width, 0u);
    CanvasGeometry::bandRec(band, 50, 60, 50, 90);  // on its column
    EXPECT_EQ(band.height, 0u);
    // Off both, the band starts at the smaller x, 20, and spans 50 - 20 = 30. The anchor's y, 60,
    // is the top, so the height is 100 - 60 = 40.
    CanvasGeometry::bandRec(band, 50, 60, 20, 100);
    EXPECT_EQ(band.x, 20);
    EXPECT_EQ(band.y, 60);
    EXPECT_EQ(band.width, 30u);
    EXPECT_EQ(band.height, 40u);
    CanvasGeometry::bandRec(band, 50, 60, 50, 10);  // back on the column: kept
    EXPECT_EQ(band.width, 30u);
    EXPECT_EQ(band.height, 40u);
}

// The view covers x 100 to 300 and y 50 to 150. An item sticking out on the right (280 to 320) is
// scrolled to its left edge, h = 280. One wholly past the edge (500 to 540) gets its right edge at
// the view's right, h = 540 - 200 = 340, and "below" gives v = 420 - 100 = 320. Once one axis
// scrolls, the other axis is set to the item's near edge too. An item ending at 1030, past the
// canvas width of 1000, gets no h, but v is still set.
TEST(CanvasGeometry, ScrollShowsAnItemAtTheNearEdgeAndRefusesOutOfRangeValues)
{
    // A view of 200 x 100 at (100, 50) of a canvas of 1000 x 800.
    CanvasRec viewport = rec(100, 50, 200, 100);
    struct {
        const char *what;
        CanvasRec item;
        bool setH;
        int h;
        bool setV;
        int v;
    } cases[] = {
        {"wholly visible", rec(150, 60, 40, 20), false, 0, false, 0},
        {"touching the far edges", rec(260, 130, 40, 20), false, 0, false, 0},
        {"sticking out on the right: left edge to the left", rec(280, 60, 40, 20), true, 280, true, 60},
        {"beyond the right edge: right edge to the right", rec(500, 60, 40, 20), true, 340, true, 60},
        {"above and left", rec(10, 5, 40, 20), true, 10, true, 5},
        {"below", rec(150, 400, 40, 20), true, 150, true, 320},
        {"beyond the scroll range", rec(990, 60, 40, 20), false, 0, true, 60},
    };
    for (auto &c : cases) {
        CanvasGeometry::Scroll s = CanvasGeometry::scrollToShow(viewport, c.item, 1000, 800);
        EXPECT_EQ(s.setH, c.setH) << c.what;
        EXPECT_EQ(s.setV, c.setV) << c.what;
        // Values are compared only where both the result and the case set them; a flag mismatch
        // has been reported above.
        if (s.setH && c.setH) {
            EXPECT_EQ(s.h, c.h) << c.what;
        }
        if (s.setV && c.setV) {
            EXPECT_EQ(s.v, c.v) << c.what;
        }
    }
    // An item wider than the view is aligned with its left edge, not taken
    // for visible.
    CanvasGeometry::Scroll wide = CanvasGeometry::scrollToShow(viewport, rec(120, 60, 300, 20), 1000, 800);
    EXPECT_TRUE(wide.setH);
    EXPECT_EQ(wide.h, 120);
    // Rows far past the 16 bits of X geometry are reached all the same.
    CanvasGeometry::Scroll far = CanvasGeometry::scrollToShow(viewport, rec(200, 427245, 80, 20), 1000, 440020);
    EXPECT_TRUE(far.setV);
    EXPECT_EQ(far.v, 427245 - 100 + 20);
}

// The canvas scrolls itself: its offset stays within the canvas, the bars
// show the view's share of it, and what is drawn lands in 16-bit reach.
TEST(CanvasGeometry, OffsetStaysInTheCanvasAndTheBarsShowTheViewsShare)
{
    struct {
        int offset;
        unsigned extent, view;
        int clamped;
    } offsets[] = {
        {-5, 1000, 200, 0}, {500, 1000, 200, 500}, {900, 1000, 200, 800}, {70000, 440020, 300, 70000},
        {50, 100, 200, 0},  // all of it in view
    };
    // clampOffset takes the offset, the canvas extent and the view, and keeps the offset within 0
    // and extent - view: 900 of 1000 with a view of 200 gives 800. When the view is larger than
    // the extent, as with 100 in 200, the offset is 0.
    for (auto &o : offsets)
        EXPECT_EQ(CanvasGeometry::clampOffset(o.offset, o.extent, o.view), o.clamped) << o.offset << " of " << o.extent;

    // bar takes the extent, the view and the offset. The slider and the page are each one view,
    // and the value is clamped so the slider stays on the bar: 500000 becomes 440020 - 300 =
    // 439720.
    CanvasGeometry::Bar tall = CanvasGeometry::bar(440020, 300, 500000);
    EXPECT_EQ(tall.maximum, 440020);
    EXPECT_EQ(tall.sliderSize, 300);
    EXPECT_EQ(tall.value, 440020 - 300);
    EXPECT_EQ(tall.pageIncrement, 300);
    // A canvas smaller than the view: one slider over the whole bar.
    CanvasGeometry::Bar small = CanvasGeometry::bar(100, 300, 0);
    EXPECT_EQ(small.maximum, 300);
    EXPECT_EQ(small.sliderSize, 300);
    EXPECT_EQ(small.value, 0);
    // A view not yet sized still makes a valid bar.
    EXPECT_EQ(CanvasGeometry::bar(100, 0, 0).sliderSize, 1);

    // A view of 200 x 100 without bars; each bar takes 15.
    struct {
        const char *what;
        unsigned width, height;
        bool horizontal, vertical;
    } bars[] = {
        {"fits", 200, 100, false, false},
        {"too tall", 150, 101, false, true},
        {"too tall, and too wide beside the vertical bar", 190, 101, true, true},
        {"too wide", 201, 80, true, false},
        {"too wide, and too tall above the horizontal bar", 201, 90, true, true},
    };
    for (auto &b : bars) {
        // For a 190 x 101 canvas, the height over 100 needs the vertical bar, which leaves 200 -
        // 15 = 185 of width, so 190 needs the horizontal bar too. For 201 x 90, the horizontal bar
        // leaves 100 - 15 = 85 of height, under 90. For 201 x 80, 80 fits the 85, so only the
        // horizontal bar is needed.
        CanvasGeometry::Bars need = CanvasGeometry::barsNeeded(b.width, b.height, 200, 100, 15, 15);
        EXPECT_EQ(need.horizontal, b.horizontal) << b.what;
        EXPECT_EQ(need.vertical, b.vertical) << b.what;
    }

    struct {
        int coordinate, offset;
        short expected;
    } points[] = {{427250, 427000, 250}, {427000, 427250, -250}, {5, 427000, -16000}, {440000, 0, 16000}};
    // onWindow gives coordinate minus offset, limited to -16000 to 16000: 5 - 427000 gives -16000.
    for (auto &p : points)
        EXPECT_EQ(CanvasGeometry::onWindow(p.coordinate, p.offset), p.expected) << p.coordinate << " - " << p.offset;
}

TEST(CanvasGeometry, CentreTruncatesEachHalf)
{
    // centre halves each size separately and truncates each half: 15 and 10 give 7 - 5 = 2, not
    // (15 - 10) / 2.
    EXPECT_EQ(CanvasGeometry::centre(16, 16), 0);
    EXPECT_EQ(CanvasGeometry::centre(16, 9), 4);  // 8 - 4
    EXPECT_EQ(CanvasGeometry::centre(15, 10), 2);  // 7 - 5
    EXPECT_EQ(CanvasGeometry::centre(9, 0), 4);
}

class Box : public RecView {
public:
    // A RecView with a fixed size and no model, placed at construction.
    Box(int bx, int by, unsigned short w, unsigned short h) : RecView(nullptr), w(w), h(h) { setPosition(bx, by); }
    unsigned short getWidth() override { return w; }
    unsigned short getHeight() override { return h; }
    void update(unsigned long) override {}
    void draw(char) override {}
    unsigned short w, h;
};

TEST(RecView, HitTestsIncludeTheEdges)
{
    // The borders are position plus size, not one less, so a 30-wide box at x 10 reaches 40 and
    // both edges hit.
    Box b(10, 20, 30, 40);  // right edge 40, bottom edge 60
    EXPECT_EQ(b.getRightBorder(), 40);
    EXPECT_EQ(b.getBottomBorder(), 60);
    struct {
        int x, y;
        bool in;
    } points[] = {{10, 20, true}, {40, 60, true}, {40, 20, true}, {10, 60, true}, {9, 30, false},
                  {41, 30, false}, {20, 19, false}, {20, 61, false}};
    for (auto &p : points)
        EXPECT_EQ((bool)b.isIn(p.x, p.y), p.in) << p.x << "," << p.y;

    struct {
        const char *what;
        CanvasRec r;
        bool inside, overlap;
    } rects[] = {
        {"exactly", rec(10, 20, 30, 40), true, true},
        {"one short on the right", rec(10, 20, 29, 40), false, true},
        {"touching the left edge", rec(0, 0, 10, 100), false, true},
        {"one pixel left of it", rec(0, 0, 9, 100), false, false},
        {"touching the bottom edge", rec(0, 60, 100, 5), false, true},
        {"one pixel below it", rec(0, 61, 100, 5), false, false},
        {"around it", rec(0, 0, 100, 100), true, true},
    };
    for (auto &c : rects) {
        // isInRec needs the whole box in the rectangle, and isInRecPart any overlap, with a shared
        // edge counting. A rectangle ending at x 10 touches the box, and one ending at 9 misses
        // it.
        EXPECT_EQ((bool)b.isInRec(c.r), c.inside) << c.what;
        EXPECT_EQ((bool)b.isInRecPart(c.r), c.overlap) << c.what;
    }
}

class Node : public Iconable {
public:
    // Only the pointer is kept, so the name must outlive the node; the tests pass literals.
    explicit Node(const char *name) : name(name) {}
    const char *getName() override { return name; }
    const char *getClassName() override { return "BandNode"; }
    const char *name;
};

// A prototype item (no canvas): enough for the selection rules.
class Proto : public SensitiveRec {
public:
    // The canvas is null, so these items serve only the selection rules, not drawing.
    explicit Proto(Node *n) : SensitiveRec(n, nullptr) {}
    unsigned short getWidth() override { return 10; }
    unsigned short getHeight() override { return 10; }
    void draw(char) override {}
    void configure() override {}
    char isBefore(int, int) override { return 0; }
    void highlightBefore(char) override {}
};

std::string selection()
{
    std::string out;
    // The selection holds the models select was called on, so each is cast back to Node.
    RefArray<Selectable> s = Selectable::getSelection();
    for (unsigned i = 0; i < s.getSize(); i++)
        out += static_cast<Node *>((Selectable *)s[i])->name;
    return out;
}

TEST(SensitiveContainer, BandReplacesTheSelectionOrWithControlJoinsIt)
{
    Node a("a"), b("b"), c("c"), d("d");
    Proto pa(&a), pb(&b), pc(&c), pd(&d);
    RefArray<SensitiveRec> band;
    band.add(&pb);
    band.add(&pc);

    // select(0) replaces the selection; the band without control then replaces "a" with its own
    // items in band order.
    a.select(0);
    SensitiveContainer::selectBand(band, 0);
    EXPECT_EQ(selection(), "bc");

    // Before the band, b is selected alone and d is added with control, so the band starts from
    // "bd".
    b.select(0);
    d.select(1);
    SensitiveContainer::selectBand(band, 1);
    EXPECT_EQ(selection(), "dbc") << "the selected first band item moves to the end";

    RefArray<SensitiveRec> none;
    SensitiveContainer::selectBand(none, 0);
    EXPECT_EQ(selection(), "dbc") << "an empty band leaves the selection alone";
}

}  // namespace
