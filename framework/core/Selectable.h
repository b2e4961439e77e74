#ifndef QUORVEL_SELECTABLE_H
#define QUORVEL_SELECTABLE_H

#include "framework/core/View.h"  // Model.h alone needs View complete
#include "framework/core/RefArray.h"

// A model that can join a selection. One process-wide selection holds
// objects of one class at a time, so a command never meets a mixture of
// kinds; a class may keep a private selection of its own instead.
class Selectable : public Model {
public:
    Selectable() = default;
    // Leaves the global selection without unselected(): the views go with
    // the model anyway. A private selection drops it through its array.
    ~Selectable() override;

    // Names the class; also the drag-and-drop type of the object. The
    // string must live as long as the program.
    virtual const char *getClassName() = 0;
    // Told after the membership changed; the default only redraws.
    virtual void selected() { changed(CHANGE_SELECT); }
    virtual void unselected() { changed(CHANGE_SELECT); }
    // The selection this object belongs to; isPrivate is set when it is
    // not the global one.
    virtual RefArray<Selectable> *getPrivateSelection(char &isPrivate);

    // add: Control held (toggle within the current class), else replace.
    void select(char add);
    char isSelected() const { return selectedFlag; }

    // The global selection. Commands work on a copy: objects may die during
    // them.
    static RefArray<Selectable> getSelection() { return globalSelection(); }
    static const char *getCurrentClass() { return currentClass; }

private:
    // Lives until the process ends: models held in static objects leave it
    // at exit.
    static RefArray<Selectable> &globalSelection();
    // Class of the global selection's members. Initially a name no class
    // bears, so the first selection of a run always replaces. Not reset
    // when the selection empties.
    static const char *currentClass;

    char selectedFlag = 0;
};

#endif
