#include "framework/core/Lobject.h"

#include <cstdio>

Lobject::~Lobject()
{
    // No reference reaches this half-destroyed object once any owner is
    // told, whatever the order of the list: a reaction (a view's update)
    // may read another reference to it.
    for (BaseRef *r = relations; r; r = r->next)
        r->targetDied();
    // Take each reference off the list before telling it: its owner may
    // delete it, or delete another reference to this object, while told.
    while (relations) {
        BaseRef *r = relations;
        relations = r->next;
        if (relations)
            relations->pprev = &relations;
        r->next = nullptr;
        r->pprev = nullptr;
        r->in = nullptr;
        r->delNotify();
    }
}

void Lobject::delNotify(BaseRef *) {}

void Lobject::addRelation(BaseRef *ref)
{
    if (!ref)
        return;
    if (ref->next || ref->in) {
        fputs("Fatal Error: Ref already in a list\n", stderr);
        return;
    }
    ref->next = relations;
    if (relations)
        relations->pprev = &ref->next;
    ref->pprev = &relations;
    ref->in = this;
    relations = ref;
}

void Lobject::delRelation(BaseRef *ref)
{
    if (!ref || ref->in != this)
        return;
    *ref->pprev = ref->next;
    if (ref->next)
        ref->next->pprev = ref->pprev;
    ref->next = nullptr;
    ref->pprev = nullptr;
    ref->in = nullptr;
}
