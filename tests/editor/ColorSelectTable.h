#ifndef QUORVEL_TEST_COLORSELECTTABLE_H
#define QUORVEL_TEST_COLORSELECTTABLE_H

#include "tests/editor/WindowTable.h"

// The colour chooser as a user knows it: its widgets in creation order, its
// handler slots, its labels and the settings that shape it. The rest of the
// design is in editor/resources/ColorSelect.i.

#define COLOR_SELECT_WIDGETS(M) \
    M(form_1) M(redScale) M(greenScale) M(blueScale) M(sampleColor) M(colorText) M(okButton) M(cancelButton) \
    M(helpButton) M(separator_1) M(quickHelp)

#define COLOR_SELECT_HANDLERS(H) \
    H(valueChanged) H(textValueChanged) H(colorSelectOk) H(colorSelectCancel) H(colorSelectHelp)

inline constexpr WindowTable::Text colorSelectTexts[] = {
    {"ColorSelect", "Color Editor", nullptr, nullptr},
    {"sampleColor", "", nullptr, nullptr},
    {"okButton", "OK", nullptr, nullptr},
    {"cancelButton", "Cancel", nullptr, nullptr},
    {"helpButton", "Help", nullptr, nullptr},
};

inline constexpr WindowTable::Setting colorSelectSettings[] = {
    {"form_1", "unitType", "Xm100TH_FONT_UNITS"},
    {"form_1", "width", "5500"},
    {"form_1", "height", "5128"},
    {"redScale", "maximum", "255"},
    {"greenScale", "maximum", "255"},
    {"blueScale", "maximum", "255"},
    {"redScale", "titleString", "Red"},
    {"greenScale", "titleString", "Green"},
    {"blueScale", "titleString", "Blue"},
    {"colorText", "editMode", "XmSINGLE_LINE_EDIT"},
};

#endif
