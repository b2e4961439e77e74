/*
 * Lists the help window's handlers as an X-macro and its texts and settings as constexpr arrays,
 * which the design test packs into a WindowTable::Table and holds against the window's design
 * file.
 */
#ifndef QUORVEL_TEST_RYVHELPTABLE_H
#define QUORVEL_TEST_RYVHELPTABLE_H

#include "tests/editor/WindowTable.h"

// The help window as a user knows it and its code relies on: the handlers
// its callbacks call, its labels, mnemonics and accelerators, and the
// settings that decide what can be done with it. The rest of the design is
// in editor/help/RyvHelp.i.

#define RYV_HELP_HANDLERS(H) \
    H(titleDialogMap) H(titleChanged) H(identDialogMap) H(identChanged) H(cancelFindDialog) H(mapFindDialog) \
    H(okFindDialog) H(saveFile) H(exitRyvHelp) H(contentsButtonChanged) H(do_backward) H(do_forward) \
    H(do_lastSection) H(do_nextSection) H(textValueChanged) H(mapExportDialog) H(do_export) H(exportTypeChanged)

// Each row gives a widget name, its label, then a mnemonic and an accelerator, null where the
// widget has none. The mnemonic is a letter of the label, as "d" in "Find ...", and the
// accelerator is written in translation syntax, as "Ctrl<Key>f". The window's own title comes
// first, under the name "RyvHelp".
inline constexpr WindowTable::Text ryvHelpTexts[] = {
    {"RyvHelp", "Help System", nullptr, nullptr},
    {"titleDialog", "Change Section Title", nullptr, nullptr},
    {"identDialog", "Change Identifier", nullptr, nullptr},
    {"findDialog", "Find Dialog", nullptr, nullptr},
    {"findBeginToggle", "Search from the beginning", nullptr, nullptr},
    {"findCaseToggle", "Case sensitive", nullptr, nullptr},
    {"File", "File", "F", nullptr},
    {"Save", "Save", "S", "Ctrl<Key>s"},
    {"exportLatex", "Export ...", "E", "Ctrl<Key>e"},
    {"Exit", "Close", "C", "<Key>Escape"},
    {"Edit", "Edit", "E", nullptr},
    {"View", "View", "V", nullptr},
    {"contentsButton", "Contents", "C", "Ctrl<Key>c"},
    {"Navigate", "Navigate", "N", nullptr},
    {"findButton", "Find ...", "d", "Ctrl<Key>f"},
    {"historyBack", "History Backward", "B", "Ctrl<Key>Left"},
    {"historyForward", "History Forward", "F", "Ctrl<Key>Right"},
    {"lastSection", "Last Section", "L", "Ctrl<Key>Prior"},
    {"nextSection", "Next Section", "N", "Ctrl<Key>Next"},
    {"titleLabel", "Title:", nullptr, nullptr},
    {"quickHelp", " ", nullptr, nullptr},
    {"exportDialog", "Export", nullptr, nullptr},
    {"plainText", "Plain Text", nullptr, nullptr},
    {"latexFormat", "Latex", nullptr, nullptr},
    {"htmlText", "HTML", nullptr, nullptr},
    {"exportType", "Export Format:", nullptr, nullptr},
};

// Each row names a widget, one of its resources and the value as text: booleans as "0" or "1",
// enumerations by their Xm constant names. With autoUnmanage at "0", the find dialog stays managed
// after OK, while the export dialog unmanages itself.
inline constexpr WindowTable::Setting ryvHelpSettings[] = {
    {"titleDialog", "dialogStyle", "XmDIALOG_FULL_APPLICATION_MODAL"},
    {"identDialog", "dialogStyle", "XmDIALOG_FULL_APPLICATION_MODAL"},
    {"findDialog", "autoUnmanage", "0"},
    {"exportDialog", "autoUnmanage", "1"},
    {"panedWindow", "orientation", "XmHORIZONTAL"},
    {"text", "wordWrap", "1"},
    {"text", "scrollHorizontal", "0"},
    {"titleText", "editable", "0"},
    {"titleText", "cursorPositionVisible", "0"},
};

#endif
