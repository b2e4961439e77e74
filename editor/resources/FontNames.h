#ifndef QUORVEL_FONTNAMES_H
#define QUORVEL_FONTNAMES_H

#include <string>
#include <vector>

// The font names of an X server as the font chooser reads them: the
// wildcard match that filters them, and the foundries, families and pixel
// sizes that its menus offer. Plain texts, no X.
class FontNames {
public:
    // What the menus offer: each value once; foundries and families in
    // byte order, pixel sizes by their number.
    struct Fields {
        std::vector<std::string> foundries, families, sizes;
    };

    // Whether name matches pattern, compared from the left without going
    // back: "?" takes any one character; a run of "*" and "?" takes the name
    // up to the first occurrence of the pattern character after the run (or
    // the whole rest when the pattern ends there). A name that runs out first
    // matches, and so does one that is longer than the pattern: each "*-" of
    // a font pattern stands for one field, and the time is linear.
    static bool match(const char *name, const char *pattern);

    // The foundry (first field), family (second) and pixel size (seventh) of
    // every name that begins with "-"; aliases and empty fields add nothing.
    static Fields fields(const char *const *names, int count);
};

#endif
