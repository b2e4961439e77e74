#ifndef QUORVEL_REF_H
#define QUORVEL_REF_H

#include <cstdio>

#include "framework/core/Lobject.h"

// Non-owning reference to an Lobject of type T. It becomes nil when the
// target dies and then tells its owner through owner->delNotify(this).
template <class T>
class Ref : public BaseRef {
public:
    explicit Ref(T *t = nullptr, Lobject *owner = nullptr) : owner(owner) { bind(t); }
    ~Ref() override { unbind(); }

    Ref &operator=(T *t)
    {
        unbind();
        bind(t);
        return *this;
    }
    Ref &operator=(const Ref<T> &other) { return *this = other.target; }

    int operator==(T *t) const { return target == t; }
    int operator==(const Ref<T> &other) const { return target == other.target; }
    int operator!=(T *t) const { return target != t; }

    T *operator->() const
    {
        if (!target)
            fputs("Warning: Ref is nil\n", stderr);
        return target;
    }
    operator T *() const { return target; }

    int isNil() const { return target == nullptr; }

    // Destroys the target; its death makes this and every other reference nil.
    void Delete()
    {
        if (target)
            delete target;
    }

    void targetDied() override { target = nullptr; }
    void delNotify() override
    {
        target = nullptr;
        next = nullptr;
        if (owner)
            owner->delNotify(this);  // may delete this reference
    }

private:
    void bind(T *t)
    {
        target = t;
        if (t)
            t->addRelation(this);
    }
    // Leaves the list through the object that holds it, so a target that
    // is already gone is never touched.
    void unbind()
    {
        if (in)
            in->delRelation(this);
        target = nullptr;
    }

    T *target = nullptr;
    Lobject *owner;
};

#endif
