#ifndef QUORVEL_TEST_MENUEDITTABLE_H
#define QUORVEL_TEST_MENUEDITTABLE_H

#include "tests/editor/WindowTable.h"

// The menu editor as a user knows it and its code relies on: the handlers
// its callbacks call, its labels and the settings that decide what can be
// done with it. The rest of the design is in editor/menus/MenuEdit.i.

#define MENU_EDIT_HANDLERS(H) \
    H(moveUp) H(moveDown) H(addLabel) H(addPushbutton) H(addToggleButton) H(addSeparator) H(addSubMenu) H(closeMe)

inline constexpr WindowTable::Text menuEditTexts[] = {
    {"Label1", "Children", nullptr, nullptr},
    {"Label2", "Order", nullptr, nullptr},
    {"Label3", "Add item", nullptr, nullptr},
    {"addLabelButton", "Label", nullptr, nullptr},
    {"addPushButtonLazy", "PushButton", nullptr, nullptr},
    {"addToggleButtonButton", "ToggleButton", nullptr, nullptr},
    {"addSeparatorButton", "Separator", nullptr, nullptr},
    {"addSubMenuButton", "SubMenu", nullptr, nullptr},
    {"schliessenButton", "Close", nullptr, nullptr},
};

inline constexpr WindowTable::Setting menuEditSettings[] = {
    {"ArrowDown", "arrowDirection", "XmARROW_DOWN"},
};

#endif
