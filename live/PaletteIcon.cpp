/*
 * Makes the icons of the templates window and runs a click on one: the placement is asked for
 * first, and only then are the template and the icon used, each only if it still exists.
 */
#include "live/PaletteIcon.h"

#include "live/PlacementEngine.h"
#include "model/Lpalette.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"

PaletteIcon::PaletteIcon() = default;

PaletteIcon::PaletteIcon(Lwidget *templ, IconView *view) : Icon(templ, view), templateWidget(templ) {}

Icon *PaletteIcon::copy(Iconable *model, IconView *view)
{
    return new PaletteIcon(static_cast<Lwidget *>(model), view);
}

void PaletteIcon::select(char, int, int)
{
    // The placement runs its own loop: the palette and its window may go.
    Ref<SensitiveRec> self(this);
    Ref<Lwidget> templ(templateWidget);
    Lwhere where = PlacementEngine::place(0);
    // The template may have gone during the placement's loop; a live one gets the where as the
    // placement left it, cancelled or not.
    if (Lwidget *alive = templ)
        Lpalette::place(alive, where);
    if (!self.isNil())
        setPressed(0);
}
