#ifndef QUORVEL_INTERFACEINFO_H
#define QUORVEL_INTERFACEINFO_H

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "codegen/CallbackInfo.h"
#include "codegen/HeaderInfo.h"
#include "codegen/LinkInfo.h"
#include "codegen/Ltmpl.h"
#include "codegen/MethodInfo.h"
#include "codegen/RecordList.h"
#include "codegen/RelationInfo.h"
#include "codegen/ResourceFileInfo.h"
#include "codegen/SubTemplates.h"
#include "codegen/WidgetInfo.h"

// Everything the templates need to generate one interface: a record per
// widget, toolkit header, included pixmap, callback, widget relation, user
// method and link, and the resource-file text. The model fills it walking
// the widget tree in pre-order; fillout then fills an interface template,
// expanding each list key with the sub-templates found in the data folder.
// The texts handed in are borrowed unless a record says it copies them.
class InterfaceInfo {
public:
    InterfaceInfo(const char *name, const char *dataFolder);
    InterfaceInfo(const InterfaceInfo &) = delete;
    InterfaceInfo &operator=(const InterfaceInfo &) = delete;
    ~InterfaceInfo();

    // A link widget first adds a LinkInfo of its interface (duplicates
    // kept); then the widget becomes the shell record (no parent) or is
    // appended to the widgets. Returns its record, for its resources.
    WidgetInfo *addWidget(const WidgetInput &w);
    // Each header and local header once, in the order first added.
    void addHeader(const char *file);
    // The record of the pixmap file, added when new.
    const LocalHeaderInfo &addLocalHeader(const char *file);
    // value is a method name, or "$" and the name of a widget to manage;
    // each method is listed once.
    void addCallback(const char *widget, bool widgetIsLink, const char *callbackName,
                     const char *value);
    void addRelation(const char *source, bool sourceIsLink, const char *resourceName,
                     const char *destination, bool destinationIsLink);
    void addResourceLine(const char *widgetName, const char *resourceName, const char *value);

    // Fills RESOURCEFILE, the SHELL keys (when there is a shell), NAME, the
    // conditionals HAS_WIDGETS, HAS_CALLBACKS, HAS_RELATIONS and
    // HAS_PIXMAPS, then
    // the lists LINKS, WIDGETS, METHODS, CALLBACKS, RELATIONS, HEADERS,
    // LOCALHEADERS, then RESOURCEFILE again for the sub-templates' keys.
    void fillout(Ltmpl &t) const;

    const char *getName() const { return name.c_str(); }
    // The sub-templates of the data folder, read once for this interface.
    SubTemplates &getSubTemplates() const { return subTemplates; }
    bool hasResourceFile() const { return resourceFile.hasLines(); }
    const WidgetInfo *getShell() const { return shell; }
    const RecordList<WidgetInfo> &getWidgets() const { return widgets; }
    const RecordList<CallbackInfo> &getCallbacks() const { return callbacks; }
    const RecordList<RelationInfo> &getRelations() const { return relations; }
    const RecordList<MethodInfo> &getMethods() const { return methods; }
    const RecordList<LocalHeaderInfo> &getLocalHeaders() const { return localHeaders; }
    const ResourceFileInfo &getResourceFile() const { return resourceFile; }

private:
    std::string name;
    mutable SubTemplates subTemplates;
    WidgetInfo *shell = nullptr;
    RecordList<WidgetInfo> widgets;
    RecordList<HeaderInfo> headers;
    RecordList<LocalHeaderInfo> localHeaders;
    RecordList<CallbackInfo> callbacks;
    RecordList<RelationInfo> relations;
    RecordList<MethodInfo> methods;
    RecordList<LinkInfo> links;
    ResourceFileInfo resourceFile;
    // The texts listed so far, for the lists that keep each text once.
    std::unordered_set<std::string_view> headerSet, methodSet;
    std::unordered_map<std::string_view, LocalHeaderInfo *> localHeaderSet;
    // The names of the link widgets.
    std::unordered_set<std::string_view> linkNames;
};

#endif
