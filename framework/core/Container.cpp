/*
 * A container counts as changed when it or any non-null element is, and a reset clears it and
 * every element; nested containers recurse through these same overrides.
 */
#include "framework/core/Container.h"

char ContainerBase::getChangedFlag()
{
    if (Model::getChangedFlag())
        return 1;
    unsigned n = getSize();
    for (unsigned i = 0; i < n; i++) {
        Iconable *e = at(i);
        if (e && e->getChangedFlag())
            return 1;
    }
    return 0;
}

void ContainerBase::resetChangedFlag()
{
    Model::resetChangedFlag();
    unsigned n = getSize();
    for (unsigned i = 0; i < n; i++)
        if (Iconable *e = at(i))
            e->resetChangedFlag();
}
