#ifndef QUORVEL_TEST_FONTSELECTTABLE_H
#define QUORVEL_TEST_FONTSELECTTABLE_H

#include "tests/editor/WindowTable.h"

// The font chooser as a user knows it: its widgets in creation order, its
// handler slots, its labels and the settings that shape it. The rest of the
// design is in editor/resources/FontSelect.i.

#define FONT_SELECT_WIDGETS(M) \
    M(form_2) M(sampleText) M(okButton) M(cancelButton) M(helpButton) M(separator_1) M(fontSelection) \
    M(scrolledWindow_1) M(fontList) M(companyMenu) M(companyDontCare) M(companyOptionMenu) M(familyMenu) \
    M(familyDontCare) M(familyOptionMenu) M(sizeMenu) M(sizeDontCare) M(sizeOptionMenu) M(quickHelp)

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
    {"form_2", "width", "412"},
    {"form_2", "height", "413"},
    {"sampleText", "editMode", "XmMULTI_LINE_EDIT"},
    {"sampleText", "rows", "4"},
    {"fontSelection", "editMode", "XmSINGLE_LINE_EDIT"},
    {"companyOptionMenu", "subMenuId", "companyMenu"},
    {"familyOptionMenu", "subMenuId", "familyMenu"},
    {"sizeOptionMenu", "subMenuId", "sizeMenu"},
    {"scrolledWindow_1", "topWidget", "companyOptionMenu"},
    {"cancelButton", "leftPosition", "50"},
};

#endif
