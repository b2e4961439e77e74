#ifndef QUORVEL_TEST_TEXTEDITTABLE_H
#define QUORVEL_TEST_TEXTEDITTABLE_H

#include "tests/editor/WindowTable.h"

// The text editor as a user knows it: its widgets in creation order, its
// handler slots, its labels and mnemonics, and the settings that shape it.
// The rest of the design is in editor/resources/TextEdit.i.

#define TEXT_EDIT_WIDGETS(M) \
    M(form) M(menuBar) M(fileMenuButton) M(fileMenu) M(fileImport) M(fileExport) M(XmSeparator) \
    M(fileCloseAndSave) M(fileClose) M(editMenuButton) M(editMenu) M(editCut) M(editCopy) M(editPaste) \
    M(helpMenuButton) M(helpMenu) M(helpHelp) M(helpQuickhelp) M(fileImportDialog) M(fileExportDialog) \
    M(scrolledWindow) M(text) M(quickHelpLabel)

#define TEXT_EDIT_DIALOGS(D) D(fileImportDialog, FileImportDialog) D(fileExportDialog, FileExportDialog)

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
    {"form", "width", "502"},
    {"form", "height", "247"},
    {"menuBar", "menuHelpWidget", "helpMenuButton"},
    {"text", "editMode", "XmMULTI_LINE_EDIT"},
    {"scrolledWindow", "topWidget", "menuBar"},
    {"scrolledWindow", "bottomWidget", "quickHelpLabel"},
    {"quickHelpLabel", "alignment", "XmALIGNMENT_BEGINNING"},
};

#endif
