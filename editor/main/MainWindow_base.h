// MainWindow_base.h: the widget tree of the window MainWindow, written by genbase
// from editor/main/MainWindow.i; regenerate it instead of editing it. The class
// MainWindow derives from it and implements its handlers.
#ifndef QUORVEL_MainWindow_base_H
#define QUORVEL_MainWindow_base_H

#include "editor/shared/GeneratedWindow.h"

// Holds the widget handles of the main editor window and routes every Xt callback on them to a
// handler that a subclass must supply. The constructor builds only the window body; each dialog is
// built on demand by its make function, which the matching static manage callback calls. Every
// handler is pure virtual, so only a subclass that overrides each one can be instantiated. Each
// static _CB function has the XtCallbackProc shape, so it can be registered with Xt and forward to
// its handler. resourceLines carries the default texts, which reach these widgets through their
// names.
class MainWindow_base : public GeneratedWindow {
public:
    // Builds the window: its own top-level shell when parent is a shell
    // (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations. Its dialogs wait until they are first needed.
    MainWindow_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*MainWindow..." line each.
    static const char *const resourceLines;

    // Each dialog of the window, with the widgets inside it, is made when
    // first needed; its widgets are null until then. make<Dialog> makes it
    // once, connects it and calls dialogMade.
    void makeProductInfoDialog();
    // Being public, these can also be called from outside the class hierarchy, so a dialog's
    // widgets can be built and filled in before its first manage callback runs.
    void makeProjectNewDialog();
    void makeProjectSettingsDialog();
    void makeProjectGenerateDialog();
    void makeGridDialog();
    void makeSaveProjectDialog();
    void makeLoadProjectDialog();
    void makeLoadInterfaceDialog();
    void makeOverwriteDialog();
    void makeExecuteDialog();

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    // Each handle from here on starts null, so code can test whether createWidgets or a make
    // function has built that widget yet; baseWidget above has no initialiser and holds an
    // indeterminate value until it is assigned.
    Widget XmForm_1 = nullptr;
    Widget MenuBar = nullptr;
    Widget File = nullptr;
    Widget FileMenu = nullptr;
    Widget ProjectNew = nullptr;
    Widget FileOpen = nullptr;
    Widget FileSave = nullptr;
    Widget FileSaveAs = nullptr;
    Widget FileExit = nullptr;
    Widget Project = nullptr;
    Widget ProjectMenu = nullptr;
    Widget ProjectSettings = nullptr;
    Widget ProjectPalette = nullptr;
    Widget ProjectLoadInterface = nullptr;
    Widget ProjectShowHelp = nullptr;
    Widget ProjectGenerate = nullptr;
    Widget ProjectExecute = nullptr;
    Widget Widgets = nullptr;
    Widget WidgetsMenu = nullptr;
    Widget WidgetsPalette = nullptr;
    Widget XmSeparator = nullptr;
    Widget ShellMenuButton = nullptr;
    Widget ShellMenu = nullptr;
    Widget ManagerMenuButton = nullptr;
    Widget ManagerMenu = nullptr;
    Widget PrimitivesMenuButton = nullptr;
    Widget PrimitivesMenu = nullptr;
    Widget DialogsMenuButton = nullptr;
    Widget DialogsMenu = nullptr;
    Widget Options = nullptr;
    Widget OptionsMenu = nullptr;
    Widget OptionsGrid = nullptr;
    Widget UpdatePolicy = nullptr;
    Widget UpdatePolicyMenu = nullptr;
    Widget minimalRefreshButton = nullptr;
    Widget optimalRefreshButton = nullptr;
    Widget autoSaveButton = nullptr;
    Widget autoSaveMenu = nullptr;
    Widget autoSaveOff = nullptr;
    Widget autoSave1 = nullptr;
    Widget autoSave3 = nullptr;
    Widget autoSave10 = nullptr;
    Widget quickHelpToggle = nullptr;
    Widget XmSeparator_2 = nullptr;
    Widget OptionsSave = nullptr;
    Widget Help = nullptr;
    Widget HelpMenu = nullptr;
    Widget HelpForHelp = nullptr;
    Widget HelpTutorial = nullptr;
    Widget HelpOnContext = nullptr;
    Widget XmSeparator_1 = nullptr;
    Widget HelpProduct = nullptr;
    Widget OpenIcon = nullptr;
    Widget SaveIcon = nullptr;
    Widget PaletteIcon = nullptr;
    Widget ProductIcon = nullptr;
    Widget XmSeparator_3 = nullptr;
    Widget WidgetPaletteIcon = nullptr;
    Widget XmPanedWindow_1 = nullptr;
    Widget ViewForm = nullptr;
    Widget ViewLabel = nullptr;
    Widget MessageForm = nullptr;
    Widget MessageLabel = nullptr;
    Widget XmScrolledWindow_1 = nullptr;
    Widget XmText_1 = nullptr;
    Widget MessageClearButton = nullptr;
    Widget quickHelp = nullptr;
    Widget TestModeToggle = nullptr;
    // The dialog handles, from ProductInfoDialog down to executeDialog, appear in the same order
    // as the make functions declared above.
    Widget ProductInfoDialog = nullptr;
    Widget PIClose = nullptr;
    Widget XmLabel_1 = nullptr;
    Widget ProductInfoLabel = nullptr;
    Widget ProjectNewDialog = nullptr;
    Widget ProjectNewLabel = nullptr;
    Widget ProjectNewText = nullptr;
    Widget ProjectNewOk = nullptr;
    Widget ProjectNewCancel = nullptr;
    Widget ProjectNewHelp = nullptr;
    Widget ProjectNewSeparator = nullptr;
    Widget ProjectSettingsDialog = nullptr;
    Widget PSNameLabel = nullptr;
    Widget PSNameText = nullptr;
    Widget PSPaletteLabel = nullptr;
    Widget PSPaletteText = nullptr;
    Widget PSLangMenu = nullptr;
    Widget PSLangOptionMenu = nullptr;
    Widget XmSeparator_4 = nullptr;
    Widget PSStartLabel = nullptr;
    Widget PCStartText = nullptr;
    Widget PSOk = nullptr;
    Widget PSCancel = nullptr;
    Widget PSHelp = nullptr;
    Widget PSSourceDirLabel = nullptr;
    Widget PSSourceDirText = nullptr;
    Widget PSPaletteFiles = nullptr;
    Widget PSSourceDirFiles = nullptr;
    Widget PSPaletteFileSB = nullptr;
    Widget PSSourceDirFileSB = nullptr;
    Widget ProjectGenerateDialog = nullptr;
    Widget PGOk = nullptr;
    Widget PGCancel = nullptr;
    Widget PGHelp = nullptr;
    Widget StubsGenerateToggle = nullptr;
    Widget ImakefileGenerateToggle = nullptr;
    Widget MainGenerateToggle = nullptr;
    Widget XmSeparator_5 = nullptr;
    Widget GridDialog = nullptr;
    Widget GridOk = nullptr;
    Widget GridCancel = nullptr;
    Widget GridHelp = nullptr;
    Widget GridSeparator = nullptr;
    Widget GridRadioBox = nullptr;
    Widget GridModeOn = nullptr;
    Widget GridModeOff = nullptr;
    Widget GridValueLabel = nullptr;
    Widget GridValue = nullptr;
    Widget saveProjectDialog = nullptr;
    Widget loadProjectDialog = nullptr;
    Widget loadInterfaceDialog = nullptr;
    Widget overwriteDialog = nullptr;
    Widget owOk = nullptr;
    Widget owCancel = nullptr;
    Widget owHelp = nullptr;
    Widget scrolledWindow_1 = nullptr;
    Widget overwriteFilesList = nullptr;
    Widget executeDialog = nullptr;
    Widget executeRowColumn = nullptr;
    Widget xmkmfToggleButton = nullptr;
    Widget makeDependToggleButton = nullptr;
    Widget makeToggleButton = nullptr;
    Widget execToggleButton = nullptr;
    Widget separator_1 = nullptr;
    Widget execOkButton = nullptr;
    Widget execCancelButton = nullptr;
    Widget execHelpButton = nullptr;
    Widget StopIcon = nullptr;
    Widget ExecIcon = nullptr;

    // The handlers of the callbacks, in order of first use.
    virtual void showHelp(Widget w, XtPointer callData) = 0;
    // Pure virtual: MainWindow, or any other subclass, must override every one of these or it
    // stays abstract. Each takes the widget and the call data of its callback, and the type of the
    // call data depends on which callback list of that widget fired. The client data slot is
    // absent because the object itself is the receiver.
    virtual void showWidgetPalette(Widget w, XtPointer callData) = 0;
    virtual void quickHelpMenuMap(Widget w, XtPointer callData) = 0;
    virtual void updatePolicyChanged(Widget w, XtPointer callData) = 0;
    virtual void autoSaveEntry(Widget w, XtPointer callData) = 0;
    virtual void autoSaveMap(Widget w, XtPointer callData) = 0;
    virtual void quickHelpChanged(Widget w, XtPointer callData) = 0;
    virtual void saveOptions(Widget w, XtPointer callData) = 0;
    virtual void DoHelpForHelp(Widget w, XtPointer callData) = 0;
    virtual void DoContextHelp(Widget w, XtPointer callData) = 0;
    virtual void testModeChanged(Widget w, XtPointer callData) = 0;
    virtual void projectNewMapped(Widget w, XtPointer callData) = 0;
    virtual void newProject(Widget w, XtPointer callData) = 0;
    virtual void newProjectCancel(Widget w, XtPointer callData) = 0;
    virtual void newProjectHelp(Widget w, XtPointer callData) = 0;
    virtual void projectSettingsMap(Widget w, XtPointer callData) = 0;
    virtual void projectSettingsOk(Widget w, XtPointer callData) = 0;
    virtual void projectSettingsCancel(Widget w, XtPointer callData) = 0;
    virtual void projectSettingsHelp(Widget w, XtPointer callData) = 0;
    virtual void PSPaletteFileChanged(Widget w, XtPointer callData) = 0;
    virtual void PSSourceDirChanged(Widget w, XtPointer callData) = 0;
    virtual void generateOk(Widget w, XtPointer callData) = 0;
    virtual void generateCancel(Widget w, XtPointer callData) = 0;
    virtual void generateHelp(Widget w, XtPointer callData) = 0;
    virtual void gridMap(Widget w, XtPointer callData) = 0;
    virtual void gridOkCB(Widget w, XtPointer callData) = 0;
    virtual void gridCancelCB(Widget w, XtPointer callData) = 0;
    virtual void gridHelpCB(Widget w, XtPointer callData) = 0;
    virtual void saveProjectOk(Widget w, XtPointer callData) = 0;
    virtual void loadProjectOk(Widget w, XtPointer callData) = 0;
    virtual void loadInterfaceOk(Widget w, XtPointer callData) = 0;
    virtual void do_overwrite(Widget w, XtPointer callData) = 0;
    virtual void overwriteCancel(Widget w, XtPointer callData) = 0;
    virtual void overwriteHelp(Widget w, XtPointer callData) = 0;
    virtual void executeOk(Widget w, XtPointer callData) = 0;
    virtual void executeCancel(Widget w, XtPointer callData) = 0;
    virtual void executeHelp(Widget w, XtPointer callData) = 0;
    virtual void do_stop(Widget w, XtPointer callData) = 0;

    // Creates the widgets with the values set in code, in creation order.
    void createWidgets();
    // Connects each callback to its handler's trampoline or to manageWidget.
    void addCallbacks();
    // Sets the resources that name another widget, once every widget exists;
    // a cascade inside a menu gets its pane when that menu is first opened.
    void addRelations();

    // Callbacks of the manage connections to a dialog: make it, manage it.
    static void manageProductInfoDialog_CB(Widget w, XtPointer window, XtPointer callData);
    // Static because Xt calls plain function pointers, not member functions; the window argument
    // is whatever client data was given when the callback was registered.
    static void manageProjectNewDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageProjectSettingsDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageProjectGenerateDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageGridDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageSaveProjectDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageLoadProjectDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageLoadInterfaceDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageOverwriteDialog_CB(Widget w, XtPointer window, XtPointer callData);
    static void manageExecuteDialog_CB(Widget w, XtPointer window, XtPointer callData);

    // Xt callbacks that call the handlers through the virtual table.
    static void showHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    // There is exactly one of these for each pure virtual handler, named after it with _CB
    // appended, which is why gridOkCB has the trampoline gridOkCB_CB.
    static void showWidgetPalette_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void quickHelpMenuMap_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void updatePolicyChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void autoSaveEntry_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void autoSaveMap_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void quickHelpChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void saveOptions_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void DoHelpForHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void DoContextHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void testModeChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void projectNewMapped_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void newProject_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void newProjectCancel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void newProjectHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void projectSettingsMap_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void projectSettingsOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void projectSettingsCancel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void projectSettingsHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void PSPaletteFileChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void PSSourceDirChanged_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void generateOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void generateCancel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void generateHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void gridMap_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void gridOkCB_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void gridCancelCB_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void gridHelpCB_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void saveProjectOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void loadProjectOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void loadInterfaceOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_overwrite_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void overwriteCancel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void overwriteHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void executeOk_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void executeCancel_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void executeHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    static void do_stop_CB(Widget w, XtPointer clientData, XtPointer callData);
};

#endif
