/*
 * Describes the main window as the tests expect a user to find it, as X-macros and constant
 * tables. The widget and handler lists are fed to a caller's one-argument macro, so one list can
 * become strings, member entries or overrides. The dialog list gives pairs, and a two-argument
 * macro such as the fixture's QUORVEL_MAKE_DIALOG_OF_WINDOW pastes the second name after "make",
 * turning saveProjectDialog, SaveProjectDialog into window->makeSaveProjectDialog(). The arrays
 * are inline constexpr, so every file that includes this header shares one definition, and callers
 * size them with std::size. MainWindowDesignTest bundles the stringized handlers, texts and
 * settings into a WindowTable::Table and hands it to expectDesign together with the loaded design.
 */
#ifndef QUORVEL_TEST_MAINWINDOWTABLE_H
#define QUORVEL_TEST_MAINWINDOWTABLE_H

#include "tests/editor/WindowTable.h"

// The main window as a user knows it: its widgets in creation order, its
// handler slots, its labels and mnemonics, and the settings that decide what
// can be done with it. The rest of the design is in editor/main/MainWindow.i.

#define MAIN_WINDOW_WIDGETS(M) \
    M(XmForm_1) M(MenuBar) M(File) M(FileMenu) M(ProjectNew) M(FileOpen) M(FileSave) M(FileSaveAs) M(FileExit) \
    M(Project) M(ProjectMenu) M(ProjectSettings) M(ProjectPalette) M(ProjectLoadInterface) M(ProjectShowHelp) \
    M(ProjectGenerate) M(ProjectExecute) M(Widgets) M(WidgetsMenu) M(WidgetsPalette) M(XmSeparator) \
    M(ShellMenuButton) M(ShellMenu) M(ManagerMenuButton) M(ManagerMenu) M(PrimitivesMenuButton) \
    M(PrimitivesMenu) M(DialogsMenuButton) M(DialogsMenu) M(Options) M(OptionsMenu) M(OptionsGrid) \
    M(UpdatePolicy) M(UpdatePolicyMenu) M(minimalRefreshButton) M(optimalRefreshButton) M(autoSaveButton) \
    M(autoSaveMenu) M(autoSaveOff) M(autoSave1) M(autoSave3) M(autoSave10) M(quickHelpToggle) M(XmSeparator_2) \
    M(OptionsSave) M(Help) M(HelpMenu) M(HelpForHelp) M(HelpTutorial) M(HelpOnContext) M(XmSeparator_1) \
    M(HelpProduct) M(OpenIcon) M(SaveIcon) M(PaletteIcon) M(ProductIcon) M(XmSeparator_3) M(WidgetPaletteIcon) \
    M(XmPanedWindow_1) M(ViewForm) M(ViewLabel) M(MessageForm) M(MessageLabel) M(XmScrolledWindow_1) M(XmText_1) \
    M(MessageClearButton) M(quickHelp) M(TestModeToggle) M(ProductInfoDialog) M(PIClose) M(XmLabel_1) \
    M(ProductInfoLabel) M(ProjectNewDialog) M(ProjectNewLabel) M(ProjectNewText) M(ProjectNewOk) \
    M(ProjectNewCancel) M(ProjectNewHelp) M(ProjectNewSeparator) M(ProjectSettingsDialog) M(PSNameLabel) \
    M(PSNameText) M(PSPaletteLabel) M(PSPaletteText) M(PSLangMenu) M(PSLangOptionMenu) M(XmSeparator_4) \
    M(PSStartLabel) M(PCStartText) M(PSOk) M(PSCancel) M(PSHelp) M(PSSourceDirLabel) M(PSSourceDirText) \
    M(PSPaletteFiles) M(PSSourceDirFiles) M(PSPaletteFileSB) M(PSSourceDirFileSB) M(ProjectGenerateDialog) \
    M(PGOk) M(PGCancel) M(PGHelp) M(StubsGenerateToggle) M(ImakefileGenerateToggle) M(MainGenerateToggle) \
    M(XmSeparator_5) M(GridDialog) M(GridOk) M(GridCancel) M(GridHelp) M(GridSeparator) M(GridRadioBox) \
    M(GridModeOn) M(GridModeOff) M(GridValueLabel) M(GridValue) M(saveProjectDialog) M(loadProjectDialog) \
    M(loadInterfaceDialog) M(overwriteDialog) M(owOk) M(owCancel) M(owHelp) M(scrolledWindow_1) \
    M(overwriteFilesList) M(executeDialog) M(executeRowColumn) M(xmkmfToggleButton) M(makeDependToggleButton) \
    M(makeToggleButton) M(execToggleButton) M(separator_1) M(execOkButton) M(execCancelButton) M(execHelpButton) \
    M(StopIcon) M(ExecIcon)

// The dialogs, made when first needed: member, then the name its make
// function carries.
#define MAIN_WINDOW_DIALOGS(D) \
    D(ProductInfoDialog, ProductInfoDialog) D(ProjectNewDialog, ProjectNewDialog) \
    D(ProjectSettingsDialog, ProjectSettingsDialog) D(ProjectGenerateDialog, ProjectGenerateDialog) \
    D(GridDialog, GridDialog) D(saveProjectDialog, SaveProjectDialog) D(loadProjectDialog, LoadProjectDialog) \
    D(loadInterfaceDialog, LoadInterfaceDialog) D(overwriteDialog, OverwriteDialog) \
    D(executeDialog, ExecuteDialog)

// The window's handler slots in the same names and order as HANDLERS in the base test.
// MainWindowDesignTest stringizes each one, so showHelp becomes "showHelp", to make the table's
// list of handler names. A slot added to the window must be added here too.
#define MAIN_WINDOW_HANDLERS(H) \
    H(showHelp) H(showWidgetPalette) H(quickHelpMenuMap) H(updatePolicyChanged) H(autoSaveEntry) H(autoSaveMap) \
    H(quickHelpChanged) H(saveOptions) H(DoHelpForHelp) H(DoContextHelp) H(testModeChanged) H(projectNewMapped) \
    H(newProject) H(newProjectCancel) H(newProjectHelp) H(projectSettingsMap) H(projectSettingsOk) \
    H(projectSettingsCancel) H(projectSettingsHelp) H(PSPaletteFileChanged) H(PSSourceDirChanged) H(generateOk) \
    H(generateCancel) H(generateHelp) H(gridMap) H(gridOkCB) H(gridCancelCB) H(gridHelpCB) H(saveProjectOk) \
    H(loadProjectOk) H(loadInterfaceOk) H(do_overwrite) H(overwriteCancel) H(overwriteHelp) H(executeOk) \
    H(executeCancel) H(executeHelp) H(do_stop)

// One row per widget that shows text: its name, the label or title as the design file must hold
// it, and the mnemonic letter, with nullptr where there is none. The first row is the window
// itself under "MainWindow", the name MainWindowDesignTest opens. Dialogs are listed with their
// titles. Within each menu the mnemonics differ and each one appears in its label, as in "Save as
// ..." with "a". The fourth field is nullptr in every row here.
inline constexpr WindowTable::Text mainWindowTexts[] = {
    {"MainWindow", "Quorvel", nullptr, nullptr},
    {"File", "File", "F", nullptr},
    {"ProjectNew", "New ...", "N", nullptr},
    {"FileOpen", "Open ...", "O", nullptr},
    {"FileSave", "Save", "S", nullptr},
    {"FileSaveAs", "Save as ...", "a", nullptr},
    {"FileExit", "Exit", "x", nullptr},
    {"Project", "Project", "P", nullptr},
    {"ProjectSettings", "Settings", "S", nullptr},
    {"ProjectPalette", "Templates", "T", nullptr},
    {"ProjectLoadInterface", "Interface add ...", "a", nullptr},
    {"ProjectShowHelp", "Show Help", "H", nullptr},
    {"ProjectGenerate", "Code generation ...", "g", nullptr},
    {"ProjectExecute", "Execute ...", "E", nullptr},
    {"Widgets", "Widgets", "W", nullptr},
    {"WidgetsPalette", "Palette", "P", nullptr},
    {"ShellMenuButton", "Shells", nullptr, nullptr},
    {"ManagerMenuButton", "Manager", nullptr, nullptr},
    {"PrimitivesMenuButton", "Primitives", nullptr, nullptr},
    {"DialogsMenuButton", "Dialogs", nullptr, nullptr},
    {"Options", "Options", "O", nullptr},
    {"OptionsGrid", "Grid", "G", nullptr},
    {"UpdatePolicy", "Update policy", "U", nullptr},
    {"minimalRefreshButton", "mimimal", nullptr, nullptr},
    {"optimalRefreshButton", "optimal", nullptr, nullptr},
    {"autoSaveButton", "Auto Saving", "A", nullptr},
    {"autoSaveOff", "Off", nullptr, nullptr},
    {"autoSave1", "1 min", nullptr, nullptr},
    {"autoSave3", "3 min", nullptr, nullptr},
    {"autoSave10", "10 min", nullptr, nullptr},
    {"quickHelpToggle", "Use Quick-Help", nullptr, nullptr},
    {"OptionsSave", "Save", "S", nullptr},
    {"Help", "Help", "H", nullptr},
    {"HelpForHelp", "On Help", "O", nullptr},
    {"HelpTutorial", "Tutorial", "T", nullptr},
    {"HelpOnContext", "On Context", "C", nullptr},
    {"HelpProduct", "Product information", "P", nullptr},
    {"quickHelp", " ", nullptr, nullptr},
    {"ViewLabel", "Interfaces:", nullptr, nullptr},
    {"MessageLabel", "Output:", nullptr, nullptr},
    {"MessageClearButton", "Clear", nullptr, nullptr},
    {"TestModeToggle", "Test mode", nullptr, nullptr},
    {"ProductInfoDialog", "Product information", nullptr, nullptr},
    {"PIClose", "Close", nullptr, nullptr},
    {"ProjectNewDialog", "New project", nullptr, nullptr},
    {"ProjectNewLabel", "Project name:", nullptr, nullptr},
    {"ProjectNewOk", "Ok", nullptr, nullptr},
    {"ProjectNewCancel", "Cancel", nullptr, nullptr},
    {"ProjectNewHelp", "Help", nullptr, nullptr},
    {"ProjectSettingsDialog", "Project settings", nullptr, nullptr},
    {"PSNameLabel", "Project name:", nullptr, nullptr},
    {"PSPaletteLabel", "Templates:", nullptr, nullptr},
    {"PSLangOptionMenu", "Code generation:", nullptr, nullptr},
    {"PSStartLabel", "Startup Interface:", nullptr, nullptr},
    {"PSOk", "Ok", nullptr, nullptr},
    {"PSCancel", "Cancel", nullptr, nullptr},
    {"PSHelp", "Help", nullptr, nullptr},
    {"PSSourceDirLabel", "Source Path:", nullptr, nullptr},
    {"PSPaletteFiles", "...", nullptr, nullptr},
    {"PSSourceDirFiles", "...", nullptr, nullptr},
    {"PSPaletteFileSB", "Template file", nullptr, nullptr},
    {"PSSourceDirFileSB", "Source directory", nullptr, nullptr},
    {"ProjectGenerateDialog", "Code generation", nullptr, nullptr},
    {"PGOk", "Ok", nullptr, nullptr},
    {"PGCancel", "Cancel", nullptr, nullptr},
    {"PGHelp", "Help", nullptr, nullptr},
    {"StubsGenerateToggle", "Overwrite stubs", nullptr, nullptr},
    {"ImakefileGenerateToggle", "Imakefile", nullptr, nullptr},
    {"MainGenerateToggle", "Main programm", nullptr, nullptr},
    {"GridDialog", "Grid", nullptr, nullptr},
    {"GridOk", "Ok", nullptr, nullptr},
    {"GridCancel", "Cancel", nullptr, nullptr},
    {"GridHelp", "Help", nullptr, nullptr},
    {"GridModeOn", "Grid on", nullptr, nullptr},
    {"GridModeOff", "Grid off", nullptr, nullptr},
    {"GridValueLabel", "Spacing:", nullptr, nullptr},
    {"saveProjectDialog", "Save as", nullptr, nullptr},
    {"loadProjectDialog", "Load project", nullptr, nullptr},
    {"loadInterfaceDialog", "Load interface", nullptr, nullptr},
    {"overwriteDialog", "Write the following files?", nullptr, nullptr},
    {"owOk", "Write", nullptr, nullptr},
    {"owCancel", "Do nothing", nullptr, nullptr},
    {"owHelp", "Help", nullptr, nullptr},
    {"executeDialog", "Execute program", nullptr, nullptr},
    {"xmkmfToggleButton", "xmkmf", nullptr, nullptr},
    {"makeDependToggleButton", "make depend", nullptr, nullptr},
    {"makeToggleButton", "make", nullptr, nullptr},
    {"execToggleButton", "program", nullptr, nullptr},
    {"execOkButton", "OK", nullptr, nullptr},
    {"execCancelButton", "Cancel", nullptr, nullptr},
    {"execHelpButton", "Help", nullptr, nullptr},
};

// Settings as widget, resource name without its XmN prefix, and value as text: Motif enum names
// such as XmTEAR_OFF_ENABLED, "1" or "0" for booleans, numbers, and file masks. The four
// widget-class menus can be torn off. The three row-columns that offer one choice among several
// have radio behaviour. The output text can be neither edited nor shows a cursor. The file boxes
// filter by extension, or show folders only for the source path. The grid spacing runs from 1 to
// 50 and starts at 10, inside that range.
inline constexpr WindowTable::Setting mainWindowSettings[] = {
    {"ShellMenu", "tearOffModel", "XmTEAR_OFF_ENABLED"},
    {"ManagerMenu", "tearOffModel", "XmTEAR_OFF_ENABLED"},
    {"PrimitivesMenu", "tearOffModel", "XmTEAR_OFF_ENABLED"},
    {"DialogsMenu", "tearOffModel", "XmTEAR_OFF_ENABLED"},
    {"UpdatePolicyMenu", "radioBehavior", "1"},
    {"autoSaveMenu", "radioBehavior", "1"},
    {"executeRowColumn", "radioBehavior", "1"},
    {"XmText_1", "editable", "0"},
    {"XmText_1", "cursorPositionVisible", "0"},
    {"PSPaletteFileSB", "dirMask", "*.pal"},
    {"PSSourceDirFileSB", "fileTypeMask", "XmFILE_DIRECTORY"},
    {"saveProjectDialog", "dirMask", "*.prj"},
    {"loadProjectDialog", "dirMask", "*.prj"},
    {"loadInterfaceDialog", "dirMask", "*.i"},
    {"overwriteFilesList", "selectionPolicy", "XmMULTIPLE_SELECT"},
    {"GridValue", "minimum", "1"},
    {"GridValue", "maximum", "50"},
    {"GridValue", "value", "10"},
};

#endif
