#ifndef QUORVEL_PALETTEVIEW_H
#define QUORVEL_PALETTEVIEW_H

#include <Xm/DragDrop.h>

#include "editor/palettes/PaletteShell_base.h"
#include "framework/IconView.h"
#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"

class Lobject;
class Lpalette;

// The templates window: the templates of a palette as icons, above a Close
// button. It is a view of the palette and goes with it; its size is kept in
// the palette's view settings. Widgets dropped into it (live widgets, nodes
// of widget trees, class icons, other templates) become templates; a
// template is dragged out as a copy only, or placed by a click on its icon
// (PaletteIcon).
class PaletteView : public PaletteShell_base {
public:
    // Builds the window (not opened) and registers its drop site.
    explicit PaletteView(Lpalette *palette);
    PaletteView(const PaletteView &) = delete;
    PaletteView &operator=(const PaletteView &) = delete;
    // Closes the window and deletes the icons.
    ~PaletteView() override;

    const char *getName() override { return "PaletteView"; }
    char saveSize() override { return 1; }
    // The window manager's close: as Close.
    void wmDelete() override;

    Lpalette *getPalette() { return palette; }
    IconView *getIconView() { return iconView; }

protected:
    // Close: closes the window and deletes it.
    void closePalette(Widget w, XtPointer callData) override;

private:
    // Closes the window; a size that differs from the one the palette held
    // changes the palette, so that the next save keeps it.
    void closeKeepingSize();
    // The icon view's scrolled window takes drops of widgets, copying.
    void dropSiteRegister();
    static void dropProc(Widget w, XtPointer, XtPointer call);
    // A dropped widget becomes a template of the window's palette.
    static char receive(Lobject *object, XtPointer window);
    // The open palette windows, to find a drop site's window.
    static RefArray<PaletteView> &allViews();
    // The window of the drop whose data is on its way.
    static Ref<PaletteView> &receiving();

    Lpalette *palette;
    Ref<IconView> iconView;  // owned
    Atom importTarget = None;
};

#endif
