/*
 * Reads X font names as strings of "-"-separated fields and matches them against wildcard
 * patterns. fields walks each name with afterSeparators, which skips a number of separators, and
 * with field, which cuts the text at the next "-". Each piece goes to insertOnce, which keeps a
 * list ordered by a given comparison and holds each value once. match keeps no state and runs in
 * one pass.
 */
#include "editor/resources/FontNames.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Inserts value before the first entry that sorts after it, unless the same
// text is there already.
template <typename Before>
void insertOnce(std::vector<std::string> &list, const std::string &value, Before before)
{
    // Empty fields, as in "--", are never stored. A repeated value keeps the place of its first
    // insertion.
    if (value.empty() || std::find(list.begin(), list.end(), value) != list.end())
        return;
    // For example, sizes ["8", "12"] ordered by number and the value "10": the first entry that 10
    // sorts before is "12", so the list becomes ["8", "10", "12"].
    auto at = std::find_if(list.begin(), list.end(), [&](const std::string &e) { return before(value, e); });
    list.insert(at, value);
}

// The field that starts at from, up to the next "-".
std::string field(const char *from)
{
    const char *end = std::strchr(from, '-');
    return end ? std::string(from, end) : std::string(from);
}

// The text behind the nth "-" from from, or null when there are fewer.
const char *afterSeparators(const char *from, int n)
{
    // If a separator is missing, from becomes null and the loop stops.
    for (; n > 0 && from; n--) {
        from = std::strchr(from, '-');
        if (from)
            from++;
    }
    return from;
}

}  // namespace

bool FontNames::match(const char *name, const char *pattern)
{
    while (*name) {
        if (!*pattern)
            return true;
        if (*pattern == '*') {
            while (*pattern == '*' || *pattern == '?')
                pattern++;
            if (!*pattern)
                return true;
            // Jumps to the first occurrence of the next literal pattern character; the steps below
            // then pass it on both sides. For example, "abc" against "*c": name jumps to "c", both
            // strings then end, and the result is true.
            name = std::strchr(name, *pattern);
            if (!name)
                return false;
        } else if (*pattern != '?' && *pattern != *name) {
            return false;
        }
        name++;
        pattern++;
    }
    return true;
}

FontNames::Fields FontNames::fields(const char *const *names, int count)
{
    auto byBytes = [](const std::string &a, const std::string &b) { return a < b; };
    auto byNumber = [](const std::string &a, const std::string &b) {
        return std::atol(a.c_str()) < std::atol(b.c_str());
    };
    Fields f;
    for (int i = 0; i < count; i++) {
        const char *name = names[i];
        if (!name || name[0] != '-')
            continue;
        // name + 1 skips the leading "-", so the foundry is the text up to the second "-".
        insertOnce(f.foundries, field(name + 1), byBytes);
        // For example, "-misc-fixed-medium-r-normal--13-..." gives a family at "fixed-medium-...".
        // Five more separators on, the size is "13".
        const char *family = afterSeparators(name, 2);
        if (!family)
            continue;
        insertOnce(f.families, field(family), byBytes);
        if (const char *size = afterSeparators(family, 5))
            insertOnce(f.sizes, field(size), byNumber);
    }
    return f;
}
