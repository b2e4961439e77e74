#include "codegen/InterfaceInfo.h"

#include "codegen/ListExpansion.h"

InterfaceInfo::InterfaceInfo(const char *n, const char *folder)
    : name(n), dataFolder(folder), resourceFile(name.c_str())
{
}

InterfaceInfo::~InterfaceInfo()
{
    delete shell;
}

WidgetInfo *InterfaceInfo::addWidget(const WidgetInput &w)
{
    if (w.linkedInterface)
        links.add(new LinkInfo(w.linkedInterface));
    WidgetInfo *info = new WidgetInfo(w, this);
    if (w.parent) {
        widgets.add(info);
    } else {
        delete shell;
        shell = info;
    }
    return info;
}

void InterfaceInfo::addHeader(const char *file)
{
    if (headerSet.insert(file).second)
        headers.add(new HeaderInfo(file));
}

void InterfaceInfo::addLocalHeader(const char *file)
{
    if (localHeaderSet.count(file))
        return;
    LocalHeaderInfo *h = new LocalHeaderInfo(file);
    localHeaders.add(h);
    localHeaderSet.insert(h->getHeader());
}

void InterfaceInfo::addCallback(const char *widget, bool widgetIsLink, const char *callbackName,
                                const char *value)
{
    CallbackInfo *c = new CallbackInfo(widget, widgetIsLink, callbackName, value);
    callbacks.add(c);
    if (c->isManage() || methodSet.count(c->getMethod()))
        return;
    MethodInfo *m = new MethodInfo(c->getMethod(), getName());
    methods.add(m);
    methodSet.insert(m->getMethod());
}

void InterfaceInfo::addRelation(const char *source, bool sourceIsLink, const char *resourceName,
                                const char *destination, bool destinationIsLink)
{
    relations.add(new RelationInfo(source, sourceIsLink, resourceName, destination, destinationIsLink));
}

void InterfaceInfo::addResourceLine(const char *widgetName, const char *resourceName, const char *value)
{
    resourceFile.addLine(widgetName, resourceName, value);
}

void InterfaceInfo::fillout(Ltmpl &t) const
{
    const char *folder = getDataFolder();
    resourceFile.fillout(t);
    if (shell) {
        t.insertVariable("SHELLCREATION", shell->getCreation());
        t.insertVariable("SHELLIDENTIFIER", shell->getIdentifier());
        expandList(t, "SHELLRESOURCES", folder, shell->getResources());
    }
    t.insertVariable("NAME", getName());
    expandList(t, "LINKS", folder, links);
    expandList(t, "WIDGETS", folder, widgets);
    expandList(t, "METHODS", folder, methods);
    expandList(t, "CALLBACKS", folder, callbacks);
    expandList(t, "RELATIONS", folder, relations);
    expandList(t, "HEADERS", folder, headers);
    expandList(t, "LOCALHEADERS", folder, localHeaders);
    resourceFile.fillout(t);
}
