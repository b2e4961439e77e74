#ifndef QUORVEL_TEST_LRESEDITORTABLE_H
#define QUORVEL_TEST_LRESEDITORTABLE_H

#include "tests/editor/WindowTable.h"

// The resource editor as a user knows it and its code relies on: the
// handlers its callbacks call, its labels and the settings that decide what
// can be done with it. The rest of the design is in editor/resources/LresEditor.i.

#define LRES_EDITOR_HANDLERS(H) H(autoLoadCallback)

inline constexpr WindowTable::Text lresEditorTexts[] = {
    {"Apply", "Apply", nullptr, nullptr},
    {"Close", "Close", nullptr, nullptr},
    {"Help", "Help", nullptr, nullptr},
    {"ExtraNameLabel", "Name:", nullptr, nullptr},
    {"ExtraManageLabel", "Managed:", nullptr, nullptr},
    {"ExtraManageToggle", "true", nullptr, nullptr},
    {"AutoLoad", "Automatic load", nullptr, nullptr},
    {"Core", "Core", nullptr, nullptr},
    {"Specific", "Specific", nullptr, nullptr},
    {"Constraint", "Constraint", nullptr, nullptr},
    {"Callbacks", "Callbacks", nullptr, nullptr},
    {"Extra", "Extra", nullptr, nullptr},
    {"Menu", "Category:", nullptr, nullptr},
    {"QuickHelpLabel", " ", nullptr, nullptr},
};

inline constexpr WindowTable::Setting lresEditorSettings[] = {
    {"ScrolledWindow", "scrollingPolicy", "XmAUTOMATIC"},
    {"Menu", "subMenuId", "Switch"},
};

#endif
