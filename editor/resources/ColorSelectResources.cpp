// The window ColorSelect's lines of the built-in resource text, written by
// genbase from editor/resources/ColorSelect.i.
#include "editor/resources/ColorSelect_base.h"

// Resource specifications in X resource-file syntax, one per line, each starting with *ColorSelect
// so that it matches the window wherever it sits. The widget names must match those given in
// ColorSelect_base.cpp. sampleColor's label is set empty here, and each quickHelpLabel line is
// that widget's quick-help text.
const char *const ColorSelect_base::resourceLines =
    "*ColorSelect.title: Color Editor\n"
    "*ColorSelect*redScale.quickHelpLabel: Red value of current color.\n"
    "*ColorSelect*greenScale.quickHelpLabel: Green value of current color.\n"
    "*ColorSelect*blueScale.quickHelpLabel: Blue value of current color.\n"
    "*ColorSelect*sampleColor.labelString: \n"
    "*ColorSelect*sampleColor.quickHelpLabel: Current selected color.\n"
    "*ColorSelect*colorText.quickHelpLabel: Text presentation of current color.\n"
    "*ColorSelect*okButton.labelString: OK\n"
    "*ColorSelect*okButton.quickHelpLabel: Save changes and close this window.\n"
    "*ColorSelect*cancelButton.labelString: Cancel\n"
    "*ColorSelect*cancelButton.quickHelpLabel: Close Color Editor without saving changes.\n"
    "*ColorSelect*helpButton.labelString: Help\n"
    "*ColorSelect*helpButton.quickHelpLabel: Get help for this window.\n";
