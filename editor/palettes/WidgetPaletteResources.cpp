// The window WidgetPalette's lines of the built-in resource text, written by
// genbase from editor/palettes/WidgetPalette.i.
#include "editor/palettes/WidgetPalette_base.h"

// Each line is a resource specification: "*WidgetPalette" matches the window's root by name, the
// following parts match descendant widget names as created in WidgetPalette_base.cpp, and the last
// part names the resource, so renaming a widget there cuts it off from its line here.
const char *const WidgetPalette_base::resourceLines =
    "*WidgetPalette*WidgetPanedWindow.quickHelpLabel: Press left button on icons.\n"
    "*WidgetPalette*fileButton.labelString: File\n"
    "*WidgetPalette*fileButton.mnemonic: F\n"
    "*WidgetPalette*fileClose.labelString: Hide\n"
    "*WidgetPalette*fileClose.mnemonic: H\n"
    "*WidgetPalette*fileClose.quickHelpLabel: Hide the widget class palette.\n"
    "*WidgetPalette*defaultShellButton.labelString: Default Shell\n"
    "*WidgetPalette*defaultShellButton.mnemonic: D\n"
    "*WidgetPalette*defaultShellMenu.quickHelpLabel: Parent of a non-shell widget.\n"
    "*WidgetPalette*helpButton.labelString: Help\n"
    "*WidgetPalette*helpHelp.labelString: Help\n"
    "*WidgetPalette*helpHelp.mnemonic: H\n"
    "*WidgetPalette*helpHelp.quickHelpLabel: Show help.\n";
