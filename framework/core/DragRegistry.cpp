/*
 * Keeps the process-wide table of drag entries, each pairing a tracked reference to an object with
 * its own copy of a class name and a random token. enter hands out a token, reusing the entry when
 * the same object and class name come again. resolve returns an object only when both the token
 * and the class name match. delNotify removes the entry whose reference reports a death, so the
 * table holds only live objects.
 */
#include "framework/core/DragRegistry.h"

#include <cstdlib>
#include <cstring>
#include <random>

// The registry is passed as the reference's owner; delNotify later finds this entry by the address
// of this object field.
DragRegistry::Entry::Entry(Lobject *object, const char *className, uint32_t token, Lobject *owner)
    : object(object, owner), className(strdup(className)), token(token)
{
}

DragRegistry::Entry::~Entry()
{
    free(className);
}

DragRegistry &DragRegistry::instance()
{
    static DragRegistry registry;
    return registry;
}

DragRegistry::~DragRegistry()
{
    // Entries are held as raw pointers, so the registry deletes each one itself.
    for (unsigned i = 0; i < entries.getSize(); i++)
        delete entries[i];
}

DragRegistry::Entry *DragRegistry::findToken(uint32_t token)
{
    for (unsigned i = 0; i < entries.getSize(); i++)
        if (entries[i]->token == token)
            return entries[i];
    return nullptr;
}

// Unpredictable tokens, so that another client cannot name our objects by
// counting; unique among the live entries and never 0.
uint32_t DragRegistry::freshToken()
{
    if (!state) {
        std::random_device seed;
        // Seeded once, from two draws of the system random source; a state of 0 means not seeded
        // yet.
        state = ((uint64_t)seed() << 32) ^ seed() ^ 0x9e3779b97f4a7c15ull;
    }
    for (;;) {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);  // splitmix64
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        uint32_t token = (uint32_t)(z ^ (z >> 31));
        // 0 is enter's failure value, and a repeat of a live token would let resolve return the
        // wrong entry, so both are drawn again.
        if (token && !findToken(token))
            return token;
    }
}

uint32_t DragRegistry::enter(Lobject *object, const char *className)
{
    if (!object || !className)
        return 0;
    // The same object under another class name gets a separate entry and token.
    for (unsigned i = 0; i < entries.getSize(); i++) {
        Entry *e = entries[i];
        if (e->object == object && strcmp(e->className, className) == 0)
            return e->token;
    }
    Entry *e = new Entry(object, className, freshToken(), this);
    entries.add(e);
    return e->token;
}

Lobject *DragRegistry::resolve(uint32_t token, const char *className)
{
    if (!token || !className)
        return nullptr;
    Entry *e = findToken(token);
    if (!e || strcmp(e->className, className) != 0)
        return nullptr;
    return e->object;
}

void DragRegistry::delNotify(BaseRef *ref)
{
    for (unsigned i = 0; i < entries.getSize(); i++) {
        Entry *e = entries[i];
        // The match is on the reference's address, not the object it points to, since that object
        // is already being destroyed.
        if (&e->object == ref) {
            entries.remove(e);
            delete e;
            return;
        }
    }
}
