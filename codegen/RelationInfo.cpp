/*
 * Builds a relation record from a source widget, one of its widget-valued resources and the
 * destination widget, then fills its keys into a template through a key table and fillKeys.
 */
#include "codegen/RelationInfo.h"

#include "codegen/RecordKey.h"
#include "codegen/XtResourceNames.h"

// The macro text is worked out once here from the resource name, so fillout only hands out stored
// strings.
RelationInfo::RelationInfo(const char *source, bool sourceLink, const char *resource,
                           const char *destination, bool destinationLink)
    : sourceWidget(source),
      resourceName(resource),
      macro(XtResourceNames::macro(resource)),
      destinationWidget(destination),
      sourceIsLink(sourceLink),
      destinationIsLink(destinationLink)
{
}

void RelationInfo::fillout(Ltmpl &t) const
{
    // The table is static, so it is built once and shared by every record. The captureless lambdas
    // convert to the plain function pointers that RecordKey holds.
    static const RecordKey<RelationInfo> keys[] = {
        {"SOURCE_ISLINK", nullptr, [](const RelationInfo &r) { return r.sourceIsLink; }},
        {"DESTINATION_ISLINK", nullptr, [](const RelationInfo &r) { return r.destinationIsLink; }},
        {"SOURCEWIDGET", [](const RelationInfo &r) { return r.sourceWidget; }, nullptr},
        {"DESTINATIONWIDGET", [](const RelationInfo &r) { return r.destinationWidget; }, nullptr},
        {"RESOURCENAME", [](const RelationInfo &r) { return r.resourceName; }, nullptr},
        {"MACRO", [](const RelationInfo &r) { return r.macro.c_str(); }, nullptr},
    };
    fillKeys(t, *this, keys);
}
