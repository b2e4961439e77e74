/*
 * Turns one designed resource input into a widget's code record: the macro naming the resource and
 * a value expression, either the given code or a run-time RES_CONVERT.
 */
#include "codegen/ResourceInfo.h"

#include "codegen/RecordKey.h"
#include "codegen/XtResourceNames.h"

ResourceInfo::ResourceInfo(const ResourceInput &r)
    : name(r.name), type(r.type), macro(XtResourceNames::macro(r.name)), converted(!r.code || !*r.code)
{
    // Example: type "Pixel", literal "red" and no code give RES_CONVERT("Pixel", "red"). A null
    // literal gives an empty second string. converted uses the same test.
    if (r.code && *r.code)
        value = r.code;
    else
        value = std::string("RES_CONVERT(\"") + type + "\", \"" + (r.literal ? r.literal : "") + "\")";
}

void ResourceInfo::fillout(Ltmpl &t) const
{
    static const RecordKey<ResourceInfo> keys[] = {
        {"RESOURCENAME", [](const ResourceInfo &r) { return r.name; }, nullptr},
        {"MACRO", [](const ResourceInfo &r) { return r.macro.c_str(); }, nullptr},
        {"RESOURCEVALUE", [](const ResourceInfo &r) { return r.value.c_str(); }, nullptr},
    };
    fillKeys(t, *this, keys);
}
