/*
 * Helpers of TreeNodeBase that work only through getSize() and child(i): a recursive subtree
 * count, a next-sibling lookup, and the stderr report of a refused parent.
 */
#include "framework/core/TreeNode.h"

#include <cstdio>

unsigned TreeNodeBase::countSubTree()
{
    unsigned n = 1;
    unsigned size = getSize();
    for (unsigned i = 0; i < size; i++)
        if (TreeNodeBase *c = child(i))
            n += c->countSubTree();
    return n;
}

TreeNodeBase *TreeNodeBase::childAfter(TreeNodeBase *c)
{
    unsigned size = getSize();
    // i + 1 < size keeps child(i + 1) in range.
    for (unsigned i = 0; i + 1 < size; i++)
        if (child(i) == c)
            return child(i + 1);
    return nullptr;
}

void TreeNodeBase::refuseParent()
{
    const char *name = getName();
    fprintf(stderr, "Fatal error: try to set parent at %s\n", name ? name : "(null)");
}
