#ifndef QUORVEL_TEST_PALETTESHELLTABLE_H
#define QUORVEL_TEST_PALETTESHELLTABLE_H

// The templates window: the handlers its callbacks call. The rest of the
// design is in editor/palettes/PaletteShell.i; the icons of the templates are made
// in code.

#define PALETTE_SHELL_HANDLERS(H) H(closePalette)

#endif
