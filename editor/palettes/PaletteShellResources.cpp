// The window PaletteShell's lines of the built-in resource text, written by
// genbase from editor/palettes/PaletteShell.i.
#include "editor/palettes/PaletteShell_base.h"

const char *const PaletteShell_base::resourceLines =
    "*PaletteShell.title: Templates\n"
    "*PaletteShell*PaletteForm.height: 300\n"
    "*PaletteShell*PaletteForm.width: 200\n"
    "*PaletteShell*Close.labelString: Close\n";
