#include "help/HelpSource.h"

#include <cstddef>
#include <cstring>

#include <X11/StringDefs.h>

namespace {

// Names, classes and record slots of the five resources, in lookup order.
struct HelpResourceName {
    const char *name;
    const char *className;
    size_t offset;
};

const HelpResourceName helpResourceNames[] = {
    {"title", "Title", offsetof(HelpResources, title)},
    {"ident", "Ident", offsetof(HelpResources, ident)},
    {"sections", "Sections", offsetof(HelpResources, sections)},
    {"hypertextLinks", "HyperTextLinks", offsetof(HelpResources, hypertextLinks)},
    {"text", "Text", offsetof(HelpResources, text)},
    {"nextId", "NextId", offsetof(HelpResources, nextId)},
};
const unsigned helpResourceCount = sizeof helpResourceNames / sizeof helpResourceNames[0];

String &slot(HelpResources &record, size_t offset)
{
    return *reinterpret_cast<String *>(reinterpret_cast<char *>(&record) + offset);
}

}  // namespace

void WidgetHelpSource::getResources(const char *path, HelpResources &record)
{
    XtResource helpResources[helpResourceCount];
    for (unsigned i = 0; i < helpResourceCount; i++) {
        XtResource &r = helpResources[i];
        r.resource_name = const_cast<String>(helpResourceNames[i].name);
        r.resource_class = const_cast<String>(helpResourceNames[i].className);
        r.resource_type = const_cast<String>(XtRString);
        r.resource_size = sizeof(String);
        r.resource_offset = (Cardinal)helpResourceNames[i].offset;
        r.default_type = const_cast<String>(XtRImmediate);
        r.default_addr = nullptr;
    }
    memset(&record, 0, sizeof record);
    XtGetSubresources(anchor, &record, const_cast<String>(path), const_cast<String>(path),
                      helpResources, helpResourceCount, nullptr, 0);
}

void DatabaseHelpSource::getResources(const char *path, HelpResources &record)
{
    memset(&record, 0, sizeof record);
    XrmInitialize();
    XrmQuark pathQuark = XrmStringToQuark(path);
    for (unsigned i = 0; i < helpResourceCount; i++) {
        XrmQuark names[] = {XrmStringToQuark("RyvHelp"), pathQuark,
                            XrmStringToQuark(helpResourceNames[i].name), NULLQUARK};
        XrmQuark classes[] = {XrmStringToQuark("XmPushButton"), pathQuark,
                              XrmStringToQuark(helpResourceNames[i].className), NULLQUARK};
        XrmRepresentation type;
        XrmValue value;
        if (database && XrmQGetResource(database, names, classes, &type, &value))
            slot(record, helpResourceNames[i].offset) = value.addr;
    }
}
