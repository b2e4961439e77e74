// The window LresEditor's lines of the built-in resource text, written by
// genbase from editor/resources/LresEditor.i.
#include "editor/resources/LresEditor_base.h"

// One line per widget resource, in the form *LresEditor*widget.resource: value, keyed by the
// widget names that LresEditor_base.cpp creates. The page buttons, the option menu and the Apply,
// Close and Help buttons get their labels only from here, since their creation sets no
// labelString. The Extra button's label reads "Extra", while the action it is bound to is "EXTRA".
const char *const LresEditor_base::resourceLines =
    "*LresEditor*Apply.labelString: Apply\n"
    "*LresEditor*Apply.quickHelpLabel: Apply changes to layout editor.\n"
    "*LresEditor*Close.labelString: Close\n"
    "*LresEditor*Close.quickHelpLabel: Close interface, without saving changes.\n"
    "*LresEditor*Help.labelString: Help\n"
    "*LresEditor*Help.quickHelpLabel: Get help for the Widget Resource Editor.\n"
    "*LresEditor*ExtraNameLabel.labelString: Name:\n"
    "*LresEditor*ExtraNameText.quickHelpLabel: Identifier and name of widget.\n"
    "*LresEditor*ExtraManageLabel.labelString: Managed:\n"
    "*LresEditor*ExtraManageToggle.labelString: true\n"
    "*LresEditor*ExtraManageToggle.quickHelpLabel: Manage when created.\n"
    "*LresEditor*AutoLoad.labelString: Automatic load\n"
    "*LresEditor*AutoLoad.quickHelpLabel: Mark this editor as automatic loader.\n"
    "*LresEditor*Core.labelString: Core\n"
    "*LresEditor*Specific.labelString: Specific\n"
    "*LresEditor*Constraint.labelString: Constraint\n"
    "*LresEditor*Callbacks.labelString: Callbacks\n"
    "*LresEditor*Extra.labelString: Extra\n"
    "*LresEditor*Menu.labelString: Category:\n";
