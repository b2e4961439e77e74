#ifndef QUORVEL_WIDGETINFO_H
#define QUORVEL_WIDGETINFO_H

#include <string>

#include "codegen/Ltmpl.h"
#include "codegen/RecordList.h"
#include "codegen/ResourceInfo.h"

class InterfaceInfo;

// What the model tells about one widget. The texts are borrowed and must
// outlive the records.
struct WidgetInput {
    const char *name;
    const char *parent;           // the parent's name; null for the top widget
    const char *classVariable;    // the widget-class variable of its class, or null
    const char *createFunction;   // the creation function of its class, or null
    const char *linkedInterface;  // for a link widget the linked interface's name, else null
    bool managed;
    int helpId;  // the number of its help node, -1 for none
};

// One widget of an interface, as its creation code needs it. Keys ISLINK,
// MANAGE, CONVERTS (conditionals), NAME, PARENT, IDENTIFIER, TYPE, CREATION,
// INTERFACE, HELPID, ARGCOUNT (the size of the argument array its creation
// needs), and the list key RESOURCES over its code resources.
class WidgetInfo {
public:
    WidgetInfo(const WidgetInput &w, InterfaceInfo *owner);

    // A public value goes to the interface's resource file only; an included
    // pixmap adds its file to the interface's local headers and is set in
    // code like any other value.
    void addResource(const ResourceInput &r);
    // A quick-help text, kept in the resource file; nothing when empty.
    // Called after the widget's resources, so that it ends its lines.
    void addQuickHelp(const char *text);

    void fillout(Ltmpl &t) const;
    const char *getIdentifier() const { return identifier.c_str(); }
    const char *getCreation() const { return creation.c_str(); }
    const char *getType() const { return type.c_str(); }
    const char *getParent() const { return parent.c_str(); }
    const RecordList<ResourceInfo> &getResources() const { return resources; }
    std::string argCount() const;
    // Whether a value of its creation is converted from text at run time.
    bool converts() const;

private:
    const char *name;
    const char *lineName;  // its name in the resource file
    std::string type;
    std::string identifier;
    std::string parent;
    std::string creation;
    bool manage;
    bool isLink;
    InterfaceInfo *owner;
    std::string helpId;
    RecordList<ResourceInfo> resources;
};

#endif
