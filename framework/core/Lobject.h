#ifndef QUORVEL_LOBJECT_H
#define QUORVEL_LOBJECT_H

class Lobject;

// The link part of every reference: a node of its target's intrusive list.
class BaseRef {
public:
    BaseRef() = default;
    BaseRef(const BaseRef &) = delete;
    BaseRef &operator=(const BaseRef &) = delete;

    // The target is dying: first every reference to it is made nil
    // (targetDied), then each is told (delNotify).
    virtual void targetDied() = 0;
    virtual void delNotify() = 0;
    virtual ~BaseRef() = default;

    BaseRef *next = nullptr;
    // The field that points at this reference (the list head or the next
    // of the one before), so that leaving the list takes constant time: an
    // object with many references (a shared enumeration type) loses them
    // one by one when a large tree dies.
    BaseRef **pprev = nullptr;
    // The object whose list holds this reference; null when in no list.
    // Kept so that the last reference of a list (whose next is null) can be
    // told apart from a free one, and so that unlinking never needs the target.
    Lobject *in = nullptr;
};

// Base of every reference-tracked object: knows the references aimed at it
// and makes each of them nil when it dies.
class Lobject {
public:
    Lobject() = default;
    Lobject(const Lobject &) : Lobject() {}  // references stay with the original
    Lobject &operator=(const Lobject &) { return *this; }
    virtual ~Lobject();

    virtual void delNotify(BaseRef *ref);

    void addRelation(BaseRef *ref);
    void delRelation(BaseRef *ref);

private:
    BaseRef *relations = nullptr;
};

#endif
