#ifndef QUORVEL_TEST_FONTSELECTTABLE_H
#define QUORVEL_TEST_FONTSELECTTABLE_H

#include "tests/editor/WindowTable.h"

// The font chooser as a user knows it and its code relies on: the handlers
// its callbacks call, its labels and the settings that decide what can be
// done with it. The rest of the design is in editor/resources/FontSelect.i.

#define FONT_SELECT_HANDLERS(H) \
    H(fontSelectOk) H(fontSelectCancel) H(fontSelectHelp) H(fontTextChanged) H(fontSelected) H(companyChanged) \
    H(familyChanged) H(sizeChanged)

inline constexpr WindowTable::Text fontSelectTexts[] = {
    {"FontSelect", "Font chooser", nullptr, nullptr},
    {"okButton", "OK", nullptr, nullptr},
    {"cancelButton", "Cancel", nullptr, nullptr},
    {"helpButton", "Help", nullptr, nullptr},
    {"companyDontCare", "*", nullptr, nullptr},
    {"familyDontCare", "*", nullptr, nullptr},
    {"sizeDontCare", "*", nullptr, nullptr},
};

inline constexpr WindowTable::Setting fontSelectSettings[] = {
    {"sampleText", "editMode", "XmMULTI_LINE_EDIT"},
    {"fontSelection", "editMode", "XmSINGLE_LINE_EDIT"},
    {"companyOptionMenu", "subMenuId", "companyMenu"},
    {"familyOptionMenu", "subMenuId", "familyMenu"},
    {"sizeOptionMenu", "subMenuId", "sizeMenu"},
};

#endif
