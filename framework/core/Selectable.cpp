#include "framework/core/Selectable.h"

#include <cstring>

const char *Selectable::currentClass = "Selectable";

RefArray<Selectable> &Selectable::globalSelection()
{
    static RefArray<Selectable> *selection = new RefArray<Selectable>;
    return *selection;
}

Selectable::~Selectable()
{
    globalSelection().remove(this);
}

RefArray<Selectable> *Selectable::getPrivateSelection(char &isPrivate)
{
    isPrivate = 0;
    return &globalSelection();
}

void Selectable::select(char add)
{
    char isPrivate = 0;
    RefArray<Selectable> *list = getPrivateSelection(isPrivate);
    if (add && (isPrivate || strcmp(getClassName(), currentClass) == 0)) {
        if (selectedFlag) {
            list->remove(this);
            selectedFlag = 0;
            unselected();
        } else {
            list->add(this);
            selectedFlag = 1;
            selected();
        }
        return;
    }
    // Every flag is cleared before anybody is told, so a member's reaction
    // sees the new state of all of them.
    RefArray<Selectable> former(*list);
    former.setRemoveOnDelete(0);  // a reaction may kill another member
    for (unsigned i = 0; i < list->getSize(); i++)
        if (Selectable *s = (*list)[i])
            s->selectedFlag = 0;
    list->empty();
    // A reaction may also delete this object, or the owner of its list.
    Ref<Selectable> self(this);
    Ref<RefArray<Selectable>> held(list);
    for (unsigned i = 0; i < former.getSize(); i++)
        if (Selectable *s = former[i])
            s->unselected();
    if (self.isNil() || held.isNil())
        return;
    list->add(this);
    if (!isPrivate)
        currentClass = getClassName();
    selectedFlag = 1;
    selected();
}
