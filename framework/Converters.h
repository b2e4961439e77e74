#ifndef QUORVEL_CONVERTERS_H
#define QUORVEL_CONVERTERS_H

#include <X11/Intrinsic.h>

// Registers the Boolean, Dimension and Int to String converters in the
// widget's application context, once per process.
void addConverter(Widget widget);

// Old-style converters to "String". With storage at to->addr of at least the
// text's length plus one, the text is copied there; without storage, to->addr
// is set to the converter's own copy, which stays valid for the process's life
// (the toolkit's cache hands the same address out again). to->size becomes the
// text's length plus one either way.
void XtCvtBooleanToString(XrmValue *args, Cardinal *numArgs, XrmValue *from, XrmValue *to);
void XtCvtDimensionToString(XrmValue *args, Cardinal *numArgs, XrmValue *from, XrmValue *to);
void XtCvtIntToString(XrmValue *args, Cardinal *numArgs, XrmValue *from, XrmValue *to);

#endif
