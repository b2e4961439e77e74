/*
 * Checks how a Rec snaps its position and size to a grid and which points it counts as inside;
 * each row sets both axes and expects the same result on both.
 */
#include <gtest/gtest.h>

#include "framework/core/Rec.h"

namespace {

TEST(RecTest, SnapsPositionsToTheGrid)
{
    struct {
        short value;
        unsigned short grid;
        short snapped;
    } cases[] = {
        {14, 10, 10}, {15, 10, 10}, {16, 10, 20}, {-7, 10, 0}, {-16, 10, -10}, {-15, 10, -10},
        {-4, 10, 0},  {-20, 10, -20}, {0, 10, 0}, {37, 1, 37}, {-37, 1, -37},
        {37, 0, 37},  // a grid of 0 counts as 1
        {13, 5, 15}, {12, 5, 10}, {32766, 10, 32760},  // rounding up would wrap round
    };
    // Positives go to the nearer multiple, a tie going down: 15 to 10, 16 to 20; 32766 goes to
    // 32760 because 32770 does not fit a short.
    for (const auto &c : cases) {
        Rec r;
        r.x = c.value;
        r.y = c.value;
        r.gridX(c.grid);
        r.gridY(c.grid);
        EXPECT_EQ(r.x, c.snapped) << c.value << " grid " << c.grid;
        EXPECT_EQ(r.y, c.snapped) << c.value << " grid " << c.grid;
    }
}

TEST(RecTest, SnapsSizesToTheGrid)
{
    struct {
        unsigned short value;
        unsigned short grid;
        unsigned short snapped;
    } cases[] = {
        {4, 10, 0}, {5, 10, 0}, {6, 10, 10}, {16, 10, 20}, {40003, 7, 40005}, {40001, 7, 39998}, {9, 0, 9},
        {65535, 1000, 65000},
    };
    // 40003 over 7 is 5714.7, giving 40005; 65535 goes to 65000 since 66000 does not fit.
    for (const auto &c : cases) {
        Rec r;
        r.width = c.value;
        r.height = c.value;
        r.gridWidth(c.grid);
        r.gridHeight(c.grid);
        EXPECT_EQ(r.width, c.snapped) << c.value << " grid " << c.grid;
        EXPECT_EQ(r.height, c.snapped) << c.value << " grid " << c.grid;
    }
}

TEST(RecTest, HitTestIncludesTheEdges)
{
    // Both edges count: x runs from -10 to 20, y from 20 to 25.
    Rec r;
    r.x = -10;
    r.y = 20;
    r.width = 30;
    r.height = 5;
    EXPECT_TRUE(r.isIn(-10, 20));
    EXPECT_TRUE(r.isIn(20, 25));
    EXPECT_TRUE(r.isIn(-10, 25));
    EXPECT_TRUE(r.isIn(20, 20));
    EXPECT_FALSE(r.isIn(-11, 22));
    EXPECT_FALSE(r.isIn(21, 22));
    EXPECT_FALSE(r.isIn(0, 19));
    EXPECT_FALSE(r.isIn(0, 26));
}

}  // namespace
