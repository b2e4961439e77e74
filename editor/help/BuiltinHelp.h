#ifndef QUORVEL_BUILTINHELP_H
#define QUORVEL_BUILTINHELP_H

// The builder's own help document as lines of the built-in resource text
// (the help resource format, "*RyvHelp.help_<id>.<resource>"), read by the
// read-only help window under its own shell. Its source is written by
// genhelp from editor/help/BuiltinHelp.hlp, a help file that the help window
// edits (`cmake --build <dir> --target builtinhelp`).
extern const char *const builtinHelp;

#endif
