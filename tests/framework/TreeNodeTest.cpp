#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Capture.h"
#include "framework/core/TreeNode.h"
#include "framework/core/View.h"

namespace {

std::vector<std::string> journal;

std::vector<std::string> parentCalls;

class Node : public TreeNode<Node> {
public:
    explicit Node(const char *name) : name(name) {}
    ~Node() override { journal.push_back("~" + name); }
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return "Node"; }
    // Notes the call and what the new parent holds at that moment, as the
    // widget's renaming relies on being asked before it joins.
    void setParent(TreeNode<Node> *p) override
    {
        parentCalls.push_back(name + "->" + (p ? p->getName() : "null") + "/" +
                              std::to_string(p ? p->getSize() : 0));
        TreeNode<Node>::setParent(p);
    }
    char asChildOk(Node *c) override { return c->name != "refused"; }
    std::string name;
};

// Holds Node children without being a Node, as a palette of templates does.
class Shelf : public TreeNode<Node> {
public:
    const char *getName() override { return "shelf"; }
};

class Other : public Iconable {
public:
    const char *getClassName() override { return "Other"; }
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
    void SetUp() override
    {
        journal.clear();
        parentCalls.clear();
    }

    Node *node(const char *name, Node *parent)
    {
        Node *n = new Node(name);
        new Probe(n, name);
        if (parent)
            parent->add(n);
        return n;
    }
};

TEST_F(TreeNodeTest, DeletingASubtreeAnnouncesOnceOnTheParentOnly)
{
    Node *root = node("root", nullptr);
    Node *a = node("a", root);
    node("b", root);
    node("a1", a);
    node("a2x", node("a2", a));
    EXPECT_EQ(root->countSubTree(), 6u);
    EXPECT_EQ((*a)[0]->countSubTree(), 1u);
    EXPECT_EQ(a->countSubTree(), 4u);
    EXPECT_TRUE(journal.empty());

    delete a;
    EXPECT_EQ(journal, (std::vector<std::string>{"~a", "~a1", "~a2", "~a2x", "root:4"}));
    EXPECT_EQ(childNames(root), "b");
    EXPECT_EQ(root->countSubTree(), 2u);

    journal.clear();
    delete root;  // nobody left to be told
    EXPECT_EQ(journal, (std::vector<std::string>{"~root", "~b"}));
}

TEST_F(TreeNodeTest, ChangedFlagCoversTheSubtree)
{
    Node root("root");
    Node *a = new Node("a");
    Node *a1 = new Node("a1");
    root.add(new Node("first"));
    root.add(a);
    a->add(a1);
    a1->changed(CHANGE_VALUE);
    EXPECT_TRUE(root.getChangedFlag());
    root.resetChangedFlag();
    EXPECT_FALSE(root.getChangedFlag());
    EXPECT_FALSE(a1->getChangedFlag());
}

TEST_F(TreeNodeTest, MovesBetweenParents)
{
    Node *p1 = node("p1", nullptr), *p2 = node("p2", nullptr);
    Node *c = node("c", p1);
    node("d", p1);
    Node *e = node("e", p2);
    EXPECT_EQ(parentCalls, (std::vector<std::string>{"c->p1/0", "d->p1/1", "e->p2/0"}));
    parentCalls.clear();

    p1->remove(c);
    EXPECT_EQ(c->getParent(), nullptr);
    p2->insert(c, e);
    EXPECT_EQ(c->getParent(), p2);
    EXPECT_EQ(childNames(p1), "d");
    EXPECT_EQ(childNames(p2), "c e");
    p2->remove(c);
    p2->insert(c, p1);  // not a child: appended
    EXPECT_EQ(childNames(p2), "e c");
    EXPECT_EQ(parentCalls, (std::vector<std::string>{"c->null/0", "c->p2/1", "c->null/0", "c->p2/1"}));

    p1->remove(e);  // not p1's child: stays where it is
    EXPECT_EQ(e->getParent(), p2);
    EXPECT_EQ(childNames(p2), "e c");
    EXPECT_TRUE(journal.empty()) << "the callers announce moves";

    // Through the type-independent face, as the tree view moves a node.
    p2->tnb_remove(e);
    p1->tnb_insert(e, (*p1)[0]);
    EXPECT_EQ(e->tnb_getParent(), p1);
    EXPECT_EQ(childNames(p1), "e d");
    delete p1;
    delete p2;
    EXPECT_EQ(journal, (std::vector<std::string>{"~p1", "~e", "~d", "~p2", "~c"}));
}

TEST_F(TreeNodeTest, SecondParentIsRefusedAndTheNodeNotAdded)
{
    Node p1("p1"), p2("p2");
    Node *c = new Node("c");
    p1.add(c);
    parentCalls.clear();
    const char *message = "Fatal error: try to set parent at c\n";
    struct { const char *what; std::function<void()> act; } cases[] = {
        {"add elsewhere", [&] { p2.add(c); }},
        {"insert elsewhere", [&] { p2.insert(c, nullptr); }},
        {"add again", [&] { p1.add(c); }},
        {"insert again", [&] { p1.insert(c, c); }},
        {"set another parent", [&] { c->TreeNode<Node>::setParent(&p2); }},
    };
    for (auto &k : cases) {
        Captured out = capture(k.act);
        EXPECT_EQ(out.err, message) << k.what;
        EXPECT_EQ(c->getParent(), &p1) << k.what;
        EXPECT_EQ(childNames(&p1), "c") << k.what;
        EXPECT_EQ(p2.getSize(), 0u) << k.what;
    }
    EXPECT_TRUE(parentCalls.empty());  // a refused node is not told of the new parent

    // Setting the parent a node has is no change; a node given its parent
    // first, as a widget built for a place is, then joins without a word.
    Node *d = new Node("d");
    Captured out = capture([&] {
        c->TreeNode<Node>::setParent(&p1);
        d->TreeNode<Node>::setParent(&p2);
        p2.add(d);
    });
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(childNames(&p2), "d");
    EXPECT_EQ(d->getParent(), &p2);
}

// A node under itself or its own subtree would make a cycle that deletes
// twice: refused like any other second place.
TEST_F(TreeNodeTest, NodeIsRefusedUnderItselfAndUnderItsDescendants)
{
    Node *root = new Node("root");
    Node *a = new Node("a");
    root->add(a);
    Node *a1 = new Node("a1");
    a->add(a1);
    struct { const char *what; std::function<void()> act; const char *message; } cases[] = {
        {"root under itself", [&] { root->add(root); }, "root"},
        {"root under its grandchild", [&] { a1->add(root); }, "root"},
        {"root inserted under its child", [&] { a->insert(root, a1); }, "root"},
        {"child under its own child, taken out first", [&] { root->remove(a); a1->add(a); }, "a"},
    };
    for (auto &k : cases) {
        Captured out = capture(k.act);
        EXPECT_EQ(out.err, std::string("Fatal error: try to set parent at ") + k.message + "\n") << k.what;
    }
    EXPECT_EQ(a1->getSize(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_EQ(root->getSize(), 0u);
    delete root;
    delete a;  // and a1 with it, each once
    EXPECT_EQ(journal, (std::vector<std::string>{"~root", "~a", "~a1"}));
}

TEST_F(TreeNodeTest, NodeHeldByAnotherKindHasNoParentOfItsTypeButTheBridgeSeesIt)
{
    Shelf shelf;
    Node widget("w");
    Node *t = new Node("t");
    shelf.add(t);
    EXPECT_EQ(t->getParent(), nullptr);
    EXPECT_EQ(t->tnb_getParent(), &shelf);
    EXPECT_EQ(childNames(&shelf), "t");

    // The tree view's move: out of the old parent, into the new one.
    t->tnb_getParent()->tnb_remove(t);
    widget.tnb_add(t);
    EXPECT_EQ(t->getParent(), &widget);
    EXPECT_EQ(shelf.getSize(), 0u);
}

TEST_F(TreeNodeTest, TypeIndependentFaceChecksTheNodeType)
{
    Shelf shelf;
    Node n("n"), refused("refused");
    TreeNodeBase &base = n;
    EXPECT_FALSE(base.hasChildren());
    EXPECT_FALSE(base.populate());
    EXPECT_TRUE(base.tnb_asChildOk(&shelf) == 0);  // not a Node
    EXPECT_TRUE(base.tnb_asChildOk(&refused) == 0);
    Node *ok = new Node("ok");
    EXPECT_TRUE(base.tnb_asChildOk(ok) != 0);
    base.cb_add(ok);
    EXPECT_TRUE(base.hasChildren());
    EXPECT_EQ(base.child(0), ok);
    EXPECT_EQ(base.at(0), ok);
    EXPECT_EQ(base.tnb_copy(), nullptr);

    Other o;
    Captured out = capture([&] { base.cb_add(&o); });
    EXPECT_EQ(out.err, "Fatal error: RefArray: try to add a NULL\n");
    TreeNodeBase *beyond = ok;
    out = capture([&] { beyond = base.child(1); });
    EXPECT_EQ(out.err, "bound checking: 1 >= 1\n");
    EXPECT_EQ(beyond, nullptr);
    EXPECT_STREQ(shelf.getClassName(), "TreeNode");
}

}  // namespace
