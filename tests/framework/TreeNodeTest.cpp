#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Capture.h"
#include "TreeNode.h"
#include "View.h"

namespace {

std::vector<std::string> journal;

class Node : public TreeNode<Node> {
public:
    explicit Node(const char *name) : name(name) {}
    ~Node() override { journal.push_back("~" + name); }
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return "Node"; }
    std::string name;
};

// Holds Node children without being a Node, as a palette of templates does.
class Shelf : public TreeNode<Node> {
public:
    const char *getName() override { return "shelf"; }
};

// Records every update its model sends.
class Probe : public View {
public:
    Probe(Model *m, const char *name) : View(m), name(name) {}
    void update(unsigned long flags) override { journal.push_back(name + ":" + std::to_string(flags)); }
    std::string name;
};

std::string childNames(TreeNodeBase *n)
{
    std::string s;
    for (unsigned i = 0; i < n->getSize(); i++)
        s += std::string(i ? " " : "") + n->at(i)->getName();
    return s;
}

class TreeNodeTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(TreeNodeTest, ShelfChildHasNoParentOfItsTypeButTheBridgeSeesTheShelf)
{
    Shelf shelf;
    Node *t = new Node("t");
    shelf.add(t);
    EXPECT_EQ(t->getParent(), nullptr);
    EXPECT_EQ(t->tnb_getParent(), &shelf);
    EXPECT_EQ(childNames(&shelf), "t");
}

}  // namespace
