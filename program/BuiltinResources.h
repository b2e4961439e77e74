#ifndef QUORVEL_BUILTINRESOURCES_H
#define QUORVEL_BUILTINRESOURCES_H

// The built-in resource text, merged under the user's own resources at
// start-up: one NUL-terminated text in X resource file syntax, in the
// encoding of the locale and with font sets of it in a multibyte locale,
// beginning and ending with a line break, one resource a line. In order:
// the global lines (fonts, the look of shared widgets), the popup menu
// labels, the sections of the editor's windows, the message lines and the
// builder's own help document.
// Made at the first call and kept for the process.
const char *builtinResources();

#endif
