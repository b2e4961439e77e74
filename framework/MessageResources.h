#ifndef QUORVEL_MESSAGERESOURCES_H
#define QUORVEL_MESSAGERESOURCES_H

// The message lines of the built-in resource text: one line "KEY:\ttext\n"
// per message key, in X resource file syntax (a line break inside a text is
// written as backslash and n), ISO 8859-1. One NUL-terminated text, to be
// merged with the rest of the built-in resource text.
extern const char messageResources[];

// The built-in text of a message key as it stands in messageResources
// (escapes not yet resolved), or null for a key that is not in the table.
const char *builtinMessageValue(const char *key);

#endif
