/*
 * Builds and caches, per widget class, the resources the editor lists: either the class's own
 * resources plus Motif's secondary ones, or its constraint resources. Each resource of a known
 * kind goes into one group (core, class-specific, callback or constraint), and each group is
 * sorted by name once built. Width, height and the unit-type resource are remembered on the way.
 * The two caches live in own() and constraints(), and find() fills them on first request; entries
 * point into the resource vectors the layout keeps.
 */
#include "model/ResourceLayout.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include <Xm/Xm.h>

#include "model/LresEnum.h"

namespace {

typedef std::unordered_map<WidgetClass, std::unique_ptr<ResourceLayout>> Layouts;

// XtGetResourceList or XtGetConstraintResourceList.
typedef void (*ListGetter)(WidgetClass, XtResourceList *, Cardinal *);

std::vector<XtResource> listOf(ListGetter get, WidgetClass cls)
{
    XtResourceList list = nullptr;
    Cardinal n = 0;
    // Before its initialization a class lists only the resources it adds.
    XtInitializeWidgetClass(cls);
    get(cls, &list, &n);
    // The list is copied before XtFree releases the array Xt allocated for the caller.
    std::vector<XtResource> copy(list, list + n);
    XtFree((char *)list);
    return copy;
}

// qsort comparator: orders entries by resource name with strcmp, so by byte value, uppercase
// before lowercase.
int byName(const void *a, const void *b)
{
    return std::strcmp(static_cast<const ResourceLayout::Entry *>(a)->resource->resource_name,
                       static_cast<const ResourceLayout::Entry *>(b)->resource->resource_name);
}

// The layout of cls in layouts, made by build and sorted when missing. Kinds depend on
// the enumeration table: layouts made from an earlier table are dropped.
template <class Build>
const ResourceLayout &find(Layouts &layouts, unsigned &generation, WidgetClass cls, Build build)
{
    // Every layout is dropped when LresEnum's generation changes, because an entry's kind depends
    // on the enumeration table.
    if (generation != LresEnum::generation()) {
        layouts.clear();
        generation = LresEnum::generation();
    }
    auto found = layouts.find(cls);
    if (found != layouts.end())
        return *found->second;
    std::unique_ptr<ResourceLayout> made = build();
    made->sort();
    // The cache owns the layout; the returned reference lasts until a generation change clears the
    // map.
    return *(layouts[cls] = std::move(made));
}

}  // namespace

const ResourceLayout &ResourceLayout::own(WidgetClass cls)
{
    static Layouts layouts;
    static unsigned generation = 0;
    return find(layouts, generation, cls, [cls] {
        std::unique_ptr<ResourceLayout> l(new ResourceLayout);
        l->take(listOf(XtGetResourceList, cls), false);
        // Motif's secondary resources (a label's in a menu) are the class's too.
        XmSecondaryResourceData *blocks = nullptr;
        Cardinal count = XmGetSecondaryResourceData(cls, &blocks);
        for (Cardinal i = 0; i < count; i++) {
            // Each block's resources are copied into a vector first, then the block and its list
            // are freed; the array of block pointers is freed once, and only when it holds any.
            l->take({blocks[i]->resources, blocks[i]->resources + blocks[i]->num_resources}, false, true);
            XtFree((char *)blocks[i]->resources);
            XtFree((char *)blocks[i]);
        }
        if (count)
            XtFree((char *)blocks);
        return l;
    });
}

const ResourceLayout &ResourceLayout::constraints(WidgetClass cls)
{
    static Layouts layouts;
    static unsigned generation = 0;
    return find(layouts, generation, cls, [cls] {
        std::unique_ptr<ResourceLayout> l(new ResourceLayout);
        l->take(listOf(XtGetConstraintResourceList, cls), true);
        return l;
    });
}

bool ResourceLayout::isSecondaryCallback(const Entry &e) const
{
    return std::find(secondaryCallbacks.begin(), secondaryCallbacks.end(), e.resource) != secondaryCallbacks.end();
}

void ResourceLayout::take(std::vector<XtResource> list, bool constraints, bool secondary)
{
    // Kept whole: its buffer never moves, and the entries point into it.
    kept.push_back(std::move(list));
    for (const XtResource &r : kept.back()) {
        Entry e = {&r, Lresource::kindOf(r)};
        // A resource of no known kind gets no entry, though it stays in kept.
        if (e.kind == LresKind::NONE)
            continue;
        bool callback = e.kind == LresKind::CALLBACK;
        if (callback && secondary)
            secondaryCallbacks.push_back(&r);
        if (constraints) {
            groups[callback ? CALLBACKS : CONSTRAINT].push_back(e);
            continue;
        }
        bool core = Lresource::isCoreName(r.resource_name);
        // Outside constraints, a core name goes to CORE even when the resource is a callback.
        groups[core ? CORE : callback ? CALLBACKS : SPECIFIC].push_back(e);
        // width, height and unitType are set only from non-constraint resources; a later resource
        // of the same name or type replaces an earlier one.
        if (std::strcmp(r.resource_name, "width") == 0)
            width = &r;
        else if (std::strcmp(r.resource_name, "height") == 0)
            height = &r;
        if (std::strcmp(r.resource_type, "UnitType") == 0)
            unitType = &r;
    }
}

void ResourceLayout::sort()
{
    // Each group is sorted on its own; qsort is not stable, so two entries of one name may come in
    // either order.
    for (std::vector<Entry> &g : groups)
        if (!g.empty())
            qsort(g.data(), g.size(), sizeof(Entry), byName);
}
