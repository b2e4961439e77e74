#include "help/ResourcePattern.h"

namespace {

// Base of one level's digit in a rank: 0 for a skipped level, 1 to 6 for a
// matched one.
const uint64_t levelBase = 8;

unsigned levelScore(const ResourcePattern::Component &component, const char *name, const char *className)
{
    unsigned kind = component.text == name ? 3 : component.text == className ? 2 : component.text == "?" ? 1 : 0;
    if (!kind)
        return 0;
    return (kind - 1) * 2 + (component.loose ? 1 : 2);
}

}  // namespace

ResourcePattern::ResourcePattern(const std::string &name)
{
    parts.reserve(4);
    bool loose = false;
    std::string text;
    for (size_t i = 0; i <= name.size(); i++) {
        if (i < name.size() && name[i] != '.' && name[i] != '*') {
            text += name[i];
            continue;
        }
        if (!text.empty()) {
            parts.push_back({loose, text});
            text.clear();
            loose = false;
        }
        if (i < name.size())
            loose = loose || name[i] == '*';
    }
    // A name ending in a binding or in "?" names no resource.
    bool bindingLast = !name.empty() && (name.back() == '.' || name.back() == '*');
    if (bindingLast || (!parts.empty() && parts.back().text == "?"))
        parts.clear();
}

uint64_t ResourcePattern::rank(const char *const *names, const char *const *classes, unsigned count) const
{
    if (parts.empty())
        return 0;
    return best(0, 0, 0, names, classes, count);
}

// The best rank of the components from component on, placed from level on,
// the levels before them scored in sofar.
uint64_t ResourcePattern::best(size_t component, unsigned level, uint64_t sofar, const char *const *names,
                               const char *const *classes, unsigned count) const
{
    if (component == parts.size())
        return level == count ? sofar : 0;
    const Component &part = parts[component];
    unsigned last = part.loose ? count : level + 1;
    uint64_t found = 0;
    uint64_t skipped = sofar;
    for (unsigned at = level; at < last && at < count; at++) {
        if (unsigned score = levelScore(part, names[at], classes[at])) {
            uint64_t ranked = best(component + 1, at + 1, skipped * levelBase + score, names, classes, count);
            if (ranked > found)
                found = ranked;
        }
        skipped *= levelBase;
    }
    return found;
}
