#include "framework/XpmColors.h"

#include <map>
#include <string>
#include <tuple>

#include <X11/Xlibint.h>

namespace {

// A colour by the text the picture names it with, or (with no text) by the
// intensities asked for.
struct Key {
    Display *display;
    Colormap colormap;
    std::string name;
    unsigned short red, green, blue;
    bool operator<(const Key &o) const
    {
        return std::tie(display, colormap, name, red, green, blue) <
               std::tie(o.display, o.colormap, o.name, o.red, o.green, o.blue);
    }
};

std::map<Key, XColor> &cache()
{
    static auto *colors = new std::map<Key, XColor>;
    return *colors;
}

// A later display may get the address of a closed one: its colours go.
int forget(Display *display, XExtCodes *)
{
    auto &colors = cache();
    for (auto i = colors.begin(); i != colors.end();)
        i = i->first.display == display ? colors.erase(i) : std::next(i);
    return 0;
}

void watchClose(Display *display)
{
    for (const auto &entry : cache())
        if (entry.first.display == display)
            return;
    if (XExtCodes *codes = XAddExtension(display))
        XESetCloseDisplay(display, codes->extension, forget);
}

// The channel of a TrueColor pixel: the server keeps the top bits of the
// intensity, and answers with those bits scaled back to 16.
unsigned long channel(unsigned long mask, int bits, unsigned short &value)
{
    int shift = 0;
    while (!(mask >> shift & 1))
        shift++;
    unsigned long level = value >> (16 - bits);
    value = (unsigned short)(level * 65535 / ((1ul << bits) - 1));
    return level << shift;
}

int bitsOf(unsigned long mask)
{
    int n = 0;
    for (; mask; mask >>= 1)
        n += mask & 1;
    return n;
}

// On the default colour map of a TrueColor screen whose channels have as
// many bits as its intensities, a colour's pixel is worked out here, as the
// server would: no round trip.
bool trueColor(Display *display, Colormap colormap, XColor *color)
{
    for (int i = 0; i < ScreenCount(display); i++) {
        Screen *screen = ScreenOfDisplay(display, i);
        if (DefaultColormapOfScreen(screen) != colormap)
            continue;
        Visual *v = DefaultVisualOfScreen(screen);
        int bits = v->bits_per_rgb;
        if (v->c_class != TrueColor || bits < 1 || bits > 16 || bitsOf(v->red_mask) != bits ||
            bitsOf(v->green_mask) != bits || bitsOf(v->blue_mask) != bits)
            return false;
        color->pixel = channel(v->red_mask, bits, color->red) | channel(v->green_mask, bits, color->green) |
                       channel(v->blue_mask, bits, color->blue);
        return true;
    }
    return false;
}

// As the reader's own: -1 for a text that names no colour, 0 when the
// colour map has no room, 1 with the colour in *color.
int allocate(Display *display, Colormap colormap, char *name, XColor *color, void *)
{
    Key key{display, colormap, name ? name : "", 0, 0, 0};
    if (!name) {
        key.red = color->red;
        key.green = color->green;
        key.blue = color->blue;
    }
    auto found = cache().find(key);
    if (found != cache().end()) {
        *color = found->second;
        return 1;
    }
    if (name && !XParseColor(display, colormap, name, color))
        return -1;
    if (!trueColor(display, colormap, color) && !XAllocColor(display, colormap, color))
        return 0;
    watchClose(display);
    cache()[key] = *color;
    return 1;
}

// Cached colours stay: other pictures hold them.
int keep(Display *, Colormap, Pixel *, int, void *)
{
    return 0;
}

}  // namespace

void XpmColors::use(XpmAttributes &attributes)
{
    attributes.alloc_color = allocate;
    attributes.free_colors = keep;
    attributes.valuemask |= XpmAllocColor | XpmFreeColors;
}
