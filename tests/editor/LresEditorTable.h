#ifndef QUORVEL_TEST_LRESEDITORTABLE_H
#define QUORVEL_TEST_LRESEDITORTABLE_H

#include "tests/editor/WindowTable.h"

// The resource editor as a user knows it: its widgets in creation order, its
// handler slots, its labels and the settings that shape it. The rest of the
// design is in editor/resources/LresEditor.i.

#define LRES_EDITOR_WIDGETS(M) \
    M(Form) M(QuickHelpLabel) M(Apply) M(Close) M(Help) M(ScrolledWindow) M(Box) M(ExtraNameLabel) \
    M(ExtraNameText) M(ExtraManageLabel) M(ExtraManageToggle) M(AutoLoad) M(Switch) M(Core) M(Specific) \
    M(Constraint) M(Callbacks) M(Extra) M(Menu)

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
    {"Form", "width", "480"},
    {"Form", "height", "400"},
    {"ScrolledWindow", "scrollingPolicy", "XmAUTOMATIC"},
    {"ScrolledWindow", "topOffset", "40"},
    {"Close", "leftPosition", "50"},
    {"Close", "leftOffset", "-50"},
    {"Menu", "subMenuId", "Switch"},
};

#endif
