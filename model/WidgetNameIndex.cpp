/*
 * Keeps, for each name, the widgets bearing it in the order they were added. When a name's last
 * bearer leaves, the name is dropped from the map, so count and only never meet an empty list.
 */
#include "model/WidgetNameIndex.h"

#include <algorithm>

void WidgetNameIndex::add(Lwidget *w, const std::string &name)
{
    // Adding the same widget twice lists it twice; each remove drops one entry.
    byName[name].push_back(w);
}

void WidgetNameIndex::remove(Lwidget *w, const std::string &name)
{
    auto found = byName.find(name);
    if (found == byName.end())
        return;
    std::vector<Lwidget *> &bearers = found->second;
    auto at = std::find(bearers.begin(), bearers.end(), w);
    if (at != bearers.end())
        bearers.erase(at);
    if (bearers.empty())
        byName.erase(found);
}

size_t WidgetNameIndex::count(const std::string &name) const
{
    auto found = byName.find(name);
    return found == byName.end() ? 0 : found->second.size();
}

Lwidget *WidgetNameIndex::only(const std::string &name) const
{
    auto found = byName.find(name);
    return found != byName.end() && found->second.size() == 1 ? found->second.front() : nullptr;
}
