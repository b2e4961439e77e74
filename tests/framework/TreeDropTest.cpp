/*
 * Checks TreeDrop's rules for moving and copying TNode subtrees, and its choice of drag-over icon,
 * without any display. Each drop case builds the same small tree, clears the per-name
 * CHANGE_CHILDREN counts, then calls TreeDrop::drop. It compares the result, the tree's text and
 * the counts that the drop announced. The icon cases feed TreeDrop::feedback the previous and
 * current kind of target.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/framework/TestTree.h"
#include "framework/core/TreeDrop.h"

namespace {

// Joins the counts as "name:count" in the map's key order, for example "a:1 b:1"; an empty string
// means no parent announced a change.
std::string changes()
{
    std::string s;
    for (auto &c : TNode::childrenChanges())
        s += (s.empty() ? "" : " ") + c.first + ":" + std::to_string(c.second);
    return s;
}

TEST(TreeDrop, RulesOfMovesAndCopies)
{
    const std::string start = "root(a(a1 a2) b(b1 fixed refused))";
    struct Case {
        const char *what, *dragged, *target;
        bool before, move, ok;
        const char *tree;  // after the drop; empty: unchanged
        const char *changes;
    } cases[] = {
        {"onto a node: its last child", "a2", "b", false, true, true,
         "root(a(a1) b(b1 fixed refused a2))", "a:1 b:1"},
        {"in the gap above a node: before it", "b1", "a1", true, true, true,
         "root(a(b1 a1 a2) b(fixed refused))", "a:1 b:1"},
        {"within one parent, announced once", "a2", "a1", true, true, true,
         "root(a(a2 a1) b(b1 fixed refused))", "a:1"},
        {"onto the own parent: moves to the end", "a1", "a", false, true, true,
         "root(a(a2 a1) b(b1 fixed refused))", "a:1"},
        {"above the root", "a1", "root", true, true, false, "", ""},
        {"copy above the root", "a1", "root", true, false, false, "", ""},
        {"move into the own subtree", "a", "a1", false, true, false, "", ""},
        {"move before the own child", "a", "a2", true, true, false, "", ""},
        {"move onto itself", "a", "a", false, true, false, "", ""},
        {"move before itself", "a2", "a2", true, true, false, "", ""},
        {"copy into the own subtree", "a", "a1", false, false, true,
         "root(a(a1(a'(a1' a2')) a2) b(b1 fixed refused))", "a1:1"},
        {"copy before itself", "a2", "a2", true, false, true,
         "root(a(a1 a2' a2) b(b1 fixed refused))", "a:1"},
        {"copy of a node that cannot be copied", "fixed", "a", false, false, false, "", ""},
        {"move of that node works", "fixed", "a", false, true, true,
         "root(a(a1 a2 fixed) b(b1 refused))", "a:1 b:1"},
        {"refused child", "refused", "a", false, true, false, "", ""},
        {"refused child, copied", "refused", "a1", true, false, false, "", ""},
        {"no target", "a1", nullptr, false, true, false, "", ""},
    };
    // Each case gets a fresh tree, so no case sees what an earlier drop did; the assertion guards
    // that starting shape.
    for (const Case &c : cases) {
        TNode root("root");
        TNode *a = new TNode("a", &root), *b = new TNode("b", &root);
        new TNode("a1", a);
        new TNode("a2", a);
        new TNode("b1", b);
        new TNode("fixed", b);
        new TNode("refused", b);
        ASSERT_EQ(root.text(), start);
        // Cleared after building, so the adds that made the tree are not compared with the drop's
        // announcements.
        TNode::childrenChanges().clear();

        // A case without a target passes null, which drop must refuse.
        bool ok = TreeDrop::drop(root.find(c.dragged), c.target ? root.find(c.target) : nullptr, c.before, c.move);
        EXPECT_EQ(ok, c.ok) << c.what;
        // An empty expected tree stands for the start text, that is, no change.
        EXPECT_EQ(root.text(), *c.tree ? c.tree : start) << c.what;
        EXPECT_EQ(changes(), c.changes) << c.what;
    }
}

TEST(TreeDrop, ANodeRefusedWhenAddedStaysWhereItWas)
{
    TNode root("root");
    TNode *a = new TNode("a", &root), *full = new TNode("full", &root);
    new TNode("a1", a);
    new TNode("a2", a);
    // "full" turns the node away in setParent, after asChildOk has accepted it. The node must then
    // stay under "a" and nothing may be announced, for a move as for a copy.
    for (bool move : {true, false}) {
        TNode::childrenChanges().clear();
        EXPECT_FALSE(TreeDrop::drop(root.find("a1"), full, false, move)) << "move " << move;
        EXPECT_EQ(root.text(), "root(a(a1 a2) full)") << "move " << move;
        EXPECT_EQ(changes(), "") << "move " << move;
    }
}

// The icon changes only when the kind of target changes. Staying over a row (true, false, true,
// false) keeps the icon, while leaving every target shows FORBIDDEN.
TEST(TreeDrop, DragOverIconChangesOnlyWithTheKindOfTarget)
{
    namespace T = TreeDrop;
    struct Case {
        bool hadTarget, wasBefore, hasTarget, before;
        TreeDrop::Feedback icon;
    } cases[] = {
        {false, false, true, true, T::INSERT_BEFORE},
        {true, false, true, true, T::INSERT_BEFORE},
        {true, true, true, true, T::KEEP},
        {false, false, true, false, T::AS_CHILD},
        {true, true, true, false, T::AS_CHILD},
        {true, false, true, false, T::KEEP},
        {true, false, false, false, T::FORBIDDEN},
        {true, true, false, false, T::FORBIDDEN},
        {false, false, false, false, T::KEEP},  // empty space right after entering
    };
    for (const Case &c : cases)
        EXPECT_EQ(TreeDrop::feedback(c.hadTarget, c.wasBefore, c.hasTarget, c.before), c.icon)
            << c.hadTarget << c.wasBefore << c.hasTarget << c.before;
}

}  // namespace
