#include "model/WidgetNaming.h"

#include <cstring>

namespace WidgetNaming {

namespace {

bool validCharacters(const char *name)
{
    if (!name || !*name || (*name >= '0' && *name <= '9'))
        return false;
    for (const char *c = name; *c; c++) {
        bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
        bool digit = *c >= '0' && *c <= '9';
        if (!letter && !digit && *c != '_')
            return false;
    }
    return true;
}

const char fallback[] = "widget";

}  // namespace

bool wellFormed(const char *name)
{
    return validCharacters(name) && std::strlen(name) <= maxLength;
}

std::string freeName(const char *name, const std::function<bool(const std::string &)> &taken)
{
    std::string base = validCharacters(name) ? name : fallback;
    std::string candidate = base;
    unsigned long n = 1;
    while (!wellFormed(candidate.c_str()) || taken(candidate)) {
        if (candidate.size() >= maxLength)
            base = candidate = fallback;
        else
            candidate = base + "_" + std::to_string(n++);
    }
    return candidate;
}

}  // namespace WidgetNaming
