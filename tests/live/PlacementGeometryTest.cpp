/*
 * Checks the placement geometry helpers on fixed numbers. modeOf picks one of nine zones from a
 * point and the widget's thirds, and step applies one pointer delta to a position and an unsigned
 * size, per mode. snapEdges puts the moved edges on a grid, towards and down round single values,
 * and cornerOf names the band's corner from the start point. Each test runs a table through one
 * helper and reports the row that fails.
 */
#include <gtest/gtest.h>

#include "live/PlacementGeometry.h"

using namespace PlacementGeometry;

namespace {

TEST(PlacementGeometry, ThirdsOfTheWidgetGiveTheNineZones)
{
    // A widget 90 x 60: w3 = 30, h3 = 20. The thirds' borders belong to the
    // middle.
    struct {
        int px, py;
        Mode mode;
    } cases[] = {
        {45, 30, MOVE},        {45, 5, TOP},           {5, 5, TOP_LEFT},    {5, 30, LEFT},
        {5, 55, BOTTOM_LEFT},  {45, 55, BOTTOM},       {85, 55, BOTTOM_RIGHT}, {85, 30, RIGHT},
        {85, 5, TOP_RIGHT},    {30, 20, MOVE},         {60, 40, MOVE},      {29, 19, TOP_LEFT},
        {61, 41, BOTTOM_RIGHT},
    };
    // modeOf takes the thirds, not the whole size: {29, 19} lies just inside the top-left third,
    // while {30, 20}, on its border, is already MOVE.
    for (auto &c : cases)
        EXPECT_EQ(modeOf(c.px, c.py, 30, 20), c.mode) << c.px << "," << c.py;
}

TEST(PlacementGeometry, StepThatWouldMakeTheSizeNegativeIsDroppedForThatEdge)
{
    // The left edge of a widget 100 wide dragged right by 30 at a time, then
    // back: the fourth step is dropped and the edge follows the next at once.
    int x = 0, y = 0;
    unsigned short w = 100, h = 50;
    int widths[] = {70, 40, 10, 10, 40};
    int xs[] = {30, 60, 90, 90, 60};
    int dxs[] = {30, 30, 30, 30, -30};
    // Traced: 100 - 30 gives 70, then 40, then 10. The fourth step would give -20, so x stays 90
    // and w stays 10, and the fifth, -30, gives 40 at x 60.
    for (int i = 0; i < 5; i++) {
        step(LEFT, dxs[i], 7, x, y, w, h);
        EXPECT_EQ(w, widths[i]) << "step " << i;
        EXPECT_EQ(x, xs[i]) << "step " << i;
        EXPECT_EQ(h, 50);  // the left edge alone: dy changes nothing
        EXPECT_EQ(y, 0);
    }

    struct {
        Mode mode;
        int dx, dy;
        int x, y, w, h;
    } cases[] = {
        {MOVE, 5, -3, 5, -3, 100, 50},
        {RIGHT, -100, 0, 0, 0, 0, 50},  // a size of 0 is allowed
        {RIGHT, -101, 0, 0, 0, 100, 50},
        {BOTTOM, 0, -51, 0, 0, 100, 50},
        {TOP, 0, 50, 0, 50, 100, 0},
        {TOP_RIGHT, 10, -10, 0, -10, 110, 60},
        {TOP_RIGHT, 10, 60, 0, 0, 110, 50},  // only the top's part is dropped
        {BOTTOM_LEFT, -10, 10, -10, 0, 110, 60},
    };
    // Every row starts from the same 0, 0, 100 x 50 rectangle. With TOP, dy 50 leaves a height of
    // 0 at y 50; BOTTOM_LEFT with -10, 10 moves x to -10 and adds 10 to both width and height.
    for (auto &c : cases) {
        int cx = 0, cy = 0;
        unsigned short cw = 100, ch = 50;
        step(c.mode, c.dx, c.dy, cx, cy, cw, ch);
        EXPECT_EQ(cx, c.x) << "mode " << c.mode;
        EXPECT_EQ(cy, c.y) << "mode " << c.mode;
        EXPECT_EQ(cw, c.w) << "mode " << c.mode;
        EXPECT_EQ(ch, c.h) << "mode " << c.mode;
    }
}

TEST(PlacementGeometry, MovedEdgesSnapAndTheFixedEdgesStay)
{
    struct {
        Mode mode;
        unsigned grid;
        Rec in, out;
    } cases[] = {
        {RIGHT, 10, Rec{0, 0, 123, 47}, Rec{0, 0, 120, 47}},
        {MOVE, 10, Rec{14, 16, 33, 47}, Rec{10, 20, 33, 47}},
        {LEFT, 10, Rec{23, 0, 77, 47}, Rec{20, 0, 80, 47}},
        {TOP, 10, Rec{0, -7, 100, 107}, Rec{0, 0, 100, 100}},
        {TOP_LEFT, 10, Rec{-16, 26, 116, 74}, Rec{-10, 30, 110, 70}},
        {BOTTOM_LEFT, 10, Rec{16, 0, 84, 47}, Rec{20, 0, 80, 50}},
        {BOTTOM, 10, Rec{3, 3, 84, 44}, Rec{3, 3, 84, 40}},
        {BOTTOM_RIGHT, 10, Rec{3, 3, 86, 44}, Rec{3, 3, 90, 40}},
        {TOP_RIGHT, 10, Rec{0, 14, 86, 36}, Rec{0, 10, 90, 40}},
        // The left edge snaps past the fixed right edge: the width stays 0.
        {LEFT, 10, Rec{6, 0, 3, 47}, Rec{10, 0, 0, 47}},
        {TOP, 10, Rec{0, 8, 1, 1}, Rec{0, 10, 1, 0}},
        // Without a grid nothing moves.
        {TOP_LEFT, 1, Rec{-16, 26, 116, 74}, Rec{-16, 26, 116, 74}},
        {BOTTOM_RIGHT, 0, Rec{3, 3, 86, 44}, Rec{3, 3, 86, 44}},
    };
    // Left and top edges snap as positions with the far edge kept: with LEFT, x 23 goes to 20, so
    // the width becomes 80 and the right edge stays at 100. Right and bottom edges snap through
    // the size: with BOTTOM, height 44 goes to 40 while y stays 3. In these rows 14 goes to 10, 16
    // and 26 go up to 20 and 30, and -16 goes to -10.
    for (auto &c : cases) {
        Rec r = c.in;
        snapEdges(c.mode, r, c.grid);
        EXPECT_EQ(r.x, c.out.x) << "mode " << c.mode << " grid " << c.grid;
        EXPECT_EQ(r.y, c.out.y) << "mode " << c.mode << " grid " << c.grid;
        EXPECT_EQ(r.width, c.out.width) << "mode " << c.mode << " grid " << c.grid;
        EXPECT_EQ(r.height, c.out.height) << "mode " << c.mode << " grid " << c.grid;
    }
}

TEST(PlacementGeometry, PointsSnapTowardsTheStartAndCornersTowardsZero)
{
    struct {
        int p, origin;
        unsigned grid;
        int expected;
    } towardsCases[] = {
        {137, 100, 10, 130}, {164, 100, 10, 160}, {63, 100, 10, 70}, {100, 100, 10, 100},
        {-6, 3, 4, -5},      {137, 100, 1, 137},  {137, 100, 0, 137},
    };
    // towards cuts the distance from origin to a multiple of the grid. 137 from 100 is 37, cut to
    // 30, giving 130; 63 is -37, giving 70; -6 from 3 is -9, cut to -8, giving -5. Grids 1 and 0
    // return p unchanged.
    for (auto &c : towardsCases)
        EXPECT_EQ(towards(c.p, c.origin, c.grid), c.expected) << c.p << " from " << c.origin;

    struct {
        int v;
        unsigned grid;
        int expected;
    } downCases[] = {{17, 10, 10}, {-7, 10, 0}, {-16, 10, -10}, {20, 10, 20}, {17, 1, 17}, {17, 0, 17}};
    // down cuts towards zero rather than downwards: -7 gives 0 and -16 gives -10.
    for (auto &c : downCases)
        EXPECT_EQ(down(c.v, c.grid), c.expected) << c.v << " grid " << c.grid;
}

TEST(PlacementGeometry, BandCornerFollowsTheDirectionFromTheStart)
{
    // cornerOf takes the current point, then the start; each strictly diagonal direction names its
    // corner.
    EXPECT_EQ(cornerOf(110, 110, 100, 100), BOTTOM_RIGHT_CORNER);
    EXPECT_EQ(cornerOf(90, 110, 100, 100), BOTTOM_LEFT_CORNER);
    EXPECT_EQ(cornerOf(90, 90, 100, 100), TOP_LEFT_CORNER);
    EXPECT_EQ(cornerOf(110, 90, 100, 100), TOP_RIGHT_CORNER);
    // A point level with the start on either axis chooses no corner.
    EXPECT_EQ(cornerOf(100, 90, 100, 100), KEEP);
    EXPECT_EQ(cornerOf(90, 100, 100, 100), KEEP);
}

}  // namespace
