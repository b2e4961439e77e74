// MainWindow_base.h: the widget tree of the window MainWindow, written by genbase
// from editor/ui/MainWindow.i; regenerate it instead of editing it. The class
// MainWindow derives from it and implements its handlers.
#ifndef QUORVEL_MainWindow_base_H
#define QUORVEL_MainWindow_base_H

#include "editor/GeneratedWindow.h"

// Every handler below is pure virtual, so this class is abstract: only a subclass that overrides
// all of them, such as MainWindow, can be built. The members are protected so that subclass
// reaches the widgets and handlers directly.
class MainWindow_base : public GeneratedWindow {
public:
    // Builds the whole window: its own top-level shell when parent is a
    // shell (null stands for the first application shell), otherwise a frame
    // inside parent made with args; then createWidgets, addCallbacks and
    // addRelations.
    MainWindow_base(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0);

    // The window's lines of the built-in resource text: its labels, titles
    // and quick-help lines, one "*MainWindow..." line each.
    static const char *const resourceLines;

protected:
    // The root, then every designed widget, named as designed.
    Widget baseWidget;
    // Each member below is a plain Widget handle set by createWidgets during construction, so none
    // of them names a widget before that call has run.
    Widget XmForm_1;
    Widget MenuBar;
    Widget File;
    Widget FileMenu;
    Widget ProjectNew;
    Widget FileOpen;
    Widget FileSave;
    Widget FileSaveAs;
    Widget FileExit;
    Widget Project;
    Widget ProjectMenu;
    Widget ProjectSettings;
    Widget ProjectPalette;
    Widget ProjectLoadInterface;
    Widget ProjectShowHelp;
    Widget ProjectGenerate;
    Widget ProjectExecute;
    Widget Widgets;
    Widget WidgetsMenu;
    Widget WidgetsPalette;
    Widget XmSeparator;
    Widget ShellMenuButton;
    Widget ShellMenu;
    Widget ManagerMenuButton;
    Widget ManagerMenu;
    Widget PrimitivesMenuButton;
    Widget PrimitivesMenu;
    Widget DialogsMenuButton;
    Widget DialogsMenu;
    Widget Options;
    Widget OptionsMenu;
    Widget OptionsGrid;
    Widget UpdatePolicy;
    Widget UpdatePolicyMenu;
    Widget minimalRefreshButton;
    Widget optimalRefreshButton;
    Widget autoSaveButton;
    Widget autoSaveMenu;
    Widget autoSaveOff;
    Widget autoSave1;
    Widget autoSave3;
    Widget autoSave10;
    Widget quickHelpToggle;
    Widget XmSeparator_2;
    Widget OptionsSave;
    Widget Help;
    Widget HelpMenu;
    Widget HelpForHelp;
    Widget HelpTutorial;
    Widget HelpOnContext;
    Widget XmSeparator_1;
    Widget HelpProduct;
    Widget OpenIcon;
    Widget SaveIcon;
    Widget PaletteIcon;
    Widget ProductIcon;
    Widget XmSeparator_3;
    Widget WidgetPaletteIcon;
    Widget XmPanedWindow_1;
    Widget ViewForm;
    Widget ViewLabel;
    Widget MessageForm;
    Widget MessageLabel;
    Widget XmScrolledWindow_1;
    Widget XmText_1;
    Widget MessageClearButton;
    Widget quickHelp;
    Widget TestModeToggle;
    Widget ProductInfoDialog;
    Widget PIClose;
    Widget XmLabel_1;
    Widget ProductInfoLabel;
    Widget ProjectNewDialog;
    Widget ProjectNewLabel;
    Widget ProjectNewText;
    Widget ProjectNewOk;
    Widget ProjectNewCancel;
    Widget ProjectNewHelp;
    Widget ProjectNewSeparator;
    Widget ProjectSettingsDialog;
    Widget PSNameLabel;
    Widget PSNameText;
    Widget PSPaletteLabel;
    Widget PSPaletteText;
    Widget PSLangMenu;
    Widget PSLangOptionMenu;
    Widget XmSeparator_4;
    Widget PSStartLabel;
    // Spelled PCStartText, unlike the PS prefix of its neighbours; any code reaching this widget
    // must use that spelling.
    Widget PCStartText;
    Widget PSOk;
    Widget PSCancel;
    Widget PSHelp;
    Widget PSSourceDirLabel;
    Widget PSSourceDirText;
    Widget PSPaletteFiles;
    Widget PSSourceDirFiles;
    Widget PSPaletteFileSB;
    Widget PSSourceDirFileSB;
    Widget ProjectGenerateDialog;
    Widget PGOk;
    Widget PGCancel;
    Widget PGHelp;
    Widget StubsGenerateToggle;
    Widget ImakefileGenerateToggle;
    Widget MainGenerateToggle;
    Widget XmSeparator_5;
    Widget GridDialog;
    Widget GridOk;
    Widget GridCancel;
    Widget GridHelp;
    Widget GridSeparator;
    Widget GridRadioBox;
    Widget GridModeOn;
    Widget GridModeOff;
    Widget GridValueLabel;
    Widget GridValue;
    Widget saveProjectDialog;
    Widget loadProjectDialog;
    Widget loadInterfaceDialog;
    Widget overwriteDialog;
    Widget owOk;
    Widget owCancel;
    Widget owHelp;
    Widget scrolledWindow_1;
    Widget overwriteFilesList;
    Widget executeDialog;
    Widget executeRowColumn;
    Widget xmkmfToggleButton;
    Widget makeDependToggleButton;
    Widget makeToggleButton;
    Widget execToggleButton;
    Widget separator_1;
    Widget execOkButton;
    Widget execCancelButton;
    Widget execHelpButton;
    Widget StopIcon;
    Widget ExecIcon;

    // The handlers of the callbacks, in order of first use.
    virtual void showHelp(Widget w, XtPointer callData) = 0;
    // Each handler gets the widget whose callback fired and Xt's call data, but not the
    // trampoline's clientData, so a handler shared by several widgets can tell them apart only by
    // w.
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
    // Sets the resources that name another widget, once every widget exists.
    void addRelations();

    // Xt callbacks that call the handlers through the virtual table.
    static void showHelp_CB(Widget w, XtPointer clientData, XtPointer callData);
    // These are static because Xt takes a plain XtCallbackProc, which a non-static member function
    // cannot be. Each one mirrors one handler above in name and order, so renaming a handler means
    // renaming its _CB as well.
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
