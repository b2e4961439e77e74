/*
 * Holds one designed widget's resources in a single owned vector, items, cut into core, specific,
 * constraint and callback groups by ends[], where each group ends at ends[its group] and begins
 * where the previous one ends. The constructor fills the groups from the class's ResourceLayout
 * and the parent's, then applies saved records and drops the combinations refusedTogether finds.
 * find searches the first three groups by halving and the callbacks one by one, and setResource,
 * getResource and the constructor all go through it. changeParentClass rebuilds the constraint
 * group and the callbacks the parent gave. The RefArray copies behind getCore and the like are
 * built on first use and refilled by fillRefs whenever the groups change.
 */
#include "model/Lproperty.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <X11/IntrinsicP.h>
#include <Xm/ComboBox.h>
#include <Xm/Command.h>
#include <Xm/FileSB.h>
#include <Xm/Separator.h>
#include <Xm/Xm.h>

#include "designfile/YRecords.h"
#include "model/LoadWarning.h"
#include "model/LresCvtFromString.h"
#include "model/Lwidget.h"

Lproperty::Lproperty(Lwidget *owner, WidgetClass cls, WidgetClass parentCls, _YResource *saved)
    : owner(owner), widgetClass(cls), parentClass(parentCls)
{
    const ResourceLayout &mine = ResourceLayout::own(cls);
    // With no parent class there are no constraints; the static empty vector `none` gives the
    // references below something to bind to.
    const ResourceLayout *theirs = parentCls ? &ResourceLayout::constraints(parentCls) : nullptr;
    static const std::vector<ResourceLayout::Entry> none;
    const auto &ownCallbacks = mine.group(ResourceLayout::CALLBACKS);
    const auto &constraintList = theirs ? theirs->group(ResourceLayout::CONSTRAINT) : none;
    const auto &theirCallbacks = theirs ? theirs->group(ResourceLayout::CALLBACKS) : none;
    // Reserves the total of all five lists up front.
    items.reserve(mine.group(ResourceLayout::CORE).size() + mine.group(ResourceLayout::SPECIFIC).size() +
                  constraintList.size() + ownCallbacks.size() + theirCallbacks.size());
    for (ResourceLayout::Group g : {ResourceLayout::CORE, ResourceLayout::SPECIFIC}) {
        for (const ResourceLayout::Entry &e : mine.group(g)) {
            Lresource *r = createLresource(e.kind, *e.resource, owner);
            items.push_back(r);
            // width and height are kept for hasSpecSize. unitType is tested on its own, not with
            // else, and convertFromPixel reads it.
            if (mine.isWidth(e))
                width = r;
            else if (mine.isHeight(e))
                height = r;
            if (mine.isUnitType(e))
                unitType = r;
        }
        // The loop goes in group order, so ends[CORE] is set before ends[SPECIFIC].
        ends[g] = unsigned(items.size());
    }
    // Inserting at items.size() appends the constraints straight after the specific group.
    make(constraintList, items.size());
    ends[CONSTRAINT] = unsigned(items.size());
    // One list of callbacks in name order; of two of one name, the class's
    // own first.
    size_t i = 0, j = 0;
    // Merges two name-sorted lists. Own {"a","c"} with the parent's {"b"} gives a, b, c. On equal
    // names strcmp is 0, not below it, so the class's own entry goes first.
    while (i < ownCallbacks.size() || j < theirCallbacks.size()) {
        bool theirsFirst = i == ownCallbacks.size() ||
                           (j < theirCallbacks.size() && std::strcmp(theirCallbacks[j].resource->resource_name,
                                                                     ownCallbacks[i].resource->resource_name) < 0);
        const ResourceLayout::Entry &e = theirsFirst ? theirCallbacks[j++] : ownCallbacks[i++];
        Lresource *r = createLresource(e.kind, *e.resource, owner);
        items.push_back(r);
        // Parent-given callbacks are recorded so changeParentClass can take them out again.
        // Secondary callbacks go to notLive, which getArgList skips.
        if (theirsFirst)
            constraintCallbacks.push_back(r);
        else if (mine.isSecondaryCallback(e))
            notLive.push_back(r);
    }
    ends[CALLBACKS] = unsigned(items.size());

    const char *widgetName = owner ? owner->getName() : "";
    // setResource cannot fail here, because find already found the name. So shownWhole is asked
    // only of a value that was actually set.
    for (_YResource *r = saved; r; r = r->next) {
        std::string why;
        Lresource *res = find(r->name, true);
        if (!res)
            fprintf(stderr, "Resource_name %s not found.\n", r->name);
        else if (!res->acceptsSaved(r->value, why))
            LoadWarning::leftOut(widgetName, r->name, why);
        else if (setResource(r->name, r->value, r->type) && !res->shownWhole(why))
            fprintf(stderr, "Warning: %s of widget \"%s\" is shown cut: %s.\n", r->name, widgetName, why.c_str());
    }
    // With no records every resource is at default, so nothing can be refused and no list has
    // entries for a count to follow.
    if (!saved)
        return;
    std::string why;
    // Going back to default makes numberOf answer false and textOf answer "", so the same check
    // passes on the next round. The loop repeats until no combination is refused, and each round
    // resets one resource.
    while (Lresource *r = refusedTogether({}, why)) {
        r->setDefault(1);
        LoadWarning::leftOut(widgetName, r->getName(), why);
    }
    // Runs after the refusals, so a count that was reset to default still takes its list's length.
    countsFollowLists();
}

namespace {

// The lists the toolkit reads as many entries of as their counts say.
const char *const countedLists[][2] = {
    {"itemCount", "items"}, {"selectedItemCount", "selectedItems"}, {"listItemCount", "listItems"},
    {"dirListItemCount", "dirListItems"}, {"fileListItemCount", "fileListItems"},
    {"historyItemCount", "historyItems"}, {"numValues", "values"},
    {"detailColumnHeadingCount", "detailColumnHeading"}, {"detailOrderCount", "detailOrder"},
    {"postFromCount", "postFromList"}, {"selectedObjectCount", "selectedObjects"},
    {"selectedPositionCount", "selectedPositions"}};

// The separator types drawn as a shadow, the default first.
const char *const shadowTypes[] = {"XmSHADOW_ETCHED_IN", "XmSHADOW_ETCHED_OUT", "XmSHADOW_ETCHED_IN_DASH",
                                   "XmSHADOW_ETCHED_OUT_DASH"};

}  // namespace

Lresource *Lproperty::refusedTogether(const Pending &pending, std::string &why)
{
    // A count that is unset, or unset in pending, is skipped. If itemCount is 5 and items holds 3
    // entries, why becomes "it counts 5 of items, which holds 3".
    for (const auto &pair : countedLists) {
        Lresource *count = find(pair[0], false);
        long n = 0;
        if (!count || !numberOf(count, pending, n))
            continue;
        long entries = entriesOf(find(pair[1], false), pending);
        if (n >= 0 && n <= entries)
            continue;
        why = "it counts " + std::to_string(n) + " of " + pair[1] + ", which holds " + std::to_string(entries);
        return count;
    }
    // A text counts the ways a click selects in a list of its own, which
    // the design cannot set: the toolkit's list holds four.
    if (Lresource *count = find("selectionArrayCount", false)) {
        long n = 0;
        // An unset count passes; a set count is refused below 0 or above 4.
        if (numberOf(count, pending, n) && (n < 0 || n > 4)) {
            why = "it counts " + std::to_string(n) + " of the text's 4 ways to select";
            return count;
        }
    }
    // A combo box whose items are all empty has no width to ask for: the
    // toolkit's layout of it never ends.
    if (Lresource *items = isA(xmComboBoxWidgetClass) ? find(XmNitems, false) : nullptr) {
        std::string text = textOf(items, pending);
        if (!text.empty() && text.find_first_not_of(',') == std::string::npos) {
            why = "a combo box's items are all empty";
            return items;
        }
    }
    // A file selection box and a command box make the children of their own
    // type only: the toolkit ends the program on another.
    const char *ownType = isA(xmFileSelectionBoxWidgetClass) ? "XmDIALOG_FILE_SELECTION"
                          : isA(xmCommandWidgetClass)        ? "XmDIALOG_COMMAND"
                                                             : nullptr;
    // For any other class ownType is null, so dialogType and chosen stay empty and this check
    // passes.
    Lresource *dialogType = ownType ? find(XmNdialogType, false) : nullptr;
    std::string chosen = dialogType ? textOf(dialogType, pending) : "";
    // A default dialog type reads as "" and is never refused.
    if (!chosen.empty() && chosen != ownType) {
        why = std::string("a ") + widgetClass->core_class.class_name + " is made only as " + ownType;
        return dialogType;
    }
    // A separator's size is its line's: a shadow of no thickness leaves it
    // none, and the toolkit ends the program on a window of no size.
    Lresource *shadow = widgetClass == xmSeparatorWidgetClass ? find(XmNshadowThickness, false) : nullptr;
    long thickness = 0;
    // An unset shadow, or one of nonzero thickness, ends the checks with nothing refused.
    if (!shadow || !numberOf(shadow, pending, thickness) || thickness != 0)
        return nullptr;
    Lresource *type = find(XmNseparatorType, false);
    std::string drawn = type ? textOf(type, pending) : "";
    // An unset separator type counts as the default, shadowTypes[0].
    if (drawn.empty())
        drawn = shadowTypes[0];
    // Separator types outside shadowTypes are drawn without a shadow and are let through.
    if (std::find(std::begin(shadowTypes), std::end(shadowTypes), drawn) == std::end(shadowTypes))
        return nullptr;
    why = "a separator of type " + drawn + " has no size without a shadow";
    return shadow;
}

void Lproperty::countsFollowLists()
{
    for (const auto &pair : countedLists) {
        Lresource *count = find(pair[0], false), *list = find(pair[1], false);
        // A count the user set to a nonzero number is kept. Only a default or zero count follows
        // its list.
        if (!count || !list || (!count->isDefault() && count->getValue() != 0))
            continue;
        // A list with no entries leaves the count alone.
        if (long entries = entriesOf(list, {}))
            count->setValue(entries);
    }
}

bool Lproperty::isA(WidgetClass cls) const
{
    // Walks the superclass chain up to its null end.
    for (WidgetClass c = widgetClass; c; c = c->core_class.superclass)
        if (c == cls)
            return true;
    return false;
}

std::string Lproperty::textOf(Lresource *r, const Pending &pending)
{
    auto p = pending.find(r);
    // A pending entry wins over the current value, and an empty optional means back to default,
    // which reads as "".
    if (p != pending.end())
        return p->second.value_or("");
    return r->isDefault() ? "" : r->valueText();
}

bool Lproperty::numberOf(Lresource *r, const Pending &pending, long &n)
{
    auto p = pending.find(r);
    if (p != pending.end()) {
        // A pending default leaves n untouched and answers false. Text that is not a number reads
        // as 0 by strtol.
        if (p->second)
            n = std::strtol(p->second->c_str(), nullptr, 10);
        return p->second.has_value();
    }
    // n is filled even at default; the return value says whether to use it.
    n = r->getValue();
    return !r->isDefault();
}

long Lproperty::entriesOf(Lresource *list, const Pending &pending)
{
    // find may give null, and dynamic_cast of null is null, so a missing list counts 0 entries, as
    // does a list that is not an LresCvtFromString.
    auto *table = dynamic_cast<LresCvtFromString *>(list);
    if (!table)
        return 0;
    auto p = pending.find(list);
    if (p != pending.end())
        return p->second ? table->tableEntries(p->second->c_str()) : 0;
    // A set value is counted only when its type is a compound-string table.
    bool set = !list->isDefault() && std::strcmp(list->getType(), XmRXmStringTable) == 0;
    return set ? LresCvtFromString::entriesOf(list->getValue()) : 0;
}

Lproperty::~Lproperty()
{
    // The reference arrays go first, while the resources they point at still exist.
    lists.reset();
    for (Lresource *r : items)
        delete r;
}

void Lproperty::make(const std::vector<ResourceLayout::Entry> &entries, size_t at)
{
    // Opens entries.size() null slots at `at`, then fills them in order, advancing `at`.
    items.insert(items.begin() + at, entries.size(), nullptr);
    for (const ResourceLayout::Entry &e : entries)
        items[at++] = createLresource(e.kind, *e.resource, owner);
}

Lproperty::Range Lproperty::group(Group g) const
{
    Lresource *const *base = items.data();
    // With ends {10, 25, 30, 34}, SPECIFIC is items[10..25) and CORE is items[0..10).
    return {base + (g == CORE ? 0 : ends[g - 1]), base + ends[g]};
}

Lproperty::Lists &Lproperty::refs()
{
    // Built only on the first request; changeParentClass keeps it in step afterwards.
    if (!lists) {
        lists.reset(new Lists);
        fillRefs();
    }
    return *lists;
}

void Lproperty::fillRefs()
{
    RefArray<Lresource> *to[] = {&lists->core, &lists->specific, &lists->constraint, &lists->callbacks};
    for (Group g : {CORE, SPECIFIC, CONSTRAINT, CALLBACKS}) {
        // to[] is indexed by Group, so its order must match the enum.
        to[g]->empty();
        for (Lresource *r : group(g))
            to[g]->add(r);
    }
}

Lresource *Lproperty::find(const char *name, bool withCallbacks)
{
    // Core, specific and constraint are sorted by name: the first of a name
    // is found by halving.
    for (Group g : {CORE, SPECIFIC, CONSTRAINT}) {
        Range r = group(g);
        // lower_bound needs each of these groups sorted by name. When a name appears in more than
        // one group, core wins, then specific, then constraint.
        const Lresource *const *at = std::lower_bound(
            r.begin(), r.end(), name, [](const Lresource *x, const char *n) { return std::strcmp(x->getName(), n) < 0; });
        if (at != r.end() && std::strcmp((*at)->getName(), name) == 0)
            return const_cast<Lresource *>(*at);
    }
    if (withCallbacks)
        for (Lresource *r : group(CALLBACKS))
            if (std::strcmp(r->getName(), name) == 0)
                return r;
    return nullptr;
}

char Lproperty::setResource(const char *name, const char *text, const char *attribute)
{
    // Callbacks are searched too, unlike the numeric overload.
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
    return unsigned(items.size());
}

void Lproperty::getArgList(Arg *args, unsigned &n)
{
    // On entry n is the capacity of args; it is reset so it can count what is written.
    unsigned capacity = n;
    n = 0;
    for (Lresource *r : all()) {
        if (r->isDefault() || r->isRelation() ||
            std::find(notLive.begin(), notLive.end(), r) != notLive.end())
            continue;
        // When args is full the rest is dropped silently.
        if (n == capacity)
            return;
        r->setValues(args, n);
    }
}

void Lproperty::fillWithDefaults(Widget w)
{
    // Only default resources are asked for. Each request's value address is the resource's own
    // storage, which XtGetValues writes into.
    std::vector<Lresource *> asked;
    std::vector<Arg> request;
    for (Lresource *r : withoutCallbacks()) {
        if (!r->isDefault())
            continue;
        Arg a;
        XtSetArg(a, const_cast<char *>(r->getName()), r->getAddrOfValue());
        request.push_back(a);
        asked.push_back(r);
    }
    // From here on convertFromPixel trusts unitType's value.
    defaultsFetched = 1;
    XtGetValues(w, request.data(), request.size());
    // Each resource tells its views; a reaction may delete another one.
    RefArray<Lresource> alive;
    alive.setRemoveOnDelete(0);
    for (Lresource *r : asked)
        alive.add(r);
    // The walk goes by index and skips empty slots, so a resource deleted by another's reaction is
    // not applied.
    for (unsigned i = 0; i < alive.getSize(); i++)
        if (Lresource *r = alive[i])
            r->applyToValue();
}

char Lproperty::changeParentClass(WidgetClass cls)
{
    if (cls == parentClass)
        return 0;
    parentClass = cls;
    // The old constraints go, then the callbacks they gave.
    std::vector<Lresource *> gone(items.begin() + ends[SPECIFIC], items.begin() + ends[CONSTRAINT]);
    items.erase(items.begin() + ends[SPECIFIC], items.begin() + ends[CONSTRAINT]);
    ends[CONSTRAINT] = ends[SPECIFIC];
    for (Lresource *r : constraintCallbacks) {
        // Parent-given callbacks sit among the callbacks and are found by searching for each.
        items.erase(std::find(items.begin() + ends[CONSTRAINT], items.end(), r));
        gone.push_back(r);
    }
    ends[CALLBACKS] = unsigned(items.size());
    constraintCallbacks.clear();
    if (cls) {
        const ResourceLayout &theirs = ResourceLayout::constraints(cls);
        make(theirs.group(ResourceLayout::CONSTRAINT), ends[SPECIFIC]);
        ends[CONSTRAINT] = ends[SPECIFIC] + unsigned(theirs.group(ResourceLayout::CONSTRAINT).size());
        size_t own = items.size();
        // The new parent's callbacks are appended after all callbacks, not merged by name as the
        // constructor does. find walks the callbacks one by one, so it still finds them.
        make(theirs.group(ResourceLayout::CALLBACKS), own);
        constraintCallbacks.assign(items.begin() + own, items.end());
        ends[CALLBACKS] = unsigned(items.size());
    }
    // The reference arrays are refilled before the old resources are deleted, so they never hold
    // deleted ones.
    if (lists)
        fillRefs();
    for (Lresource *r : gone)
        delete r;
    return 1;
}

_YResource *Lproperty::createYResource()
{
    _YResource *first = nullptr;
    // last points at the slot the next record goes into, which keeps the chain in list order.
    _YResource **last = &first;
    for (Lresource *r : all()) {
        if (r->isDefault())
            continue;
        *last = r->createYResource();
        last = &(*last)->next;
    }
    return first;
}

char Lproperty::convertFromPixel(int x, int y, int &outX, int &outY)
{
    unsigned char unit = XmPIXELS;
    if (defaultsFetched && unitType)
        unit = (unsigned char)unitType->getValue();
    Widget shell = Lresource::getTestShell();
    // Without a test shell, or when the unit is pixels, the position passes through unchanged.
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
    // Does anything only if at least one widget reference is set.
    for (Lresource *r : withoutCallbacks())
        names = names || (r->isRelation() && !r->isDefault());
    if (w && names) {
        Range constraints = group(CONSTRAINT);
        std::vector<Arg> args(constraints.size());
        unsigned n = 0;
        // Re-sends the set constraints that are not widget references, which the live widget may
        // have dropped.
        for (Lresource *r : constraints)
            if (!r->isDefault() && !r->isRelation())
                r->setValues(args.data(), n);
        XtSetValues(w, args.data(), n);
    }
    // A copy: applying may take the live widgets, not the resources, along.
    std::vector<Lresource *> relations;
    for (Lresource *r : withoutCallbacks())
        if (r->isRelation())
            relations.push_back(r);
    // The static_cast relies on isRelation being true only for LresRelation resources.
    for (Lresource *r : relations)
        static_cast<LresRelation *>(r)->apply(w, named);
}
