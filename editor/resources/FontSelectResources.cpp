// The window FontSelect's lines of the built-in resource text, written by
// genbase from editor/resources/FontSelect.i.
#include "editor/resources/FontSelect_base.h"

// Each line sets one resource as "*FontSelect", then the widget name, then the resource and its
// value. A line takes effect only while that name matches a widget made in
// FontSelect_base::createWidgets; the title is the one exception, since it matches the root, which
// is named "FontSelect". The quickHelpLabel lines give texts for widgets that createWidgets passes
// to addQuickHelp.
const char *const FontSelect_base::resourceLines =
    "*FontSelect.title: Font chooser\n"
    "*FontSelect*sampleText.quickHelpLabel: A editable sample text.\n"
    "*FontSelect*okButton.labelString: OK\n"
    "*FontSelect*okButton.quickHelpLabel: Put the selected font in the resource entry.\n"
    "*FontSelect*cancelButton.labelString: Cancel\n"
    "*FontSelect*cancelButton.quickHelpLabel: Close the font chooser without saving.\n"
    "*FontSelect*helpButton.labelString: Help\n"
    "*FontSelect*helpButton.quickHelpLabel: Invoke the tutorial.\n"
    "*FontSelect*fontSelection.quickHelpLabel: The selected font.\n"
    "*FontSelect*fontList.quickHelpLabel: List of all matching fonts.\n"
    "*FontSelect*companyOptionMenu.quickHelpLabel: Company menu.\n"
    "*FontSelect*familyOptionMenu.quickHelpLabel: Family menu.\n"
    "*FontSelect*sizeOptionMenu.quickHelpLabel: Size menu.\n";
