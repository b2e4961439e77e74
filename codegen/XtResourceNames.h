#ifndef QUORVEL_XTRESOURCENAMES_H
#define QUORVEL_XTRESOURCENAMES_H

#include <string>

// Motif names its resources with XmN macros, but a few resources of the
// Intrinsics (shell hints such as urgency or windowRole) have only the XtN
// macro of <X11/StringDefs.h> or <X11/Shell.h>, and a name that is no
// identifier has no macro at all. Generated code names each resource with
// the macro that exists, else with the quoted name.
namespace XtResourceNames {

// Whether the resource (or callback) name has an XtN macro and no XmN one.
bool onlyXt(const char *name);

// How generated code names the resource: "XmN<name>", "XtN<name>" or the
// name as a string literal.
std::string macro(const char *name);

}  // namespace XtResourceNames

#endif
