#ifndef QUORVEL_WIDGETPALETTE_H
#define QUORVEL_WIDGETPALETTE_H

#include "editor/palettes/WidgetPalette_base.h"
#include "framework/core/Container.h"
#include "framework/core/Ref.h"

class IconView;
class Lcreator;

// The widget class palette: every class of the catalogue as an icon without
// name, in four panes (shells, managers, primitives, dialogs); pressing or
// dragging an icon creates a widget of its class. Its Default Shell menu
// chooses the shell made around a non-shell widget created outside every
// interface. Closing it only hides it: the main window keeps the one palette.
class WidgetPalette : public WidgetPalette_base {
public:
    // Builds the window (not opened): the default shell toggles, the one of
    // the current default set, and the four icon views, whose quick help
    // shows in the palette's own line.
    explicit WidgetPalette(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);
    WidgetPalette(const WidgetPalette &) = delete;
    WidgetPalette &operator=(const WidgetPalette &) = delete;
    // Deletes the four icon views, then the window.
    ~WidgetPalette() override;

    void act(const char *) override {}
    // Hides the palette.
    void wmDelete() override { close(); }
    const char *getName() override { return "WidgetPalette"; }

    IconView *getShellView() { return shellView; }
    IconView *getManagerView() { return managerView; }
    IconView *getPrimitiveView() { return primitiveView; }
    IconView *getDialogView() { return dialogView; }

protected:
    // File, Hide.
    void do_close(Widget w, XtPointer callData) override;
    // A default shell toggle that is now set makes its class the default
    // shell; one that was unset changes nothing.
    void defaultShellSet(Widget w, XtPointer callData) override;
    void defaultShellMap(Widget, XtPointer) override {}
    // Help, Help: the palette's help.
    void do_help(Widget w, XtPointer callData) override;

private:
    // An icon view of classes in form below label.
    IconView *makeGroup(Container<Lcreator> *classes, Widget form, Widget label);

    Ref<IconView> shellView;  // owned, as the three below
    Ref<IconView> managerView;
    Ref<IconView> primitiveView;
    Ref<IconView> dialogView;
};

#endif
