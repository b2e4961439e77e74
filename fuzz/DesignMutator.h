#ifndef QUORVEL_DESIGNMUTATOR_H
#define QUORVEL_DESIGNMUTATOR_H

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <X11/Intrinsic.h>

#include "model/Lresource.h"

struct _YWidget;
class Lcreator;

// Edits design files as a designer would, so that a fuzzer feeds the loader
// designs of random shape and values rather than broken syntax: it parses the
// input, then adds and removes widgets of the catalogue's classes, changes
// classes, and sets each class's own and constraint resources to values of
// the resource's kind (numbers at the edges of their ranges, the identifiers
// of an enumeration, names of the design's widgets, long texts), and writes
// the design back. An input that does not parse becomes a fresh random
// design. Needs the catalogue (Lcreator::InitClasses) and the enumeration
// table.
class DesignMutator {
public:
    // Reads the classes and their resources from the catalogue.
    DesignMutator();

    // Mutates the size bytes at data in place (at most maxSize); the new
    // size, 0 when the design written back does not fit.
    size_t mutate(uint8_t *data, size_t size, size_t maxSize, unsigned seed);

    // The text of a new random design (for a seed, a check, a test).
    std::string fresh(unsigned seed);

private:
    struct Resource {
        std::string name;
        LresKind kind;
        std::vector<std::string> identifiers;  // of an enumeration
    };
    struct ClassEntry {
        std::string name;
        WidgetClass widgetClass;
        bool shell;
        std::vector<Resource> own;
        std::vector<Resource> constraints;  // what it gives its children
    };

    static std::vector<Resource> resourcesOf(WidgetClass cls, bool constraints);
    const ClassEntry *find(const char *name) const;
    const ClassEntry &pick(bool shell);
    _YWidget *newWidget(const ClassEntry &cls);
    _YWidget *randomTree();
    // One edit of the tree at root; the root stays.
    void edit(_YWidget *root);
    void setResource(_YWidget *w, _YWidget *parent, const std::vector<_YWidget *> &all);
    std::string valueOf(const Resource &r, _YWidget *w, _YWidget *parent, const std::vector<_YWidget *> &all);
    static std::string write(_YWidget *root);

    std::vector<ClassEntry> classes;
    std::mt19937 random;
    unsigned names = 0;
};

#endif
