#ifndef QUORVEL_DEFAULTFONTSET_H
#define QUORVEL_DEFAULTFONTSET_H

#include <string>

#include <X11/Xlib.h>

// The toolkit draws text that has no font list of its own with its default
// font, which holds one charset: in a multibyte locale the locale's bytes
// would show as that charset's characters.
class DefaultFontSet {
public:
    // In a multibyte locale, the shells created on display from now on give
    // their widgets a font set of the locale in the family and size of the
    // toolkit's default font; a default font list that display's resources
    // name already stays. The first call that makes one says, in one line,
    // which charsets of the locale no font of the server draws, if any.
    // Nothing in any other locale.
    static void install(Display *display);
    // The charsets of the locale that the font set of baseNames (a font
    // set's comma-separated base font names) finds no font for, separated
    // by blanks; empty when it finds one for each.
    static std::string missingCharsets(Display *display, const char *baseNames);
};

#endif
