#ifndef QUORVEL_RESOURCELAYOUT_H
#define QUORVEL_RESOURCELAYOUT_H

#include <vector>

#include <X11/Intrinsic.h>

#include "model/Lresource.h"

// The editable resources a widget class gives its widgets, read from the
// toolkit once per class and kept for the process: every widget of the class
// makes its property list from this instead of asking the toolkit, testing
// type names and sorting again. The own resources of a class are its
// resource list and Motif's secondary resources; the constraint resources of
// a class are what it gives its children.
class ResourceLayout {
public:
    // The lists of a property list, in their order.
    enum Group : unsigned char { CORE, SPECIFIC, CONSTRAINT, CALLBACKS, GROUPS };

    struct Entry {
        const XtResource *resource;
        LresKind kind;
    };

    // The own resources of cls: core, specific and callbacks, each sorted by
    // name as Lresource::compare orders them.
    static const ResourceLayout &own(WidgetClass cls);
    // The constraint resources of cls: constraint and callbacks, each sorted.
    static const ResourceLayout &constraints(WidgetClass cls);

    const std::vector<Entry> &group(Group g) const { return groups[g]; }
    // Whether the entry of an own layout is the width, the height or the
    // unit type (by its type UnitType).
    bool isWidth(const Entry &e) const { return e.resource == width; }
    bool isHeight(const Entry &e) const { return e.resource == height; }
    bool isUnitType(const Entry &e) const { return e.resource == unitType; }
    // Whether the entry is a callback of Motif's secondary resources (a
    // shell's realizeCallback): Motif keeps those lists in a form of its
    // own, and reads past a list handed over when the widget is made.
    bool isSecondaryCallback(const Entry &e) const;

    // Orders each group by name, as Lresource::compare does.
    void sort();

private:
    ResourceLayout() = default;
    // Adds the editable resources of list in order to their groups.
    void take(std::vector<XtResource> list, bool constraints, bool secondary = false);

    std::vector<Entry> groups[GROUPS];
    const XtResource *width = nullptr;
    const XtResource *height = nullptr;
    const XtResource *unitType = nullptr;
    std::vector<const XtResource *> secondaryCallbacks;
    // The toolkit's lists, kept: the entries point into them.
    std::vector<std::vector<XtResource>> kept;
};

#endif
