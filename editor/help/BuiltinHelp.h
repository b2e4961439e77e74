#ifndef QUORVEL_BUILTINHELP_H
#define QUORVEL_BUILTINHELP_H

// The builder's own help document as lines of the built-in resource text
// (the help resource format, "*RyvHelp.help_<id>.<resource>"), read by the
// read-only help window under its own shell.
extern const char *const builtinHelp;

#endif
