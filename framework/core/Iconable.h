#ifndef QUORVEL_ICONABLE_H
#define QUORVEL_ICONABLE_H

#include "framework/core/Selectable.h"

// What an item view needs to show a model as an icon or a tree node.
class Iconable : public Selectable {
public:
    // The item's label.
    virtual const char *getName() { return nullptr; }
    // The item's quick help line.
    virtual const char *getDescription() { return getName(); }
    // A pixmap file, or a built-in pixmap named with a leading "@"; null
    // for no icon.
    virtual const char *getPixmapFile() { return nullptr; }
    // In-place renaming; answers whether the new name was taken.
    virtual char setName(const char *) { return 0; }
    virtual char nameChangeable() { return 0; }
};

#endif
