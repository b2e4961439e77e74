#ifndef QUORVEL_EXPANDBOXPIXMAPS_H
#define QUORVEL_EXPANDBOXPIXMAPS_H

// The built-in pictures of the tree's expand box, 16 by 16 in black on
// transparent: "@Collapse" (a plus, state 0) and "@Expand" (a minus, state 1).
namespace ExpandBoxPixmaps {

// Registers both with the pixmap cache.
void add();

}  // namespace ExpandBoxPixmaps

#endif
