/*
 * Collects the records of one interface while the model adds widgets, callbacks, relations,
 * headers and resource lines, then writes them all into an interface template. The lookup sets
 * hold string_views, so each view must point at text that outlives the set: the method and
 * local-header views point into the records' own strings, and the header and link-name views into
 * the texts handed in. fillout fills the resource file first, then the shell, the conditionals and
 * each list in turn.
 */
#include "codegen/InterfaceInfo.h"

#include "codegen/ListExpansion.h"

InterfaceInfo::InterfaceInfo(const char *n, const char *folder)
    : name(n), subTemplates(folder), resourceFile(name.c_str())
{
    // The frame that holds the interface when it is made inside another
    // widget: included once, with the widgets' own headers.
    addHeader("Xm/Frame.h");
}

// The shell record is kept outside widgets, so it is freed here on its own.
InterfaceInfo::~InterfaceInfo()
{
    delete shell;
}

WidgetInfo *InterfaceInfo::addWidget(const WidgetInput &w)
{
    // The link widget's name is remembered so that every later callback record can be told which
    // widgets are links.
    if (w.linkedInterface) {
        links.add(new LinkInfo(w.linkedInterface));
        linkNames.insert(w.name);
    }
    WidgetInfo *info = new WidgetInfo(w, this);
    if (w.parent) {
        widgets.add(info);
    } else {
        // A second widget without a parent replaces the earlier shell, which is freed here.
        delete shell;
        shell = info;
    }
    return info;
}

void InterfaceInfo::addHeader(const char *file)
{
    // The second member of insert's result is true only for a new name, so a repeated header adds
    // no record.
    if (headerSet.insert(file).second)
        headers.add(new HeaderInfo(file));
}

const LocalHeaderInfo &InterfaceInfo::addLocalHeader(const char *file)
{
    if (auto known = localHeaderSet.find(file); known != localHeaderSet.end())
        return *known->second;
    // The index is the header's position among the local headers: the third new pixmap file gets
    // 2.
    LocalHeaderInfo *h = new LocalHeaderInfo(file, localHeaders.getSize());
    localHeaders.add(h);
    localHeaderSet.emplace(h->getHeader(), h);
    return *h;
}

void InterfaceInfo::addCallback(const char *widget, bool widgetIsLink, const char *callbackName,
                                const char *value)
{
    CallbackInfo *c = new CallbackInfo(widget, widgetIsLink, callbackName, value, linkNames);
    callbacks.add(c);
    // Manage callbacks make no method, and a method already named by an earlier callback is not
    // listed twice.
    if (c->isManage() || methodSet.count(c->getMethod()))
        return;
    MethodInfo *m = new MethodInfo(c->getMethod(), getName());
    methods.add(m);
    // The view points into the MethodInfo's own string, which stays in place because the record
    // lives on the heap.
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
    SubTemplates &subs = subTemplates;
    resourceFile.fillout(t);
    if (shell) {
        t.insertVariable("SHELLCREATION", shell->getCreation());
        t.insertVariable("SHELLIDENTIFIER", shell->getIdentifier());
        t.insertVariable("SHELLARGCOUNT", shell->argCount().c_str());
        t.doConditional("SHELLCONVERTS", shell->converts());
        expandList(t, "SHELLRESOURCES", subs, shell->getResources());
    }
    t.insertVariable("NAME", getName());
    t.doConditional("HAS_WIDGETS", widgets.getSize() > 0);
    t.doConditional("HAS_CALLBACKS", callbacks.getSize() > 0);
    t.doConditional("HAS_RELATIONS", relations.getSize() > 0);
    t.doConditional("HAS_PIXMAPS", localHeaders.getSize() > 0);
    expandList(t, "LINKS", subs, links);
    expandList(t, "WIDGETS", subs, widgets);
    expandList(t, "METHODS", subs, methods);
    expandList(t, "CALLBACKS", subs, callbacks);
    expandList(t, "RELATIONS", subs, relations);
    expandList(t, "HEADERS", subs, headers);
    expandList(t, "LOCALHEADERS", subs, localHeaders);
    // A second pass fills the resource keys that the expanded sub-templates brought into the text.
    resourceFile.fillout(t);
}
