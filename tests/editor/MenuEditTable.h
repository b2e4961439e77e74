#ifndef QUORVEL_TEST_MENUEDITTABLE_H
#define QUORVEL_TEST_MENUEDITTABLE_H

#include "tests/editor/WindowTable.h"

// The menu editor as a user knows it: its widgets in creation order, its
// handler slots, its labels and the settings that shape it. The rest of the
// design is in editor/menus/MenuEdit.i.

#define MENU_EDIT_WIDGETS(M) \
    M(form) M(Label1) M(Label2) M(ArrowUp) M(ArrowDown) M(Label3) M(addLabelButton) M(addPushButtonLazy) \
    M(addToggleButtonButton) M(addSeparatorButton) M(addSubMenuButton) M(Separator) M(schliessenButton)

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
    {"MenuEdit", "width", "360"},
    {"MenuEdit", "height", "354"},
    {"ArrowDown", "arrowDirection", "XmARROW_DOWN"},
    {"schliessenButton", "leftAttachment", "XmATTACH_POSITION"},
    {"schliessenButton", "leftPosition", "50"},
    {"schliessenButton", "leftOffset", "-40"},
};

#endif
