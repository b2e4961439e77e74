#ifndef QUORVEL_PALETTEICON_H
#define QUORVEL_PALETTEICON_H

#include "framework/Icon.h"

class Lwidget;

// The icon of one template in the templates window. A click asks for a place
// on the test display and puts a copy of the template into the container
// clicked (Lpalette::place); the template itself is never selected. A drag
// offers the template as any widget icon does.
class PaletteIcon : public Icon {
public:
    // The prototype an icon view clones for each template.
    PaletteIcon();
    PaletteIcon(Lwidget *templ, IconView *view);

    Icon *copy(Iconable *model, IconView *view) override;
    // Places a copy (Button3 cancels), then shows the icon released.
    void select(char add, int x, int y) override;

private:
    Lwidget *templateWidget = nullptr;
};

#endif
