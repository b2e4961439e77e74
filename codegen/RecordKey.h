#ifndef QUORVEL_RECORDKEY_H
#define QUORVEL_RECORDKEY_H

#include <cstddef>

#include "codegen/Ltmpl.h"

// One template key of a record: a value key (value set) or a conditional key
// (condition set), with the function that reads it from the record.
template <class R>
struct RecordKey {
    const char *name;
    const char *(*value)(const R &);
    bool (*condition)(const R &);
};

// Fills the keys into t in table order. The order matters: a key filled
// later also replaces occurrences inside the values inserted before it.
template <class R, std::size_t N>
void fillKeys(Ltmpl &t, const R &record, const RecordKey<R> (&keys)[N])
{
    for (const RecordKey<R> &k : keys) {
        if (k.value)
            t.insertVariable(k.name, k.value(record));
        else
            t.doConditional(k.name, k.condition(record) ? 1 : 0);
    }
}

#endif
