/*
 * Fills the METHOD and INTERFACE keys of a method sub-template from one record through a static
 * key table.
 */
#include "codegen/MethodInfo.h"

#include "codegen/RecordKey.h"

MethodInfo::MethodInfo(const char *m, const char *i) : method(m), interface(i) {}

void MethodInfo::fillout(Ltmpl &t) const
{
    static const RecordKey<MethodInfo> keys[] = {
        {"METHOD", [](const MethodInfo &m) { return m.method.c_str(); }, nullptr},
        {"INTERFACE", [](const MethodInfo &m) { return m.interface; }, nullptr},
    };
    fillKeys(t, *this, keys);
}
