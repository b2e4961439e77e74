#include "codegen/WidgetInfo.h"

#include "codegen/InterfaceInfo.h"
#include "codegen/ListExpansion.h"
#include "codegen/RecordKey.h"

namespace {

// The code that creates the widget from the locals parent, args and n. A
// Motif creation function takes its name as a plain char *, hence the cast.
// A long call goes on in a line indented once more than the statement:
// a shell's stands in a function, a widget's in a block of one.
std::string creationOf(const WidgetInput &w)
{
    std::string name(w.name);
    if (w.linkedInterface)
        return std::string("create") + w.linkedInterface + "(parent, args, n)";
    if (w.classVariable)
        return std::string(w.parent ? "XtCreateWidget(\"" : "XtCreatePopupShell(\"") + name + "\", " +
               w.classVariable + (w.parent ? ",\n            " : ",\n        ") + "parent, args, n)";
    if (w.createFunction)
        return std::string(w.createFunction) + "(parent, (char *) \"" + name + "\", args, n)";
    return "";
}

}  // namespace

WidgetInfo::WidgetInfo(const WidgetInput &w, InterfaceInfo *o)
    : name(w.name),
      // A link lives as the frame of its interface, named after it: its
      // lines in the resource file name it so, or they would never match.
      lineName(w.linkedInterface ? w.linkedInterface : w.name),
      type(w.linkedInterface ? std::string(w.linkedInterface) + "*" : "Widget"),
      identifier(w.name),
      parent(w.parent ? w.parent : "getTopLevel()"),
      creation(creationOf(w)),
      manage(w.parent && w.managed),
      isLink(w.linkedInterface != nullptr),
      owner(o),
      helpId(std::to_string(w.helpId < 0 ? -1 : w.helpId))
{
}

void WidgetInfo::addResource(const ResourceInput &r)
{
    if (r.attribute == ResourceAttribute::Public) {
        owner->addResourceLine(lineName, r.name, r.text);
        return;
    }
    if (r.attribute == ResourceAttribute::Include) {
        // The interface's own function hands out the data: the array, in a
        // block of its own, meets no other name of the code.
        std::string data = "createPixmapFromData(tqPixmapData(" + owner->addLocalHeader(r.text).getIndex() + "))";
        ResourceInput compiledIn = r;
        compiledIn.code = data.c_str();
        resources.add(new ResourceInfo(compiledIn));
        return;
    }
    resources.add(new ResourceInfo(r));
}

void WidgetInfo::addQuickHelp(const char *text)
{
    if (text && *text)
        owner->addResourceLine(lineName, "quickHelpLabel", text);
}

void WidgetInfo::fillout(Ltmpl &t) const
{
    static const RecordKey<WidgetInfo> keys[] = {
        {"ISLINK", nullptr, [](const WidgetInfo &w) { return w.isLink; }},
        {"MANAGE", nullptr, [](const WidgetInfo &w) { return w.manage; }},
        {"CONVERTS", nullptr, [](const WidgetInfo &w) { return w.converts(); }},
        {"NAME", [](const WidgetInfo &w) { return w.name; }, nullptr},
        {"PARENT", [](const WidgetInfo &w) { return w.parent.c_str(); }, nullptr},
        {"IDENTIFIER", [](const WidgetInfo &w) { return w.identifier.c_str(); }, nullptr},
        {"TYPE", [](const WidgetInfo &w) { return w.type.c_str(); }, nullptr},
        {"CREATION", [](const WidgetInfo &w) { return w.creation.c_str(); }, nullptr},
        {"INTERFACE", [](const WidgetInfo &w) { return w.owner->getName(); }, nullptr},
        {"HELPID", [](const WidgetInfo &w) { return w.helpId.c_str(); }, nullptr},
    };
    fillKeys(t, *this, keys);
    t.insertVariable("ARGCOUNT", argCount().c_str());
    expandList(t, "RESOURCES", owner->getSubTemplates(), resources);
}

bool WidgetInfo::converts() const
{
    for (const ResourceInfo *r : resources)
        if (r->converts())
            return true;
    return false;
}

std::string WidgetInfo::argCount() const
{
    // An array has at least one element.
    unsigned count = resources.getSize();
    return std::to_string(count ? count : 1);
}
