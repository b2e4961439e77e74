#ifndef QUORVEL_TEST_TEXTEDITTABLE_H
#define QUORVEL_TEST_TEXTEDITTABLE_H

#include "tests/editor/WindowTable.h"

// The text editor as a user knows it and its code relies on: the handlers
// its callbacks call, its labels and mnemonics, and the settings that decide
// what can be done with it. The rest of the design is in
// editor/resources/TextEdit.i.

#define TEXT_EDIT_HANDLERS(H) \
    H(saveAndExit) H(doExit) H(cutText) H(copyText) H(pasteText) H(helpMe) H(quickHelpChanged) H(importFile) \
    H(exportFile)

inline constexpr WindowTable::Text textEditTexts[] = {
    {"TextEdit", "Text Editor", nullptr, nullptr},
    {"fileMenuButton", "File", "F", nullptr},
    {"fileImport", "Import ...", "I", nullptr},
    {"fileExport", "Export ...", "E", nullptr},
    {"fileCloseAndSave", "Save and Close", "S", nullptr},
    {"fileClose", "Close", "C", nullptr},
    {"editMenuButton", "Edit", "E", nullptr},
    {"editCut", "Cut", "C", nullptr},
    {"editCopy", "Copy", "o", nullptr},
    {"editPaste", "Paste", "P", nullptr},
    {"helpMenuButton", "Help", "H", nullptr},
    {"helpHelp", "Help", "H", nullptr},
    {"helpQuickhelp", "Quickhelp", "Q", nullptr},
    {"fileImportDialog", "Import", nullptr, nullptr},
    {"fileExportDialog", "Export", nullptr, nullptr},
    {"quickHelpLabel", " ", nullptr, nullptr},
};

inline constexpr WindowTable::Setting textEditSettings[] = {
    {"menuBar", "menuHelpWidget", "helpMenuButton"},
    {"text", "editMode", "XmMULTI_LINE_EDIT"},
    {"quickHelpLabel", "alignment", "XmALIGNMENT_BEGINNING"},
};

#endif
