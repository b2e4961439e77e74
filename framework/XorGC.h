#ifndef QUORVEL_XORGC_H
#define QUORVEL_XORGC_H

#include <X11/Intrinsic.h>

// XOR drawing (rubber bands, placement feedback, drop outlines) on a widget:
// the pixel drawn is the widget's foreground XOR its background, so a line
// over the background shows in the foreground colour and a second drawing
// takes it away again, on every visual (XOR with 1 only touches the lowest
// bit of a true-colour pixel).
namespace XorGC {

// The foreground XOR the background pixel of w (a widget without a
// foreground counts as black).
unsigned long pixel(Widget w);
// The same for the root window of screen, which no widget colours: its
// black XOR its white.
unsigned long pixel(Screen *screen);

// A new graphics context on w's screen that draws so; the caller frees it.
GC create(Widget w);
// A new graphics context on screen that draws pixel so, in lines one pixel
// wide, over the windows inside the one drawn on as well, and texts in font
// (0: the server's default); the caller frees it.
GC create(Screen *screen, unsigned long pixel, Font font);

}  // namespace XorGC

#endif
