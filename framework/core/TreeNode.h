#ifndef QUORVEL_TREENODE_H
#define QUORVEL_TREENODE_H

#include "framework/core/ChangeFlags.h"
#include "framework/core/Container.h"
#include "framework/core/RefArray.h"

// A node with a parent and ordered children, seen independently of the
// node type: the tree view works on this face and reaches TreeNode<T>
// through the tnb_ bridge.
class TreeNodeBase : public ContainerBase {
public:
    virtual TreeNodeBase *child(unsigned i) = 0;
    virtual void tnb_add(TreeNodeBase *c) = 0;
    virtual void tnb_insert(TreeNodeBase *c, TreeNodeBase *before) = 0;
    virtual void tnb_remove(TreeNodeBase *c) = 0;
    // The real parent node, also when it is not of the node type (a
    // template's palette), so that a move can take the node out of it.
    virtual TreeNodeBase *tnb_getParent() = 0;
    virtual char tnb_asChildOk(TreeNodeBase *c) = 0;
    virtual TreeNodeBase *tnb_copy() = 0;
    virtual char hasChildren() { return getSize() != 0; }
    // Hook for nodes that fill in their children on demand.
    virtual char populate() { return 0; }

    Iconable *at(unsigned i) override { return child(i); }
    // An element that is not a tree node is refused as a null one.
    void cb_add(Iconable *e) override { tnb_add(dynamic_cast<TreeNodeBase *>(e)); }

    // Number of nodes of the subtree, this one included.
    unsigned countSubTree();
    // The child after c: where c goes back to when a move is undone. Null
    // when c is the last child or none.
    TreeNodeBase *childAfter(TreeNodeBase *c);

protected:
    // Told when this node would get a second parent.
    void refuseParent();
};

// A tree node of type T (T derives from TreeNode<T>) that owns its
// children: deleting a node deletes its subtree. The parent is kept as a
// tree node, not as a T, since a node of another kind may hold T children
// (the template palette holds widgets without being one).
template <class T>
class TreeNode : public TreeNodeBase {
public:
    TreeNode() = default;

    ~TreeNode() override
    {
        deleting = 1;
        // Each child's death drops its cell, silently while we are deleting.
        while (children.getSize() > 0) {
            T *first = children[0];
            if (first)
                delete first;
            else
                children.remove(nullptr);
        }
    }

    const char *getClassName() override { return "TreeNode"; }

    // add and insert give c this node as parent before it joins the
    // children. A node that has another parent, is a child already, or is
    // this node or one of its ancestors, is refused with a message and not
    // added: one node in two places would be saved and deleted twice. A node
    // whose setParent refuses this parent is not added either. The callers
    // announce CHANGE_CHILDREN on the parents concerned, as for remove.
    void add(T *c)
    {
        if (!adopt(c))
            return;
        children.add(c);
        listed(c);
    }
    // In front of before; at the end when before is null or not a child.
    void insert(T *c, T *before)
    {
        if (!adopt(c))
            return;
        children.insert(c, before);
        listed(c);
    }
    // A node that is not a child of this one keeps its parent.
    void remove(T *c)
    {
        if (c && children.remove(c)) {
            static_cast<TreeNode<T> *>(c)->listedIn = nullptr;
            c->setParent(nullptr);
        }
    }

    // Overriders react to the new parent and call this base. Setting the
    // parent a node has already is no change.
    virtual void setParent(TreeNode<T> *p)
    {
        if (p && parentNode && p != parentNode) {
            refuseParent();
            return;
        }
        parentNode = p;
    }
    virtual char asChildOk(T *) { return 1; }
    // A deep copy with the subtree, or null when the node cannot be copied.
    virtual T *copy() { return nullptr; }

    unsigned getSize() override { return children.getSize(); }
    T *operator[](unsigned i) { return children[i]; }
    // The parent as a T; null at a root and when the parent is of another
    // kind, where walks up a tree of T stop.
    T *getParent() { return dynamic_cast<T *>(parentNode); }
    char inDeletion() const { return deleting; }

    TreeNodeBase *child(unsigned i) override { return (*this)[i]; }
    void tnb_add(TreeNodeBase *c) override { add(asT(c)); }
    void tnb_insert(TreeNodeBase *c, TreeNodeBase *before) override { insert(asT(c), asT(before)); }
    void tnb_remove(TreeNodeBase *c) override { remove(asT(c)); }
    TreeNodeBase *tnb_getParent() override { return parentNode; }
    char tnb_asChildOk(TreeNodeBase *c) override
    {
        T *t = asT(c);
        return t ? asChildOk(t) : 0;
    }
    TreeNodeBase *tnb_copy() override { return copy(); }

    // A node deleting its own children does not announce each loss.
    void elementDied() override
    {
        if (!deleting)
            TreeNodeBase::elementDied();
    }

private:
    static T *asT(TreeNodeBase *n) { return dynamic_cast<T *>(n); }

    static void listed(T *c)
    {
        if (c)
            static_cast<TreeNode<T> *>(c)->listedIn = c->parentNode;
    }

    // Whether n is this node or one of its ancestors.
    bool isOnPathToRoot(TreeNode<T> *n)
    {
        for (TreeNode<T> *p = this; p; p = p->parentNode)
            if (p == n)
                return true;
        return false;
    }

    // Null is let through to the array, which reports it.
    bool adopt(T *c)
    {
        if (!c)
            return true;
        TreeNode<T> *node = c;
        if ((node->parentNode && node->parentNode != this) || node->listedIn == this || isOnPathToRoot(node)) {
            node->refuseParent();
            return false;
        }
        c->setParent(this);
        return node->parentNode == this;
    }

    ElementArray<T> children{this};
    TreeNode<T> *parentNode = nullptr;
    // The node whose children list holds this one: a node given its parent
    // before it joins the list is told apart from a child without a search.
    TreeNode<T> *listedIn = nullptr;
    char deleting = 0;
};

#endif
