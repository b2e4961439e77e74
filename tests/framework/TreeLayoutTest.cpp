#include <gtest/gtest.h>

#include <vector>

#include "framework/core/TreeLayout.h"

namespace {

// A node laid out as the tree's node views are: its row from its parts, its
// children by layOutSubtree.
struct Node {
    Node(bool expandBox, unsigned short nameWidth)
    {
        row.expand = {expandBox, 16, 16};
        row.icon = {true, 34, 34};
        row.name = {true, nameWidth, 19};
    }
    int getX() { return x; }
    int getY() { return y; }
    unsigned short getWidth() { return row.width; }
    unsigned short getHeight() { return row.height; }
    unsigned childCount() { return (unsigned)children.size(); }
    Node *childAt(unsigned i) { return children[i]; }
    void setPosition(int px, int py)
    {
        x = px;
        y = py;
        TreeLayout::placeRow(row, px, py);
    }
    bool isExpanded() { return expanded; }
    unsigned short getIndent() { return row.expand.present ? row.expand.width : indent; }
    unsigned short getGap() { return 10; }
    void setFullRec(const CanvasRec &r) { fullRec = r; }
    void calculate() { TreeLayout::layOutSubtree(*this); }

    TreeLayout::Row row;
    int x = 0, y = 0;
    unsigned short indent = 30;
    bool expanded = true;
    std::vector<Node *> children;
    CanvasRec fullRec;
};

#define EXPECT_REC(r, ex, ey, ew, eh)          \
    do {                                       \
        EXPECT_EQ((r).x, ex);                  \
        EXPECT_EQ((r).y, ey);                  \
        EXPECT_EQ((r).width, ew);              \
        EXPECT_EQ((r).height, eh);             \
    } while (0)

TEST(TreeLayout, RootWithTwoLeavesStacksRowsGapApartUnderTheExpandBox)
{
    Node root(true, 40), first(false, 30), second(false, 50);
    root.children = {&first, &second};
    root.setPosition(TreeLayout::origin, TreeLayout::origin);
    root.calculate();

    // The root's row: box, icon and name 5 apart, centred on the row's middle.
    EXPECT_EQ(root.row.height, 34);
    EXPECT_EQ(root.row.width, 16 + 5 + 34 + 5 + 40);
    EXPECT_EQ(root.row.expand.x, 5);
    EXPECT_EQ(root.row.expand.y, 5 + 17 - 8);
    EXPECT_EQ(root.row.icon.x, 5 + 16 + 5);
    EXPECT_EQ(root.row.icon.y, 5);
    EXPECT_EQ(root.row.name.x, 5 + 16 + 5 + 34 + 5);
    EXPECT_EQ(root.row.name.y, 5 + 17 - 9);

    // The children one box width in, gap 10 below the row before.
    EXPECT_EQ(first.x, 5 + 16);
    EXPECT_EQ(first.y, 5 + 34 + 10);
    EXPECT_EQ(second.x, 5 + 16);
    EXPECT_EQ(second.y, first.y + 34 + 10);
    // A leaf has no box: its icon starts at the row's x.
    EXPECT_EQ(first.row.icon.x, first.x);
    EXPECT_EQ(first.row.width, 34 + 5 + 30);

    // The extent: the widest of the row and the indented children, down to
    // the last child's row; the drawing area adds the margin.
    EXPECT_REC(root.fullRec, 5, 5, 16 + 34 + 5 + 50, 34 + 10 + 34 + 10 + 34);
    EXPECT_EQ(root.fullRec.width + TreeLayout::areaMargin, 116);
    EXPECT_EQ(root.fullRec.height + TreeLayout::areaMargin, 133);
}

TEST(TreeLayout, CollapsedSubtreeTakesOnlyItsRowAndDeeperExtentsPushLaterRowsDown)
{
    Node root(true, 40), a(true, 30), a1(false, 200), b(true, 30), b1(false, 300);
    root.children = {&a, &b};
    a.children = {&a1};
    b.children = {&b1};
    b.expanded = false;
    root.setPosition(5, 5);
    root.calculate();

    EXPECT_REC(a1.fullRec, 5 + 16 + 16, 5 + 44 + 44, 34 + 5 + 200, 34);
    EXPECT_REC(a.fullRec, 21, 49, 16 + 239, 34 + 10 + 34);
    // b stands below a's whole extent; its hidden child adds nothing.
    EXPECT_EQ(b.y, 49 + 78 + 10);
    EXPECT_REC(b.fullRec, 21, 137, 16 + 5 + 34 + 5 + 30, 34);
    EXPECT_REC(root.fullRec, 5, 5, 16 + 255, 137 + 34 - 5);

    // A row with only a picture keeps the spacing behind it.
    TreeLayout::Row picture;
    picture.icon = {true, 20, 10};
    TreeLayout::placeRow(picture, 0, 0);
    EXPECT_EQ(picture.width, 25);
    EXPECT_EQ(picture.height, 10);
}

// Far beyond the 16 bits of X geometry, in length and in depth, every row
// keeps its own place and the extent its whole size.
TEST(TreeLayout, RowsAndExtentsReachPastSixteenBits)
{
    struct {
        const char *shape;
        int count;
        bool deep;
    } cases[] = {{"10,000 rows", 10000, false}, {"2,000 levels", 2000, true}};
    for (auto &c : cases) {
        std::vector<Node> nodes(c.count + 1, Node(true, 50));
        for (int i = 1; i <= c.count; i++)
            nodes[c.deep ? i - 1 : 0].children.push_back(&nodes[i]);
        nodes[0].setPosition(TreeLayout::origin, TreeLayout::origin);
        nodes[0].calculate();
        // Rows 34 high with gaps of 10; each level 16 further right.
        for (int i : {1, 9710 % c.count, c.count}) {
            EXPECT_EQ(nodes[i].y, 5 + 44 * i) << c.shape << ", row " << i;
            EXPECT_EQ(nodes[i].x, 5 + (c.deep ? 16 * i : 16)) << c.shape << ", row " << i;
        }
        EXPECT_EQ(nodes[0].fullRec.height, 44u * c.count + 34) << c.shape;
        // Rows of 16 + 5 + 34 + 5 + 50, the deepest 16 right of its parent's.
        EXPECT_EQ(nodes[0].fullRec.width, 16u * (c.deep ? c.count : 1) + 110) << c.shape;
    }
}

}  // namespace
