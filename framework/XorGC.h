#ifndef QUORVEL_XORGC_H
#define QUORVEL_XORGC_H

#include <X11/Intrinsic.h>

// XOR drawing (rubber bands, placement feedback, drop outlines) on a widget:
// the pixel drawn is the widget's foreground XOR its background, so a line
// over the background shows in the foreground colour and a second drawing
// takes it away again, on every visual (XOR with 1 only touches the lowest
// bit of a true-colour pixel).
namespace XorGC {

// The foreground XOR the background pixel of w.
unsigned long pixel(Widget w);

// A new graphics context on w's screen that draws so; the caller frees it.
GC create(Widget w);

}  // namespace XorGC

#endif
