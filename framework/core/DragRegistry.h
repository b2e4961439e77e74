#ifndef QUORVEL_DRAGREGISTRY_H
#define QUORVEL_DRAGREGISTRY_H

#include <cstdint>

#include "framework/core/Ref.h"
#include "framework/core/TArray.h"

// The one process-wide table of dragged objects. A drag carries a 32-bit
// token instead of an address: drops cross the X server, pointers are wider
// than the data item, and any client can offer our targets. A token resolves
// only to a live object registered under the same class name.
class DragRegistry : public Lobject {
public:
    static DragRegistry &instance();

    DragRegistry(const DragRegistry &) = delete;
    DragRegistry &operator=(const DragRegistry &) = delete;
    ~DragRegistry() override;

    // The token of object under className; an object keeps its token for as
    // long as it lives. 0 (never a token) for a null object or class name.
    uint32_t enter(Lobject *object, const char *className);

    // The object of a token, or null for 0, an unknown token, an object that
    // died, or a token entered under another class name.
    Lobject *resolve(uint32_t token, const char *className);

    template <class T>
    T *resolveAs(uint32_t token, const char *className)
    {
        return dynamic_cast<T *>(resolve(token, className));
    }

    // Number of live entries; a dead object's entry leaves at its death.
    unsigned getSize() const { return entries.getSize(); }

    // A dead object's entry leaves the table.
    void delNotify(BaseRef *ref) override;

private:
    struct Entry {
        Entry(Lobject *object, const char *className, uint32_t token, Lobject *owner);
        ~Entry();
        Ref<Lobject> object;
        char *className;
        uint32_t token;
    };

    DragRegistry() = default;
    Entry *findToken(uint32_t token);
    uint32_t freshToken();

    TArray<Entry> entries;
    uint64_t state = 0;  // of the token generator
};

#endif
