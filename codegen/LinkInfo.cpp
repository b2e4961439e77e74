/*
 * Fills LINK_CLASS of a link sub-template with the linked interface's name through a static key
 * table.
 */
#include "codegen/LinkInfo.h"

#include "codegen/RecordKey.h"

LinkInfo::LinkInfo(const char *c) : linkClass(c) {}

void LinkInfo::fillout(Ltmpl &t) const
{
    static const RecordKey<LinkInfo> keys[] = {
        {"LINK_CLASS", [](const LinkInfo &l) { return l.linkClass.c_str(); }, nullptr},
    };
    fillKeys(t, *this, keys);
}
