#ifndef QUORVEL_TEST_PALETTESHELLTABLE_H
#define QUORVEL_TEST_PALETTESHELLTABLE_H

// The templates window: its widgets in creation order and its handler slots.
// The rest of the design is in editor/palettes/PaletteShell.i; the icons of the
// templates are made in code.

#define PALETTE_SHELL_WIDGETS(M) M(PaletteForm) M(Close)

#define PALETTE_SHELL_HANDLERS(H) H(closePalette)

#endif
