#ifndef QUORVEL_TEST_TESTTREE_H
#define QUORVEL_TEST_TESTTREE_H

#include <map>
#include <string>

#include "framework/core/TreeNode.h"

// The tree node of the tree tests: renamable, with a picture, copyable
// unless named "fixed", refusing children named "refused" (asChildOk), and,
// only once it is being added, any child of a node named "full" (setParent, as
// a widget refuses a tree too deep). A lazy node says
// it has children before they are filled in (populate). Every
// CHANGE_CHILDREN is counted by name in childrenChanges.
class TNode : public TreeNode<TNode> {
public:
    explicit TNode(const std::string &name, TNode *parent = nullptr) : name(name)
    {
        if (parent)
            parent->add(this);
    }
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return "TNode"; }
    const char *getPixmapFile() override { return "@TreeTestPicture"; }
    char nameChangeable() override { return 1; }
    char setName(const char *text) override
    {
        name = text;
        return 1;
    }
    char asChildOk(TNode *c) override { return c->name != "refused"; }
    void setParent(TreeNode<TNode> *p) override
    {
        if (!p || static_cast<TNode *>(p)->name != "full")
            TreeNode<TNode>::setParent(p);
    }
    TNode *copy() override
    {
        if (name == "fixed")
            return nullptr;
        TNode *n = new TNode(name + "'");
        for (unsigned i = 0; i < getSize(); i++)
            n->add((*this)[i]->copy());
        return n;
    }
    char hasChildren() override { return lazy || getSize() != 0; }
    char populate() override
    {
        if (!lazy)
            return 0;
        lazy = false;
        new TNode(name + ".1", this);
        new TNode(name + ".2", this);
        return 1;
    }
    void changed(unsigned long flags) override
    {
        if (flags & CHANGE_CHILDREN)
            childrenChanges()[name]++;
        TreeNode<TNode>::changed(flags);
    }

    TNode *find(const std::string &n)
    {
        if (name == n)
            return this;
        for (unsigned i = 0; i < getSize(); i++)
            if (TNode *f = (*this)[i]->find(n))
                return f;
        return nullptr;
    }
    // "root(a(a1 a2) b)"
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

    static std::map<std::string, int> &childrenChanges()
    {
        static std::map<std::string, int> counts;
        return counts;
    }

    std::string name;
    bool lazy = false;
};

#endif
