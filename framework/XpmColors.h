#ifndef QUORVEL_XPMCOLORS_H
#define QUORVEL_XPMCOLORS_H

#include <X11/xpm.h>

// The colours of the program's own pictures, allocated once per display and
// colour map: the pictures of a window share most of their colours, and each
// allocation the picture reader makes itself is a round trip to the server.
// On a TrueColor screen the pixels are worked out without the server.
// A cached colour is never freed (the pictures that use it live as long), and
// a display's colours are forgotten when it closes.
class XpmColors {
public:
    // Makes the picture reader take its colours from the cache: sets the
    // allocation hooks of attributes and their bits in its value mask.
    static void use(XpmAttributes &attributes);
};

#endif
