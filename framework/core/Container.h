#ifndef QUORVEL_CONTAINER_H
#define QUORVEL_CONTAINER_H

#include "framework/core/ChangeFlags.h"
#include "framework/core/Iconable.h"
#include "framework/core/RefArray.h"

// An iconable model that holds other iconable models; the type-independent
// face that the item canvases work on.
class ContainerBase : public Iconable {
public:
    virtual unsigned getSize() = 0;
    virtual Iconable *at(unsigned i) = 0;
    virtual void cb_add(Iconable *e) = 0;

    // Changed when the holder itself or any element is; for a tree node
    // that covers the whole subtree.
    char getChangedFlag() override;
    void resetChangedFlag() override;

    // Told by the holder's element array when an element has died and left
    // it; announces CHANGE_CHILDREN.
    virtual void elementDied() { changed(CHANGE_CHILDREN); }
};

// The elements of a container or the children of a tree node: references
// that drop an element when it dies, and then tell the holder.
template <class T>
class ElementArray : public RefArray<T> {
public:
    explicit ElementArray(ContainerBase *holder) : holder(holder) {}
    void delNotify(BaseRef *ref) override
    {
        RefArray<T>::delNotify(ref);
        holder->elementDied();
    }

private:
    ContainerBase *holder;
};

// An ordered list of elements that the container does not own. An element
// that dies leaves the list, and the container announces CHANGE_CHILDREN.
template <class T>
class Container : public ContainerBase {
public:
    Container() = default;

    const char *getClassName() override { return "Container"; }

    // The caller announces the change.
    void add(T *e) { elements.add(e); }
    void insert(T *e, T *before) { elements.insert(e, before); }
    int remove(T *e) { return elements.remove(e); }

    unsigned getSize() override { return elements.getSize(); }
    T *operator[](unsigned i) { return elements[i]; }
    Iconable *at(unsigned i) override { return (*this)[i]; }
    // An element that is not a T is refused as a null one.
    void cb_add(Iconable *e) override { add(dynamic_cast<T *>(e)); }

private:
    ElementArray<T> elements{this};
};

#endif
