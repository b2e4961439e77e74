#ifndef QUORVEL_TEST_COLORSELECTTABLE_H
#define QUORVEL_TEST_COLORSELECTTABLE_H

#include "tests/editor/WindowTable.h"

// The colour chooser as a user knows it and its code relies on: the handlers
// its callbacks call, its labels and the settings that decide what can be
// done with it. The rest of the design is in editor/resources/ColorSelect.i.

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
    {"redScale", "maximum", "255"},
    {"greenScale", "maximum", "255"},
    {"blueScale", "maximum", "255"},
    {"redScale", "titleString", "Red"},
    {"greenScale", "titleString", "Green"},
    {"blueScale", "titleString", "Blue"},
    {"colorText", "editMode", "XmSINGLE_LINE_EDIT"},
};

#endif
