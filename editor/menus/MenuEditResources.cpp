// The window MenuEdit's lines of the built-in resource text, written by
// genbase from editor/menus/MenuEdit.i.
#include "editor/menus/MenuEdit_base.h"

// One resource line per widget setting, in resource-file form. The pattern *MenuEdit*name matches
// the named widget anywhere under a MenuEdit window. These lines give the three labels and the
// close button their text, and give the arrows and the add and close buttons their quick help. The
// add buttons' labels are set in createWidgets instead.
const char *const MenuEdit_base::resourceLines =
    "*MenuEdit*Label1.labelString: Children\n"
    "*MenuEdit*Label2.labelString: Order\n"
    "*MenuEdit*ArrowUp.quickHelpLabel: Move selected widget up.\n"
    "*MenuEdit*ArrowDown.quickHelpLabel: Move selected widget down.\n"
    "*MenuEdit*Label3.labelString: Add item\n"
    "*MenuEdit*addLabelButton.quickHelpLabel: Add Label widget as child.\n"
    "*MenuEdit*addPushButtonLazy.quickHelpLabel: Add PushButton widget as child.\n"
    "*MenuEdit*addToggleButtonButton.quickHelpLabel: Add ToggleButton widget as child.\n"
    "*MenuEdit*addSeparatorButton.quickHelpLabel: Add Separator widget as child.\n"
    "*MenuEdit*addSubMenuButton.quickHelpLabel: Add PulldownMenu and CascadeButton as children.\n"
    "*MenuEdit*schliessenButton.labelString: Close\n"
    "*MenuEdit*schliessenButton.quickHelpLabel: Close the Menu Editor.\n";
