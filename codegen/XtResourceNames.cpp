#include "codegen/XtResourceNames.h"

#include <algorithm>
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

}  // namespace

bool onlyXt(const char *name)
{
    return std::binary_search(std::begin(xtOnly), std::end(xtOnly), name,
                              [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
}

}  // namespace XtResourceNames
