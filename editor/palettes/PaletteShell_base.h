// PaletteShell_base.h: the widget tree of the window PaletteShell, written by genbase
// from editor/palettes/PaletteShell.i; regenerate it instead of editing it. The class
// PaletteShell derives from it and implements its handlers.
#ifndef QUORVEL_PaletteShell_base_H
#define QUORVEL_PaletteShell_base_H

#include "editor/shared/GeneratedWindow.h"

class PaletteShell_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    PaletteShell_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*PaletteShell..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    Widget PaletteForm = nullptr;
    Widget Close = nullptr;

    // The handlers of the callbacks, in order of first use.
    virtual void closePalette(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void closePalette_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
