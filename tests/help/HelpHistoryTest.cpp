#include <gtest/gtest.h>

#include <string>

#include "help/HelpHistory.h"
#include "help/HelpNode.h"

namespace {

// Sections K, L, M and N under one root.
struct Sections {
    Sections()
    {
        DatabaseHelpSource nothing(nullptr);
        root = new HelpNode(nothing);
        for (HelpNode **node : {&k, &l, &m, &n}) {
            *node = new HelpNode(root, 0);
            root->add(*node);
        }
    }
    ~Sections() { delete root; }

    std::string name(HelpNode *node) const
    {
        return node == k ? "K" : node == l ? "L" : node == m ? "M" : node == n ? "N" : node ? "?" : "-";
    }
    // The entries, the one at the place in brackets.
    std::string of(HelpHistory &history) const
    {
        std::string s;
        for (unsigned i = 0; i < history.getSize(); i++)
            s += i == history.getPosition() ? "[" + name(history.at(i)) + "]" : name(history.at(i));
        return s;
    }

    HelpNode *root, *k, *l, *m, *n;
};

TEST(HelpHistory, GoingSomewhereNewDropsWhatLayAhead)
{
    Sections s;
    HelpHistory history;
    EXPECT_EQ(history.current(), nullptr);
    EXPECT_FALSE(history.back());
    history.visit(s.k);
    history.visit(s.l);
    history.visit(s.m);
    EXPECT_EQ(s.of(history), "KL[M]");
    EXPECT_FALSE(history.canForward());
    EXPECT_TRUE(history.back());
    EXPECT_TRUE(history.back());
    EXPECT_FALSE(history.back());
    EXPECT_EQ(s.of(history), "[K]LM");
    EXPECT_TRUE(history.canForward());
    // A link followed from the middle.
    history.visit(s.n);
    EXPECT_EQ(s.of(history), "K[N]");
    EXPECT_FALSE(history.canForward());
    // The last entry again is no new entry; an earlier one is.
    history.visit(s.n);
    history.visit(s.k);
    EXPECT_EQ(s.of(history), "KN[K]");
    EXPECT_TRUE(history.back());
    EXPECT_EQ(history.current(), s.n);
    EXPECT_TRUE(history.forward());
    EXPECT_FALSE(history.forward());
}

TEST(HelpHistory, DeadSectionsLeaveAndThePlaceStaysOnItsEntry)
{
    Sections s;
    HelpHistory history;
    for (HelpNode *node : {s.k, s.l, s.m, s.n})
        history.visit(node);
    history.back();
    EXPECT_EQ(s.of(history), "KL[M]N");
    delete s.k;  // before the place
    s.k = nullptr;
    EXPECT_EQ(s.of(history), "L[M]N");
    delete s.m;  // the place itself: the entry before
    s.m = nullptr;
    EXPECT_EQ(s.of(history), "[L]N");
    delete s.n;  // after the place
    s.n = nullptr;
    EXPECT_EQ(s.of(history), "[L]");
    delete s.l;
    s.l = nullptr;
    EXPECT_EQ(history.current(), nullptr);
    history.visit(s.root);
    EXPECT_EQ(history.getSize(), 1u);
}

}  // namespace
