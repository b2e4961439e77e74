/*
 * Checks IconLayout's geometry without any widgets: cellWidth, arrange and areaSize on three slots
 * of 40 x 30, 60 x 50 and 50 x 40 with a spacing of 10, across several visible widths and in
 * one-row mode, and place on the picture and name of a single icon. Each case holds the expected
 * corners and area sizes, so every number can be traced by hand from the sizes and the spacing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/core/IconLayout.h"

namespace {

// Builds slots with only width and height set, each narrowed to unsigned short.
std::vector<IconLayout::Slot> slots(std::vector<std::pair<int, int>> sizes)
{
    std::vector<IconLayout::Slot> s;
    for (auto &wh : sizes) {
        IconLayout::Slot slot;
        slot.width = (unsigned short)wh.first;
        slot.height = (unsigned short)wh.second;
        s.push_back(slot);
    }
    return s;
}

TEST(IconLayout, GridWrapsAtTheVisibleWidthAndOneRowStacks)
{
    struct Case {
        const char *what;
        unsigned short visibleWidth;
        bool oneRow;
        std::vector<std::pair<int, int>> corners;
        unsigned areaWidth, areaHeight;
    } cases[] = {
        {"one row of cells 80 wide from x = 10, 100, 190", 300, false, {{30, 10}, {110, 10}, {205, 10}}, 265, 70},
        {"right edge plus spacing equal to the width still fits", 265, false, {{30, 10}, {110, 10}, {205, 10}}, 265,
         70},
        {"one pixel less wraps", 264, false, {{30, 10}, {110, 10}, {25, 70}}, 180, 120},
        {"the third wraps into the first cell, below the lowest", 200, false, {{30, 10}, {110, 10}, {25, 70}},
         180, 120},
        {"narrower than a cell: one icon per row", 50, false, {{30, 10}, {20, 50}, {25, 110}}, 90, 160},
        {"one-row mode: flush left, each below the lowest so far", 300, true, {{10, 10}, {10, 50}, {10, 110}}, 80,
         160},
    };
    // Cells are 80 wide, the widest 60 plus 10 on each side, and an icon is centred in its cell:
    // 10 + (80 - 40) / 2 = 30 and 190 + (80 - 50) / 2 = 205. The area is the right edge plus
    // spacing, 205 + 50 + 10 = 265, and the lowest bottom plus spacing, 10 + 50 + 10 = 70. At 264,
    // 255 + 10 no longer fits, so the third icon goes to the first cell at x = 25, y = 60 + 10 =
    // 70.
    for (const Case &c : cases) {
        std::vector<IconLayout::Slot> s = slots({{40, 30}, {60, 50}, {50, 40}});
        EXPECT_EQ(IconLayout::cellWidth(s, 10), 80) << c.what;
        IconLayout::arrange(s, 10, c.visibleWidth, c.oneRow);
        for (size_t i = 0; i < s.size(); i++) {
            EXPECT_EQ(s[i].x, c.corners[i].first) << c.what << ", icon " << i;
            EXPECT_EQ(s[i].y, c.corners[i].second) << c.what << ", icon " << i;
        }
        unsigned w = 0, h = 0;
        IconLayout::areaSize(s, 10, w, h);
        EXPECT_EQ(w, c.areaWidth) << c.what;
        EXPECT_EQ(h, c.areaHeight) << c.what;
    }

    // With no slots, areaSize still reports 1 x 1 rather than zero.
    std::vector<IconLayout::Slot> none;
    IconLayout::arrange(none, 10, 300, false);
    unsigned w = 0, h = 0;
    IconLayout::areaSize(none, 10, w, h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
}

TEST(IconLayout, PictureAndNameOfOneIcon)
{
    struct Case {
        const char *what;
        bool oneRow, named;
        unsigned short pw, ph, tw, th;
        unsigned short width, height;
        short pictureX, pictureY, nameX, nameY;
    } cases[] = {
        {"grid: name below, both centred", false, true, 34, 34, 50, 19, 50, 55, 18, 10, 10, 46},
        {"grid: name narrower than the picture", false, true, 34, 34, 20, 19, 34, 55, 10, 10, 17, 46},
        {"grid: no name", false, false, 34, 34, 50, 19, 34, 34, 10, 10, 0, 0},
        {"one row: name right, centred on the picture", true, true, 34, 34, 50, 19, 86, 34, 10, 10, 46, 18},
        {"one row: name taller than the picture", true, true, 34, 10, 50, 19, 86, 19, 10, 10, 46, 6},
        {"one row: no name", true, false, 34, 34, 50, 19, 34, 34, 10, 10, 0, 0},
    };
    for (const Case &c : cases) {
        IconLayout::IconParts icon;
        icon.pictureWidth = c.pw;
        icon.pictureHeight = c.ph;
        icon.named = c.named;
        icon.nameWidth = c.tw;
        icon.nameHeight = c.th;
        // Placed at (10, 10) with a gap of 2. In the grid the name sits 2 below the picture, 10 +
        // 34 + 2 = 46, and the narrower part is centred. In one row the name sits 2 to the right,
        // and its top is the picture's centre less half its height, halves truncated: 10 + 17 - 9
        // = 18, or 10 + 5 - 9 = 6, above the given top, when the name is taller.
        IconLayout::place(icon, 10, 10, 2, c.oneRow);
        EXPECT_EQ(icon.width, c.width) << c.what;
        EXPECT_EQ(icon.height, c.height) << c.what;
        EXPECT_EQ(icon.pictureX, c.pictureX) << c.what;
        EXPECT_EQ(icon.pictureY, c.pictureY) << c.what;
        if (c.named) {
            EXPECT_EQ(icon.nameX, c.nameX) << c.what;
            EXPECT_EQ(icon.nameY, c.nameY) << c.what;
        }
    }
}

}  // namespace
