#ifndef QUORVEL_XTRESOURCENAMES_H
#define QUORVEL_XTRESOURCENAMES_H

// Motif names its resources with XmN macros, but a few resources of the
// Intrinsics (shell hints such as urgency or windowRole) have only the XtN
// macro of <X11/StringDefs.h> or <X11/Shell.h>. Generated code names each
// resource with the macro that exists.
namespace XtResourceNames {

// Whether the resource (or callback) name has an XtN macro and no XmN one.
bool onlyXt(const char *name);

}  // namespace XtResourceNames

#endif
