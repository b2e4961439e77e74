#ifndef QUORVEL_TEST_WIDGETPALETTETABLE_H
#define QUORVEL_TEST_WIDGETPALETTETABLE_H

#include "tests/editor/WindowTable.h"

// The widget class palette as a user knows it and its code relies on: the
// handlers its callbacks call, its labels and mnemonics, and the settings
// that decide what can be done with it. The rest of the design is in
// editor/palettes/WidgetPalette.i.

#define WIDGET_PALETTE_HANDLERS(H) H(do_close) H(defaultShellSet) H(defaultShellMap) H(do_help)

inline constexpr WindowTable::Text widgetPaletteTexts[] = {
    {"WidgetPalette", "Widget Class Palette", nullptr, nullptr},
    {"ShellLabel", "Shells:", nullptr, nullptr},
    {"ManagerLabel", "Managers:", nullptr, nullptr},
    {"PrimitiveLabel", "Primitives:", nullptr, nullptr},
    {"DialogLabel", "Dialogs:", nullptr, nullptr},
    {"quickHelp", " ", nullptr, nullptr},
    {"fileButton", "File", "F", nullptr},
    {"fileClose", "Hide", "H", nullptr},
    {"defaultShellButton", "Default Shell", "D", nullptr},
    {"helpButton", "Help", "H", nullptr},
    {"helpHelp", "Help", "H", nullptr},
};

inline constexpr WindowTable::Setting widgetPaletteSettings[] = {
    {"defaultShellMenu", "radioBehavior", "1"},
    {"WidgetCreateForm", "defaultPosition", "0"},
};

#endif
