#include "model/Lproperty.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <Xm/Xm.h>

#include "designfile/YRecords.h"

Lproperty::Lproperty(Lwidget *owner, WidgetClass cls, WidgetClass parentCls, _YResource *saved)
    : owner(owner), parentClass(parentCls)
{
    Sorted sorted;
    takeList(XtGetResourceList, cls, sorted, false);
    XmSecondaryResourceData *blocks = nullptr;
    Cardinal count = XmGetSecondaryResourceData(cls, &blocks);
    for (Cardinal i = 0; i < count; i++) {
        take(blocks[i]->resources, blocks[i]->num_resources, sorted, false);
        XtFree((char *)blocks[i]->resources);
        XtFree((char *)blocks[i]);
    }
    if (count)
        XtFree((char *)blocks);

    if (parentCls)
        takeList(XtGetConstraintResourceList, parentCls, sorted, true);
    append(sorted.core, core);
    append(sorted.specific, specific);
    append(sorted.constraint, constraint);
    append(sorted.callbacks, callbacks);

    for (_YResource *r = saved; r; r = r->next)
        if (!setResource(r->name, r->value, r->type))
            fprintf(stderr, "Resource_name %s not found.\n", r->name);
}

Lproperty::~Lproperty()
{
    // A resource that dies leaves every list that holds it.
    for (RefArray<Lresource> *list : {&core, &specific, &constraint, &callbacks})
        while (list->getSize())
            (*list)[0].Delete();
}

void Lproperty::take(XtResourceList list, Cardinal n, Sorted &sorted, bool constraints)
{
    for (Cardinal i = 0; i < n; i++) {
        Lresource *r = createLresource(list[i], owner);
        if (!r)
            continue;
        bool callback = strcmp(r->getClassName(), "LresCallback") == 0;
        if (constraints) {
            allConstraints.add(r);
            (callback ? sorted.callbacks : sorted.constraint).add(r);
            continue;
        }
        if (Lresource::isCore(r))
            sorted.core.add(r);
        else
            (callback ? sorted.callbacks : sorted.specific).add(r);
        if (strcmp(r->getName(), "width") == 0)
            width = r;
        else if (strcmp(r->getName(), "height") == 0)
            height = r;
        if (strcmp(r->getType(), "UnitType") == 0)
            unitType = r;
    }
}

void Lproperty::takeList(ListGetter get, WidgetClass cls, Sorted &sorted, bool constraints)
{
    XtResourceList list = nullptr;
    Cardinal n = 0;
    // Before its initialization a class lists only the resources it adds.
    XtInitializeWidgetClass(cls);
    get(cls, &list, &n);
    take(list, n, sorted, constraints);
    XtFree((char *)list);
}

void Lproperty::append(TSortArray<Lresource> &from, RefArray<Lresource> &to)
{
    from.sort();
    for (unsigned i = 0; i < from.getSize(); i++)
        to.add(from[i]);
}

Lresource *Lproperty::find(const char *name, bool withCallbacks)
{
    for (RefArray<Lresource> *list : {&core, &specific, &constraint, &callbacks}) {
        if (list == &callbacks && !withCallbacks)
            break;
        for (unsigned i = 0; i < list->getSize(); i++)
            if (strcmp((*list)[i]->getName(), name) == 0)
                return (*list)[i];
    }
    return nullptr;
}

char Lproperty::setResource(const char *name, const char *text, const char *attribute)
{
    Lresource *r = find(name, true);
    if (!r)
        return 0;
    // The attribute first: it says how a picture's text is read.
    if (attribute)
        r->setAttribute(attribute);
    r->setString(text);
    return 1;
}

char Lproperty::setResource(const char *name, long value)
{
    Lresource *r = find(name, false);
    if (!r)
        return 0;
    r->setValue(value);
    return 1;
}

long Lproperty::getResource(const char *name)
{
    Lresource *r = find(name, true);
    return r ? r->getValue() : 0;
}

unsigned Lproperty::getSize()
{
    return core.getSize() + specific.getSize() + constraint.getSize() + callbacks.getSize();
}

void Lproperty::getArgList(Arg *args, unsigned &n)
{
    unsigned capacity = n;
    n = 0;
    for (RefArray<Lresource> *list : {&core, &specific, &constraint, &callbacks}) {
        for (unsigned i = 0; i < list->getSize(); i++) {
            Lresource *r = (*list)[i];
            if (r->isDefault() || r->isRelation())
                continue;
            if (n == capacity)
                return;
            r->setValues(args, n);
        }
    }
}

void Lproperty::fillWithDefaults(Widget w)
{
    std::vector<Lresource *> asked;
    std::vector<Arg> request;
    for (RefArray<Lresource> *list : {&core, &specific, &constraint}) {
        for (unsigned i = 0; i < list->getSize(); i++) {
            Lresource *r = (*list)[i];
            if (!r->isDefault())
                continue;
            Arg a;
            XtSetArg(a, const_cast<char *>(r->getName()), r->getAddrOfValue());
            request.push_back(a);
            asked.push_back(r);
        }
    }
    defaultsFetched = 1;
    XtGetValues(w, request.data(), request.size());
    // Each resource tells its views; a reaction may delete another one.
    RefArray<Lresource> alive;
    alive.setRemoveOnDelete(0);
    for (Lresource *r : asked)
        alive.add(r);
    for (unsigned i = 0; i < alive.getSize(); i++)
        if (Lresource *r = alive[i])
            r->applyToValue();
}

char Lproperty::changeParentClass(WidgetClass cls)
{
    if (cls == parentClass)
        return 0;
    parentClass = cls;
    while (allConstraints.getSize())
        allConstraints[0].Delete();
    if (!cls)
        return 1;
    Sorted sorted;
    takeList(XtGetConstraintResourceList, cls, sorted, true);
    append(sorted.constraint, constraint);
    append(sorted.callbacks, callbacks);
    return 1;
}

_YResource *Lproperty::createYResource()
{
    _YResource *first = nullptr;
    _YResource **last = &first;
    for (RefArray<Lresource> *list : {&core, &specific, &constraint, &callbacks}) {
        for (unsigned i = 0; i < list->getSize(); i++) {
            Lresource *r = (*list)[i];
            if (r->isDefault())
                continue;
            *last = r->createYResource();
            last = &(*last)->next;
        }
    }
    return first;
}

char Lproperty::convertFromPixel(int x, int y, int &outX, int &outY)
{
    unsigned char unit = XmPIXELS;
    if (defaultsFetched && unitType)
        unit = (unsigned char)unitType->getValue();
    Widget shell = Lresource::getTestShell();
    if (!shell || unit == XmPIXELS) {
        outX = x;
        outY = y;
        return 1;
    }
    outX = XmCvtFromHorizontalPixels(XtScreen(shell), x, unit);
    outY = XmCvtFromVerticalPixels(XtScreen(shell), y, unit);
    return 1;
}

char Lproperty::hasSpecSize()
{
    return (width && !width->isDefault()) || (height && !height->isDefault());
}

void Lproperty::setRelation(Widget w, const LresRelation::NamedWidgets &named)
{
    // A manager forgets the constraints that named a widget it lost (a
    // form's attachment falls back): they are given again with the
    // references.
    bool names = false;
    for (RefArray<Lresource> *list : {&core, &specific, &constraint})
        for (unsigned i = 0; i < list->getSize(); i++)
            if (Lresource *r = (*list)[i])
                names = names || (r->isRelation() && !r->isDefault());
    if (w && names) {
        std::vector<Arg> args(constraint.getSize());
        unsigned n = 0;
        for (unsigned i = 0; i < constraint.getSize(); i++)
            if (Lresource *r = constraint[i])
                if (!r->isDefault() && !r->isRelation())
                    r->setValues(args.data(), n);
        XtSetValues(w, args.data(), n);
    }
    for (RefArray<Lresource> *list : {&core, &specific, &constraint})
        for (unsigned i = 0; i < list->getSize(); i++)
            if (Lresource *r = (*list)[i])
                if (r->isRelation())
                    static_cast<LresRelation *>(r)->apply(w, named);
}
