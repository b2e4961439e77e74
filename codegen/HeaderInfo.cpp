/*
 * Fills the keys of header records into a template: each fillout passes a static table of keys and
 * getters to fillKeys.
 */
#include "codegen/HeaderInfo.h"

#include "codegen/RecordKey.h"

void HeaderInfo::fillout(Ltmpl &t) const
{
    static const RecordKey<HeaderInfo> keys[] = {
        {"HEADER", [](const HeaderInfo &h) { return h.header; }, nullptr},
    };
    fillKeys(t, *this, keys);
}

void LocalHeaderInfo::fillout(Ltmpl &t) const
{
    // ARRAY is empty until setArray has stored the name read from the pixmap file.
    static const RecordKey<LocalHeaderInfo> keys[] = {
        {"HEADER", [](const LocalHeaderInfo &h) { return h.header.c_str(); }, nullptr},
        {"INDEX", [](const LocalHeaderInfo &h) { return h.index.c_str(); }, nullptr},
        {"ARRAY", [](const LocalHeaderInfo &h) { return h.array.c_str(); }, nullptr},
    };
    fillKeys(t, *this, keys);
}
