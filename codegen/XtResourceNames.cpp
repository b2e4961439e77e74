#include "codegen/XtResourceNames.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

namespace XtResourceNames {

namespace {

// Sorted: the XtN names of the Intrinsics' headers that Motif 2.3 does not
// also define as XmN names.
const char *const xtOnly[] = {
    "allowHoriz",   "allowVert",      "changeHook",     "clientLeader",  "cloneCommand",
    "configureHook", "connection",    "createHook",     "currentDirectory", "destroyHook",
    "dieCallback",  "discardCommand", "environment",    "errorCallback", "geometryHook",
    "hSpace",       "interactCallback", "joinSession",  "knobHeight",    "knobIndent",
    "knobPixel",    "knobWidth",      "numShells",      "programPath",   "resignCommand",
    "restartCommand", "restartStyle", "saveCallback",   "saveCompleteCallback", "sessionID",
    "shells",       "shutdownCommand", "unrealizeCallback", "urgency",   "vSpace",
    "waitforwm",    "windowRole",
};

bool listed(const char *const *begin, const char *const *end, const char *name)
{
    return std::binary_search(begin, end, name, [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
}

}  // namespace

std::string macro(const char *name)
{
    // A name no macro can be made of (Motif's own "pri.vate").
    for (const char *c = name; *c; c++)
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_')
            return std::string("\"") + name + "\"";
    return (onlyXt(name) ? "XtN" : "XmN") + std::string(name);
}

bool onlyXt(const char *name)
{
    return listed(std::begin(xtOnly), std::end(xtOnly), name);
}

}  // namespace XtResourceNames
