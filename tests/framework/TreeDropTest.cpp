#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TreeDrop.h"
#include "TreeNode.h"

namespace {

std::map<std::string, int> childrenChanges;

// A node that refuses children named "refused" and can be copied unless
// named "fixed".
class Node : public TreeNode<Node> {
public:
    explicit Node(const std::string &name, Node *parent = nullptr) : name(name)
    {
        if (parent)
            parent->add(this);
    }
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return "Node"; }
    char asChildOk(Node *c) override { return c->name != "refused"; }
    Node *copy() override
    {
        if (name == "fixed")
            return nullptr;
        Node *n = new Node(name + "'");
        for (unsigned i = 0; i < getSize(); i++)
            n->add((*this)[i]->copy());
        return n;
    }
    void changed(unsigned long flags) override
    {
        if (flags & CHANGE_CHILDREN)
            childrenChanges[name]++;
        TreeNode<Node>::changed(flags);
    }

    Node *find(const std::string &n)
    {
        if (name == n)
            return this;
        for (unsigned i = 0; i < getSize(); i++)
            if (Node *f = (*this)[i]->find(n))
                return f;
        return nullptr;
    }
    std::string text()
    {
        std::string s = name;
        if (getSize()) {
            s += "(";
            for (unsigned i = 0; i < getSize(); i++)
                s += (i ? " " : "") + (*this)[i]->text();
            s += ")";
        }
        return s;
    }

    std::string name;
};

std::string changes()
{
    std::string s;
    for (auto &c : childrenChanges)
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
    for (const Case &c : cases) {
        Node root("root");
        Node *a = new Node("a", &root), *b = new Node("b", &root);
        new Node("a1", a);
        new Node("a2", a);
        new Node("b1", b);
        new Node("fixed", b);
        new Node("refused", b);
        ASSERT_EQ(root.text(), start);
        childrenChanges.clear();

        bool ok = TreeDrop::drop(root.find(c.dragged), c.target ? root.find(c.target) : nullptr, c.before, c.move);
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(root.text(), *c.tree ? c.tree : start) << c.what;
        EXPECT_EQ(changes(), c.changes) << c.what;
    }
}

TEST(TreeDrop, DragOverIconChangesOnlyWithTheKindOfTarget)
{
    using T = TreeDrop;
    struct Case {
        bool hadTarget, wasBefore, hasTarget, before;
        TreeDrop::Icon icon;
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
