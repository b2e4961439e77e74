// MainWindow_base.cpp: creates the widgets of the window MainWindow and connects
// them; written by genbase from editor/main/MainWindow.i.
#include "editor/main/MainWindow_base.h"

#include <Xm/Frame.h>
#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/RowColumn.h>
#include <Xm/CascadeB.h>
#include <Xm/PushB.h>
#include <Xm/Separator.h>
#include <Xm/ToggleB.h>
#include <Xm/DrawnB.h>
#include <Xm/PanedW.h>
#include <Xm/Label.h>
#include <Xm/ScrolledW.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/FileSB.h>
#include <Xm/Scale.h>
#include <Xm/List.h>

// A value converted from its text for the parent of the widget being made.
#define RES_CONVERT(type, text) WinView::cvtResourceFromString(parent, type, text)

// Builds the main window's own widgets in a fixed order: createRoot makes the top widget,
// createWidgets makes the children and lays them out, addCallbacks connects buttons and menus to
// the handlers, and addRelations fills in form links that name widgets made later. No dialog is
// made here; each make*Dialog builds its dialog the first time it is asked for.
MainWindow_base::MainWindow_base(Widget parent, ArgList args, Cardinal n)
{
    // The window's icon comes from Logo.xpm. The closing {nullptr, 0} only ends the list, and
    // XtNumber(shellArgs) - 1 leaves it out, so one argument is passed ahead of the caller's args
    // and n.
    Arg shellArgs[] = {
        {(String) XmNiconPixmap, (XtArgVal) createPixmapFromFile("Logo.xpm")},
        {nullptr, 0}};
    // baseWidget has to be set before createWidgets runs, because the first child block uses it as
    // its parent.
    baseWidget = createRoot("MainWindow", parent, shellArgs, XtNumber(shellArgs) - 1, args, n);
    // Callbacks and relations name widgets that only exist after this call, so the three steps
    // cannot be reordered.
    createWidgets();
    addCallbacks();
    // This comes last because its links point forward to widgets that createWidgets makes later
    // than the widgets holding the links.
    addRelations();
}

// Each block is a scope with its own `parent` and `args`, so the same names repeat without
// clashing. A widget named in another widget's arguments (XmNtopWidget, XmNleftWidget,
// XmNsubMenuId) must already exist, so each menu is made before the cascade button that opens it,
// and each anchor before the widgets attached to it. Links to widgets made later are left to
// addRelations.
void MainWindow_base::createWidgets()
{
    // The designed children name the root by the window's name.
    Widget MainWindow = baseWidget;
    {
        // RES_CONVERT expands to a call that reads a variable named `parent`, so a block that
        // converts a value from text needs this local in scope.
        Widget parent = MainWindow;
        // 453 by 390 is only the form's starting size. Its children are sized by attachments to
        // the form's edges, so they follow the form when the window is resized.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 390},
            {(String) XmNwidth, (XtArgVal) 453},
            {nullptr, 0}};
        // The count leaves out the closing {nullptr, 0}. That entry keeps even an option-free
        // list, such as a plain menu entry's, a valid non-empty array: for two real pairs plus the
        // terminator, XtNumber gives 3 and n is 2.
        Cardinal n = XtNumber(args) - 1;
        // XtCreateWidget returns the widget unmanaged. The XtManageChild after it is what puts the
        // widget into its parent's layout.
        XmForm_1 = XtCreateWidget("XmForm_1", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(XmForm_1);
        addQuickHelp(XmForm_1);
        // The form gets help id 1, ProjectNew gets 2, and most other widgets here pass -1.
        addHelpId(XmForm_1, 1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 450},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Attached to the form's left, right and top with 1-pixel offsets, the 31-pixel bar keeps
        // the full width of the window.
        MenuBar = XmCreateMenuBar(parent, (char *) "MenuBar", args, n);
        XtManageChild(MenuBar);
        addQuickHelp(MenuBar);
        addHelpId(MenuBar, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Pulldowns are not managed here. A pulldown becomes reachable through the cascade button
        // that names it in XmNsubMenuId, and the File button below does that once the entries
        // exist.
        FileMenu = XmCreatePulldownMenu(parent, (char *) "FileMenu", args, n);
        addQuickHelp(FileMenu);
        addHelpId(FileMenu, -1);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The New entry carries help id 2, the same id the New Project dialog gets when it is
        // made. Activating it builds that dialog on first use and shows it.
        ProjectNew = XtCreateWidget("ProjectNew", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectNew);
        addQuickHelp(ProjectNew);
        addHelpId(ProjectNew, 2);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Open shares manageLoadProjectDialog_CB with the OpenIcon toolbar button, so both show
        // the same load dialog instance.
        FileOpen = XtCreateWidget("FileOpen", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(FileOpen);
        addQuickHelp(FileOpen);
        addHelpId(FileOpen, -1);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        FileSave = XtCreateWidget("FileSave", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(FileSave);
        addQuickHelp(FileSave);
        addHelpId(FileSave, -1);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Save As opens the save file box, which is made on its first use and kept for later
        // openings.
        FileSaveAs = XtCreateWidget("FileSaveAs", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(FileSaveAs);
        addQuickHelp(FileSaveAs);
        addHelpId(FileSaveAs, -1);
    }
    {
        Widget parent = FileMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        FileExit = XtCreateWidget("FileExit", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(FileExit);
        addQuickHelp(FileExit);
        addHelpId(FileExit, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) FileMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // File is made after FileMenu and its entries because XmNsubMenuId has to hold a widget
        // that already exists. This is what ties the File title to its pulldown.
        File = XtCreateWidget("File", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(File);
        addQuickHelp(File);
        addHelpId(File, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Project menu's entries are made next. Settings, Load Interface, Generate and Execute
        // each open a dialog that is made on demand.
        ProjectMenu = XmCreatePulldownMenu(parent, (char *) "ProjectMenu", args, n);
        addQuickHelp(ProjectMenu);
        addHelpId(ProjectMenu, -1);
    }
    {
        Widget parent = ProjectMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ProjectSettings = XtCreateWidget("ProjectSettings", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectSettings);
        addQuickHelp(ProjectSettings);
        addHelpId(ProjectSettings, -1);
    }
    {
        Widget parent = ProjectMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ProjectPalette = XtCreateWidget("ProjectPalette", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectPalette);
        addQuickHelp(ProjectPalette);
        addHelpId(ProjectPalette, -1);
    }
    {
        Widget parent = ProjectMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ProjectLoadInterface = XtCreateWidget("ProjectLoadInterface", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectLoadInterface);
        addQuickHelp(ProjectLoadInterface);
        addHelpId(ProjectLoadInterface, -1);
    }
    {
        Widget parent = ProjectMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Unlike its siblings, Show Help gets no XtManageChild here, so the Project menu leaves it
        // out for as long as it stays unmanaged. Its activate callback to showHelp is still
        // registered in addCallbacks.
        ProjectShowHelp = XtCreateWidget("ProjectShowHelp", xmPushButtonWidgetClass,
            parent, args, n);
        addQuickHelp(ProjectShowHelp);
        addHelpId(ProjectShowHelp, -1);
    }
    {
        Widget parent = ProjectMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ProjectGenerate = XtCreateWidget("ProjectGenerate", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectGenerate);
        addQuickHelp(ProjectGenerate);
        addHelpId(ProjectGenerate, -1);
    }
    {
        Widget parent = ProjectMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Execute shares manageExecuteDialog_CB with the ExecIcon toolbar button, so both show the
        // one execute dialog.
        ProjectExecute = XtCreateWidget("ProjectExecute", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectExecute);
        addQuickHelp(ProjectExecute);
        addHelpId(ProjectExecute, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) ProjectMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Project title is linked to ProjectMenu here, the same way as File.
        Project = XtCreateWidget("Project", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(Project);
        addQuickHelp(Project);
        addHelpId(Project, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Widgets menu holds the palette entry and four cascades for widget class groups. The
        // group menus are tear-off pulldowns.
        WidgetsMenu = XmCreatePulldownMenu(parent, (char *) "WidgetsMenu", args, n);
        addQuickHelp(WidgetsMenu);
        addHelpId(WidgetsMenu, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        WidgetsPalette = XtCreateWidget("WidgetsPalette", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(WidgetsPalette);
        addQuickHelp(WidgetsPalette);
        addHelpId(WidgetsPalette, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        XmSeparator = XtCreateWidget("XmSeparator", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(XmSeparator);
        addQuickHelp(XmSeparator);
        addHelpId(XmSeparator, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Shells")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The label "Shells" is converted into an XmString for the parent, WidgetsMenu. This
        // cascade names no XmNsubMenuId, unlike the menu bar titles; addRelations passes it and
        // ShellMenu to givePaneWhenOpened.
        ShellMenuButton = XtCreateWidget("ShellMenuButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(ShellMenuButton);
        addQuickHelp(ShellMenuButton);
        addHelpId(ShellMenuButton, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNtearOffModel, (XtArgVal) XmTEAR_OFF_ENABLED},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The tear-off model lets this menu be detached into a window of its own. It can be made
        // after its button because the button does not refer to it at creation.
        ShellMenu = XmCreatePulldownMenu(parent, (char *) "ShellMenu", args, n);
        addQuickHelp(ShellMenu);
        addHelpId(ShellMenu, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Manager")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Manager group follows the same pattern as Shells: a labelled cascade without a
        // sub-menu id, paired later with ManagerMenu.
        ManagerMenuButton = XtCreateWidget("ManagerMenuButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(ManagerMenuButton);
        addQuickHelp(ManagerMenuButton);
        addHelpId(ManagerMenuButton, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNtearOffModel, (XtArgVal) XmTEAR_OFF_ENABLED},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This tear-off pulldown belongs to the Manager cascade; the two are paired in
        // addRelations.
        ManagerMenu = XmCreatePulldownMenu(parent, (char *) "ManagerMenu", args, n);
        addQuickHelp(ManagerMenu);
        addHelpId(ManagerMenu, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Primitives")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Primitives cascade follows the same pattern as Shells and Manager.
        PrimitivesMenuButton = XtCreateWidget("PrimitivesMenuButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(PrimitivesMenuButton);
        addQuickHelp(PrimitivesMenuButton);
        addHelpId(PrimitivesMenuButton, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNtearOffModel, (XtArgVal) XmTEAR_OFF_ENABLED},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This tear-off pulldown belongs to the Primitives cascade.
        PrimitivesMenu = XmCreatePulldownMenu(parent, (char *) "PrimitivesMenu", args, n);
        addQuickHelp(PrimitivesMenu);
        addHelpId(PrimitivesMenu, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", "Dialogs")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Dialogs cascade is the last group button in the Widgets menu.
        DialogsMenuButton = XtCreateWidget("DialogsMenuButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(DialogsMenuButton);
        addQuickHelp(DialogsMenuButton);
        addHelpId(DialogsMenuButton, -1);
    }
    {
        Widget parent = WidgetsMenu;
        Arg args[] = {
            {(String) XmNtearOffModel, (XtArgVal) XmTEAR_OFF_ENABLED},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This tear-off pulldown belongs to the Dialogs cascade.
        DialogsMenu = XmCreatePulldownMenu(parent, (char *) "DialogsMenu", args, n);
        addQuickHelp(DialogsMenu);
        addHelpId(DialogsMenu, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) WidgetsMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Widgets is made after the whole menu, so its XmNsubMenuId can name WidgetsMenu. It is
        // also the first argument addRelations passes to givePaneWhenOpened for the four group
        // menus.
        Widgets = XtCreateWidget("Widgets", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(Widgets);
        addQuickHelp(Widgets);
        addHelpId(Widgets, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This pulldown's map callback, quickHelpMenuMap, runs each time the Options menu is
        // shown.
        OptionsMenu = XmCreatePulldownMenu(parent, (char *) "OptionsMenu", args, n);
        addQuickHelp(OptionsMenu);
        addHelpId(OptionsMenu, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Grid opens the grid dialog, which is made the first time it is asked for.
        OptionsGrid = XtCreateWidget("OptionsGrid", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(OptionsGrid);
        addQuickHelp(OptionsGrid);
        addHelpId(OptionsGrid, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Update Policy cascade names no sub-menu at creation; addRelations pairs it with
        // UpdatePolicyMenu through givePaneWhenOpened.
        UpdatePolicy = XtCreateWidget("UpdatePolicy", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(UpdatePolicy);
        addQuickHelp(UpdatePolicy);
        addHelpId(UpdatePolicy, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {(String) XmNradioBehavior, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmNradioBehavior makes the two toggles exclusive, so setting one clears the other. Their
        // changes reach updatePolicyChanged through this row column's entry callback, not through
        // callbacks on each toggle.
        UpdatePolicyMenu = XmCreatePulldownMenu(parent, (char *) "UpdatePolicyMenu", args, n);
        addQuickHelp(UpdatePolicyMenu);
        addHelpId(UpdatePolicyMenu, -1);
    }
    {
        Widget parent = UpdatePolicyMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This is the first of the two exclusive update policy toggles.
        minimalRefreshButton = XtCreateWidget("minimalRefreshButton", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(minimalRefreshButton);
        addQuickHelp(minimalRefreshButton);
        addHelpId(minimalRefreshButton, -1);
    }
    {
        Widget parent = UpdatePolicyMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        optimalRefreshButton = XtCreateWidget("optimalRefreshButton", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(optimalRefreshButton);
        addQuickHelp(optimalRefreshButton);
        addHelpId(optimalRefreshButton, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The auto save cascade is paired with autoSaveMenu in addRelations, the same way as
        // Update Policy.
        autoSaveButton = XtCreateWidget("autoSaveButton", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(autoSaveButton);
        addQuickHelp(autoSaveButton);
        addHelpId(autoSaveButton, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {(String) XmNradioBehavior, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This radio pulldown holds four exclusive toggles. It has both an entry callback, for a
        // change of choice, and a map callback, which runs each time the menu opens.
        autoSaveMenu = XmCreatePulldownMenu(parent, (char *) "autoSaveMenu", args, n);
        addQuickHelp(autoSaveMenu);
        addHelpId(autoSaveMenu, -1);
    }
    {
        Widget parent = autoSaveMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This is the first of autoSaveMenu's four exclusive toggles; the others are autoSave1,
        // autoSave3 and autoSave10.
        autoSaveOff = XtCreateWidget("autoSaveOff", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(autoSaveOff);
        addQuickHelp(autoSaveOff);
        addHelpId(autoSaveOff, -1);
    }
    {
        Widget parent = autoSaveMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        autoSave1 = XtCreateWidget("autoSave1", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(autoSave1);
        addQuickHelp(autoSave1);
        addHelpId(autoSave1, -1);
    }
    {
        Widget parent = autoSaveMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        autoSave3 = XtCreateWidget("autoSave3", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(autoSave3);
        addQuickHelp(autoSave3);
        addHelpId(autoSave3, -1);
    }
    {
        Widget parent = autoSaveMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        autoSave10 = XtCreateWidget("autoSave10", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(autoSave10);
        addQuickHelp(autoSave10);
        addHelpId(autoSave10, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The quick help toggle is a plain toggle with its own valueChanged callback, not a member
        // of a radio menu.
        quickHelpToggle = XtCreateWidget("quickHelpToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(quickHelpToggle);
        addQuickHelp(quickHelpToggle);
        addHelpId(quickHelpToggle, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        XmSeparator_2 = XtCreateWidget("XmSeparator_2", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(XmSeparator_2);
        addQuickHelp(XmSeparator_2);
        addHelpId(XmSeparator_2, -1);
    }
    {
        Widget parent = OptionsMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Save Options calls saveOptions.
        OptionsSave = XtCreateWidget("OptionsSave", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(OptionsSave);
        addQuickHelp(OptionsSave);
        addHelpId(OptionsSave, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) OptionsMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Options title is linked to OptionsMenu here, made after all its entries.
        Options = XtCreateWidget("Options", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(Options);
        addQuickHelp(Options);
        addHelpId(Options, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Help pulldown holds Help for Help, Tutorial, On Context and, after a separator,
        // Product.
        HelpMenu = XmCreatePulldownMenu(parent, (char *) "HelpMenu", args, n);
        addQuickHelp(HelpMenu);
        addHelpId(HelpMenu, -1);
    }
    {
        Widget parent = HelpMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        HelpForHelp = XtCreateWidget("HelpForHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(HelpForHelp);
        addQuickHelp(HelpForHelp);
        addHelpId(HelpForHelp, -1);
    }
    {
        Widget parent = HelpMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        HelpTutorial = XtCreateWidget("HelpTutorial", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(HelpTutorial);
        addQuickHelp(HelpTutorial);
        addHelpId(HelpTutorial, -1);
    }
    {
        Widget parent = HelpMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        HelpOnContext = XtCreateWidget("HelpOnContext", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(HelpOnContext);
        addQuickHelp(HelpOnContext);
        addHelpId(HelpOnContext, -1);
    }
    {
        Widget parent = HelpMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        XmSeparator_1 = XtCreateWidget("XmSeparator_1", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(XmSeparator_1);
        addQuickHelp(XmSeparator_1);
        addHelpId(XmSeparator_1, -1);
    }
    {
        Widget parent = HelpMenu;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Product shares manageProductInfoDialog_CB with the ProductIcon toolbar button.
        HelpProduct = XtCreateWidget("HelpProduct", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(HelpProduct);
        addQuickHelp(HelpProduct);
        addHelpId(HelpProduct, -1);
    }
    {
        Widget parent = MenuBar;
        Arg args[] = {
            {(String) XmNsubMenuId, (XtArgVal) HelpMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // addRelations makes this cascade the menu bar's XmNmenuHelpWidget, which Motif places at
        // the right end of the bar.
        Help = XtCreateWidget("Help", xmCascadeButtonWidgetClass,
            parent, args, n);
        XtManageChild(Help);
        addQuickHelp(Help);
        addHelpId(Help, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("OpenProject.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) MenuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This is the first of a toolbar row below the menu bar. Each 30 by 30 drawn button sits 5
        // pixels under the bar and 2 pixels right of the one before it, so left edges fall at 5,
        // 37, 69, 101 and 133 for Open, Save, Palette, WidgetPalette and Exec.
        // XmNpushButtonEnabled gives each button a push button's shaded border.
        OpenIcon = XtCreateWidget("OpenIcon", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(OpenIcon);
        addQuickHelp(OpenIcon);
        addHelpId(OpenIcon, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("SaveProject.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 2},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNleftWidget, (XtArgVal) OpenIcon},
            {(String) XmNtopWidget, (XtArgVal) MenuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Save is attached to OpenIcon's right edge, so it has to be made after OpenIcon.
        SaveIcon = XtCreateWidget("SaveIcon", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(SaveIcon);
        addQuickHelp(SaveIcon);
        addHelpId(SaveIcon, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("Templates.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 2},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNleftWidget, (XtArgVal) SaveIcon},
            {(String) XmNtopWidget, (XtArgVal) MenuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This third button shows Templates.xpm and sits after SaveIcon.
        PaletteIcon = XtCreateWidget("PaletteIcon", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(PaletteIcon);
        addQuickHelp(PaletteIcon);
        addHelpId(PaletteIcon, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("Logo_16.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) MenuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Attached to the form's right edge, this icon anchors the row's right end. The separator
        // below and the test mode toggle are both attached to it.
        ProductIcon = XtCreateWidget("ProductIcon", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProductIcon);
        addQuickHelp(ProductIcon);
        addHelpId(ProductIcon, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 10},
            {(String) XmNwidth, (XtArgVal) 443},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 1},
            {(String) XmNtopWidget, (XtArgVal) ProductIcon},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The separator hangs 1 pixel below ProductIcon. All the icons are 30 high and 5 below the
        // menu bar, so this is also below the left-hand icons, and it spans the form's width with
        // 5-pixel margins.
        XmSeparator_3 = XtCreateWidget("XmSeparator_3", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(XmSeparator_3);
        addQuickHelp(XmSeparator_3);
        addHelpId(XmSeparator_3, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("WidgetPalette.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 2},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNleftWidget, (XtArgVal) PaletteIcon},
            {(String) XmNtopWidget, (XtArgVal) MenuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This is the fourth icon, attached to PaletteIcon's right edge. ExecIcon is later
        // attached to it.
        WidgetPaletteIcon = XtCreateWidget("WidgetPaletteIcon", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(WidgetPaletteIcon);
        addQuickHelp(WidgetPaletteIcon);
        addHelpId(WidgetPaletteIcon, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 292},
            {(String) XmNwidth, (XtArgVal) 443},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 3},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 1},
            {(String) XmNtopWidget, (XtArgVal) XmSeparator_3},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The bottom is attached to a widget, but that widget, quickHelp, is only made further
        // down. addRelations supplies it, so the panes end above the quick help line.
        XmPanedWindow_1 = XtCreateWidget("XmPanedWindow_1", xmPanedWindowWidgetClass,
            parent, args, n);
        XtManageChild(XmPanedWindow_1);
        addQuickHelp(XmPanedWindow_1);
        addHelpId(XmPanedWindow_1, -1);
    }
    {
        Widget parent = XmPanedWindow_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 130},
            {(String) XmNwidth, (XtArgVal) 437},
            {(String) XmNpaneMinimum, (XtArgVal) 40},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmNpaneMinimum 40 stops the upper pane from being dragged shorter than 40 pixels. The
        // lower pane keeps at least 80.
        ViewForm = XtCreateWidget("ViewForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(ViewForm);
        addQuickHelp(ViewForm);
        addHelpId(ViewForm, -1);
    }
    {
        Widget parent = ViewForm;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 90},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The label sits at the top left of the view pane, 5 pixels in from each side.
        ViewLabel = XtCreateWidget("ViewLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(ViewLabel);
        addQuickHelp(ViewLabel);
        addHelpId(ViewLabel, -1);
    }
    {
        Widget parent = XmPanedWindow_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 148},
            {(String) XmNwidth, (XtArgVal) 437},
            {(String) XmNpaneMinimum, (XtArgVal) 80},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This pane holds the output: a label, a Clear button and the scrolled text. With
        // XmNpaneMinimum 80 it never drops below 80 pixels.
        MessageForm = XtCreateWidget("MessageForm", xmFormWidgetClass,
            parent, args, n);
        XtManageChild(MessageForm);
        addQuickHelp(MessageForm);
        addHelpId(MessageForm, -1);
    }
    {
        Widget parent = MessageForm;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 90},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 5},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The label's bottom is linked to XmScrolledWindow_1 in addRelations, because the scrolled
        // window is made after it.
        MessageLabel = XtCreateWidget("MessageLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(MessageLabel);
        addQuickHelp(MessageLabel);
        addHelpId(MessageLabel, -1);
    }
    {
        Widget parent = MessageForm;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 113},
            {(String) XmNwidth, (XtArgVal) 437},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The scrolled window is attached to the form on three sides. Its top widget is set to
        // MessageClearButton in addRelations, so the text starts 5 pixels below the Clear button,
        // not below the label.
        XmScrolledWindow_1 = XtCreateWidget("XmScrolledWindow_1", xmScrolledWindowWidgetClass,
            parent, args, n);
        XtManageChild(XmScrolledWindow_1);
        addQuickHelp(XmScrolledWindow_1);
        addHelpId(XmScrolledWindow_1, -1);
    }
    {
        Widget parent = XmScrolledWindow_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 94},
            {(String) XmNwidth, (XtArgVal) 418},
            {(String) XmNcursorPositionVisible, (XtArgVal) 0},
            {(String) XmNeditMode, (XtArgVal) XmMULTI_LINE_EDIT},
            {(String) XmNeditable, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The text is multi-line, not editable and shows no cursor, so only the program writes to
        // it. MainWindow hands it out through getOutputText as the output pane's text.
        XmText_1 = XtCreateWidget("XmText_1", xmTextWidgetClass,
            parent, args, n);
        XtManageChild(XmText_1);
        addQuickHelp(XmText_1);
        addHelpId(XmText_1, -1);
    }
    {
        Widget parent = MessageForm;
        Arg args[] = {
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The Clear button sits at the pane's top right, 5 pixels in from the edges.
        MessageClearButton = XtCreateWidget("MessageClearButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(MessageClearButton);
        addQuickHelp(MessageClearButton);
        addHelpId(MessageClearButton, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 443},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNlabelString, (XtArgVal) RES_CONVERT("XmString", " ")},
            {(String) XmNmarginHeight, (XtArgVal) 0},
            {(String) XmNmarginWidth, (XtArgVal) 0},
            {(String) XmNrecomputeSize, (XtArgVal) 0},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 3},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // With XmNrecomputeSize off, the label keeps its 443-pixel width whatever text is put in.
        // It starts as a single space and is attached to the form's bottom with a 3-pixel offset.
        quickHelp = XtCreateWidget("quickHelp", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(quickHelp);
        addQuickHelp(quickHelp);
        addHelpId(quickHelp, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNbottomWidget, (XtArgVal) XmSeparator_3},
            {(String) XmNrightWidget, (XtArgVal) ProductIcon},
            {(String) XmNtopWidget, (XtArgVal) MenuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The 100 by 31 toggle sits in the toolbar row, with its right edge 10 pixels left of
        // ProductIcon. It reaches from 5 below the menu bar down to XmSeparator_3. Changes call
        // testModeChanged.
        TestModeToggle = XtCreateWidget("TestModeToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(TestModeToggle);
        addQuickHelp(TestModeToggle);
        addHelpId(TestModeToggle, -1);
    }
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("Execute.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 2},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNleftWidget, (XtArgVal) WidgetPaletteIcon},
            {(String) XmNtopWidget, (XtArgVal) MenuBar},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This is the fifth toolbar icon, attached to WidgetPaletteIcon. Its left edge lands at 5
        // + 4 × (30 + 2) = 133.
        ExecIcon = XtCreateWidget("ExecIcon", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(ExecIcon);
        addQuickHelp(ExecIcon);
        addHelpId(ExecIcon, -1);
    }
}

// Each registration passes `this` as client data. The static _CB functions cast it back and call a
// virtual handler, so MainWindow's overrides run. Widgets inside dialogs are connected in their
// make* functions, since they do not exist yet at this point.
void MainWindow_base::addCallbacks()
{
    // The manage callbacks build their dialog on the first activation and reuse it on later ones.
    XtAddCallback(ProjectNew, XmNactivateCallback, manageProjectNewDialog_CB, (XtPointer) this);
    XtAddCallback(FileOpen, XmNactivateCallback, manageLoadProjectDialog_CB, (XtPointer) this);
    XtAddCallback(FileSaveAs, XmNactivateCallback, manageSaveProjectDialog_CB, (XtPointer) this);
    XtAddCallback(ProjectSettings, XmNactivateCallback, manageProjectSettingsDialog_CB, (XtPointer) this);
    XtAddCallback(ProjectLoadInterface, XmNactivateCallback, manageLoadInterfaceDialog_CB, (XtPointer) this);
    // Show Help is wired here even though it was left unmanaged when it was made.
    XtAddCallback(ProjectShowHelp, XmNactivateCallback, showHelp_CB, (XtPointer) this);
    XtAddCallback(ProjectGenerate, XmNactivateCallback, manageProjectGenerateDialog_CB, (XtPointer) this);
    XtAddCallback(ProjectExecute, XmNactivateCallback, manageExecuteDialog_CB, (XtPointer) this);
    XtAddCallback(WidgetsPalette, XmNactivateCallback, showWidgetPalette_CB, (XtPointer) this);
    // A map callback fires each time the pulldown is shown, so quickHelpMenuMap can bring the menu
    // up to date before the user sees it.
    XtAddCallback(OptionsMenu, XmNmapCallback, quickHelpMenuMap_CB, (XtPointer) this);
    XtAddCallback(OptionsGrid, XmNactivateCallback, manageGridDialog_CB, (XtPointer) this);
    // With an entry callback set, Motif routes the toggles' changes to the row column, and the
    // call data names the toggle that changed. That is why the callback goes on the menu, not on
    // minimalRefreshButton or optimalRefreshButton.
    XtAddCallback(UpdatePolicyMenu, XmNentryCallback, updatePolicyChanged_CB, (XtPointer) this);
    XtAddCallback(autoSaveMenu, XmNentryCallback, autoSaveEntry_CB, (XtPointer) this);
    // autoSaveMap runs each time the auto save menu opens.
    XtAddCallback(autoSaveMenu, XmNmapCallback, autoSaveMap_CB, (XtPointer) this);
    // The quick help toggle reports each change of state to quickHelpChanged.
    XtAddCallback(quickHelpToggle, XmNvalueChangedCallback, quickHelpChanged_CB, (XtPointer) this);
    XtAddCallback(OptionsSave, XmNactivateCallback, saveOptions_CB, (XtPointer) this);
    XtAddCallback(HelpForHelp, XmNactivateCallback, DoHelpForHelp_CB, (XtPointer) this);
    XtAddCallback(HelpOnContext, XmNactivateCallback, DoContextHelp_CB, (XtPointer) this);
    XtAddCallback(HelpProduct, XmNactivateCallback, manageProductInfoDialog_CB, (XtPointer) this);
    // The toolbar icons reuse the menu entries' callbacks: Open here, then Product, Widget Palette
    // and Execute.
    XtAddCallback(OpenIcon, XmNactivateCallback, manageLoadProjectDialog_CB, (XtPointer) this);
    XtAddCallback(ProductIcon, XmNactivateCallback, manageProductInfoDialog_CB, (XtPointer) this);
    XtAddCallback(WidgetPaletteIcon, XmNactivateCallback, showWidgetPalette_CB, (XtPointer) this);
    // The test mode toggle reports each change to testModeChanged.
    XtAddCallback(TestModeToggle, XmNvalueChangedCallback, testModeChanged_CB, (XtPointer) this);
    XtAddCallback(ExecIcon, XmNactivateCallback, manageExecuteDialog_CB, (XtPointer) this);
}

// Sets the links that could not be passed at creation because they name widgets made later, then
// pairs the group cascades with their menus. It must run after createWidgets has made every widget
// named here.
void MainWindow_base::addRelations()
{
    // Naming Help as the bar's help widget moves that title to the right end of the menu bar.
    XtVaSetValues(MenuBar, XmNmenuHelpWidget, Help, nullptr);
    // Setting the paned window's bottom widget here completes an attachment whose type was set at
    // creation, before quickHelp existed.
    XtVaSetValues(XmPanedWindow_1, XmNbottomWidget, quickHelp, nullptr);
    XtVaSetValues(MessageLabel, XmNbottomWidget, XmScrolledWindow_1, nullptr);
    // This puts the output text under the Clear button rather than directly under the label.
    XtVaSetValues(XmScrolledWindow_1, XmNtopWidget, MessageClearButton, nullptr);
    // The first four pairs go with the Widgets cascade and the last two with Options. Each pairs a
    // cascade button with the pulldown it should open.
    givePaneWhenOpened(Widgets, ShellMenuButton, ShellMenu);
    givePaneWhenOpened(Widgets, ManagerMenuButton, ManagerMenu);
    givePaneWhenOpened(Widgets, PrimitivesMenuButton, PrimitivesMenu);
    givePaneWhenOpened(Widgets, DialogsMenuButton, DialogsMenu);
    givePaneWhenOpened(Options, UpdatePolicy, UpdatePolicyMenu);
    givePaneWhenOpened(Options, autoSaveButton, autoSaveMenu);
}

// Builds the product info dialog once, as a child of XmForm_1.
void MainWindow_base::makeProductInfoDialog()
{
    // The guard assumes the field is null before the first call. Later calls return at once, so
    // the manage callback can call this on every click.
    if (ProductInfoDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 210},
            {(String) XmNwidth, (XtArgVal) 320},
            {(String) XmNnoResize, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmNnoResize keeps the user from resizing the 320 by 210 dialog.
        ProductInfoDialog = XmCreateFormDialog(parent, (char *) "ProductInfoDialog", args, n);
        addQuickHelp(ProductInfoDialog);
        addHelpId(ProductInfoDialog, -1);
    }
    {
        Widget parent = ProductInfoDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 90},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -45},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The left edge sits at 50% of the width minus 45, half of the 90-pixel width, so the
        // button is centered. In the 320-wide dialog the left edge falls at 160 - 45 = 115.
        PIClose = XtCreateWidget("PIClose", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(PIClose);
        addQuickHelp(PIClose);
        addHelpId(PIClose, -1);
    }
    {
        Widget parent = ProductInfoDialog;
        Arg args[] = {
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("Logo.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The logo sits 10 pixels in at the top left.
        XmLabel_1 = XtCreateWidget("XmLabel_1", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(XmLabel_1);
        addQuickHelp(XmLabel_1);
        addHelpId(XmLabel_1, -1);
    }
    {
        Widget parent = ProductInfoDialog;
        Arg args[] = {
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 5},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {(String) XmNbottomWidget, (XtArgVal) PIClose},
            {(String) XmNleftWidget, (XtArgVal) XmLabel_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The text label fills the space right of the logo, from 10 below the top down to 10 above
        // PIClose.
        ProductInfoLabel = XtCreateWidget("ProductInfoLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(ProductInfoLabel);
        addQuickHelp(ProductInfoLabel);
        addHelpId(ProductInfoLabel, -1);
    }
    // PIClose becomes the dialog's cancel button. This dialog leaves XmNautoUnmanage at its
    // default, while the others below set it to 0.
    XtVaSetValues(ProductInfoDialog, XmNcancelButton, PIClose, nullptr);
    // dialogMade is called after every child, callback and value is in place, so the hook sees the
    // finished dialog. When this runs after construction has finished, as it does from the _CB
    // handlers, the virtual call reaches MainWindow's override.
    dialogMade(ProductInfoDialog);
}

// The client data is the window that registered it. The dialog is made if it is missing and then
// managed; a second click manages the same dialog again.
void MainWindow_base::manageProductInfoDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeProductInfoDialog();
    XtManageChild(self->ProductInfoDialog);
}

// Builds the New Project dialog once. With XmNautoUnmanage off, OK and Cancel do not close it by
// themselves; newProject and newProjectCancel decide.
void MainWindow_base::makeProjectNewDialog()
{
    if (ProjectNewDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 110},
            {(String) XmNwidth, (XtArgVal) 340},
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {(String) XmNnoResize, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ProjectNewDialog = XmCreateFormDialog(parent, (char *) "ProjectNewDialog", args, n);
        addQuickHelp(ProjectNewDialog);
        // The dialog gets help id 2, the same as the File menu's New entry.
        addHelpId(ProjectNewDialog, 2);
    }
    {
        Widget parent = ProjectNewDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The 31-pixel label anchors the first row. The text field is attached to its right with
        // its top edge aligned.
        ProjectNewLabel = XtCreateWidget("ProjectNewLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(ProjectNewLabel);
        addQuickHelp(ProjectNewLabel);
        addHelpId(ProjectNewLabel, -1);
    }
    {
        Widget parent = ProjectNewDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNleftWidget, (XtArgVal) ProjectNewLabel},
            {(String) XmNtopWidget, (XtArgVal) ProjectNewLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmATTACH_OPPOSITE_WIDGET lines up the field's top with the label's top. The field then
        // stretches to 10 pixels from the right edge.
        ProjectNewText = XtCreateWidget("ProjectNewText", xmTextFieldWidgetClass,
            parent, args, n);
        XtManageChild(ProjectNewText);
        addQuickHelp(ProjectNewText);
        addHelpId(ProjectNewText, -1);
    }
    {
        Widget parent = ProjectNewDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 92},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -46},
            {(String) XmNleftPosition, (XtArgVal) 20},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Each button's top attachment names no widget yet; it is set to ProjectNewSeparator at
        // the end because the separator is made last. OK is centered at 20% of the width: in 340
        // pixels, 68 - 46 = 22.
        ProjectNewOk = XtCreateWidget("ProjectNewOk", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectNewOk);
        addQuickHelp(ProjectNewOk);
        addHelpId(ProjectNewOk, -1);
    }
    {
        Widget parent = ProjectNewDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 92},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -46},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Cancel is centered at 50%: 170 - 46 = 124 in a 340-wide dialog.
        ProjectNewCancel = XtCreateWidget("ProjectNewCancel", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectNewCancel);
        addQuickHelp(ProjectNewCancel);
        addHelpId(ProjectNewCancel, -1);
    }
    {
        Widget parent = ProjectNewDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 92},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -46},
            {(String) XmNleftPosition, (XtArgVal) 80},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Help is centered at 80%: 272 - 46 = 226.
        ProjectNewHelp = XtCreateWidget("ProjectNewHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(ProjectNewHelp);
        addQuickHelp(ProjectNewHelp);
        addHelpId(ProjectNewHelp, -1);
    }
    {
        Widget parent = ProjectNewDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) ProjectNewLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The separator spans the dialog 5 pixels below the label. The three buttons are attached
        // below it afterwards.
        ProjectNewSeparator = XtCreateWidget("ProjectNewSeparator", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(ProjectNewSeparator);
        addQuickHelp(ProjectNewSeparator);
        addHelpId(ProjectNewSeparator, -1);
    }
    // projectNewMapped runs each time the dialog is shown, not only when it is first made.
    XtAddCallback(ProjectNewDialog, XmNmapCallback, projectNewMapped_CB, (XtPointer) this);
    XtAddCallback(ProjectNewOk, XmNactivateCallback, newProject_CB, (XtPointer) this);
    XtAddCallback(ProjectNewCancel, XmNactivateCallback, newProjectCancel_CB, (XtPointer) this);
    XtAddCallback(ProjectNewHelp, XmNactivateCallback, newProjectHelp_CB, (XtPointer) this);
    // Escape activates Cancel, Return activates OK, and the text field gets the focus when the
    // dialog opens.
    XtVaSetValues(ProjectNewDialog, XmNcancelButton, ProjectNewCancel, nullptr);
    XtVaSetValues(ProjectNewDialog, XmNdefaultButton, ProjectNewOk, nullptr);
    XtVaSetValues(ProjectNewDialog, XmNinitialFocus, ProjectNewText, nullptr);
    // These complete the buttons' top attachments now that the separator exists.
    XtVaSetValues(ProjectNewOk, XmNtopWidget, ProjectNewSeparator, nullptr);
    XtVaSetValues(ProjectNewCancel, XmNtopWidget, ProjectNewSeparator, nullptr);
    XtVaSetValues(ProjectNewHelp, XmNtopWidget, ProjectNewSeparator, nullptr);
    dialogMade(ProjectNewDialog);
}

void MainWindow_base::manageProjectNewDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeProjectNewDialog();
    XtManageChild(self->ProjectNewDialog);
}

// Builds the settings dialog once. Its rows run top to bottom as name, palette, source folder,
// start, language menu, separator, then buttons, but they are made in a different order, and the
// links that point forward are set at the end.
void MainWindow_base::makeProjectSettingsDialog()
{
    if (ProjectSettingsDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 270},
            {(String) XmNwidth, (XtArgVal) 350},
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ProjectSettingsDialog = XmCreateFormDialog(parent, (char *) "ProjectSettingsDialog", args, n);
        addQuickHelp(ProjectSettingsDialog);
        // The settings dialog gets help id 15 and keeps XmNautoUnmanage off, so its OK and Cancel
        // handlers close it.
        addHelpId(ProjectSettingsDialog, 15);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 120},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // All the row labels are 120 wide and 10 in from the left, so every field starts at 10 +
        // 120 + 5 = 135.
        PSNameLabel = XtCreateWidget("PSNameLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(PSNameLabel);
        addQuickHelp(PSNameLabel);
        addHelpId(PSNameLabel, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNleftWidget, (XtArgVal) PSNameLabel},
            {(String) XmNtopWidget, (XtArgVal) PSNameLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The name field stretches to 10 pixels from the right and gets the focus when the dialog
        // opens.
        PSNameText = XtCreateWidget("PSNameText", xmTextFieldWidgetClass,
            parent, args, n);
        XtManageChild(PSNameText);
        addQuickHelp(PSNameText);
        addHelpId(PSNameText, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 120},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) PSNameText},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The palette row sits 5 below the name field.
        PSPaletteLabel = XtCreateWidget("PSPaletteLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(PSPaletteLabel);
        addQuickHelp(PSPaletteLabel);
        addHelpId(PSPaletteLabel, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 45},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNleftWidget, (XtArgVal) PSPaletteLabel},
            {(String) XmNtopWidget, (XtArgVal) PSPaletteLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The right offset of 45 leaves room for the 30-wide PSPaletteFiles button, which sits 10
        // from the right edge, plus a 5-pixel gap: 10 + 30 + 5 = 45.
        PSPaletteText = XtCreateWidget("PSPaletteText", xmTextFieldWidgetClass,
            parent, args, n);
        XtManageChild(PSPaletteText);
        addQuickHelp(PSPaletteText);
        addHelpId(PSPaletteText, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The pulldown for the language choices. It is not named as PSLangOptionMenu's
        // XmNsubMenuId in this function.
        PSLangMenu = XmCreatePulldownMenu(parent, (char *) "PSLangMenu", args, n);
        addQuickHelp(PSLangMenu);
        addHelpId(PSLangMenu, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The option menu's top widget is set to PSStartLabel at the end, so it sits under the
        // start row even though it is made before it.
        PSLangOptionMenu = XmCreateOptionMenu(parent, (char *) "PSLangOptionMenu", args, n);
        XtManageChild(PSLangOptionMenu);
        addQuickHelp(PSLangOptionMenu);
        addHelpId(PSLangOptionMenu, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 5},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) PSLangOptionMenu},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The separator runs between the option menu and the buttons; its bottom widget, PSCancel,
        // is set at the end.
        XmSeparator_4 = XtCreateWidget("XmSeparator_4", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(XmSeparator_4);
        addQuickHelp(XmSeparator_4);
        addHelpId(XmSeparator_4, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 120},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The start label's top widget is filled in later with PSSourceDirText, which places this
        // row under the source folder row.
        PSStartLabel = XtCreateWidget("PSStartLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(PSStartLabel);
        addQuickHelp(PSStartLabel);
        addHelpId(PSStartLabel, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNleftWidget, (XtArgVal) PSStartLabel},
            {(String) XmNtopWidget, (XtArgVal) PSStartLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The start field matches its label's top and stretches to 10 from the right, with no
        // browse button beside it.
        PCStartText = XtCreateWidget("PCStartText", xmTextFieldWidgetClass,
            parent, args, n);
        XtManageChild(PCStartText);
        addQuickHelp(PCStartText);
        addHelpId(PCStartText, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 96},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -48},
            {(String) XmNleftPosition, (XtArgVal) 20},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The bottom buttons are 96 wide and centered at 20%, 50% and 80%. In the 350-wide dialog
        // their left edges fall at 70 - 48 = 22, 175 - 48 = 127 and 280 - 48 = 232.
        PSOk = XtCreateWidget("PSOk", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(PSOk);
        addQuickHelp(PSOk);
        addHelpId(PSOk, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 96},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -48},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        PSCancel = XtCreateWidget("PSCancel", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(PSCancel);
        addQuickHelp(PSCancel);
        addHelpId(PSCancel, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 96},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -48},
            {(String) XmNleftPosition, (XtArgVal) 80},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        PSHelp = XtCreateWidget("PSHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(PSHelp);
        addQuickHelp(PSHelp);
        addHelpId(PSHelp, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNwidth, (XtArgVal) 120},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) PSPaletteText},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The source folder row sits 5 below the palette field.
        PSSourceDirLabel = XtCreateWidget("PSSourceDirLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(PSSourceDirLabel);
        addQuickHelp(PSSourceDirLabel);
        addHelpId(PSSourceDirLabel, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNleftOffset, (XtArgVal) 5},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 45},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNleftWidget, (XtArgVal) PSSourceDirLabel},
            {(String) XmNtopWidget, (XtArgVal) PSSourceDirLabel},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Like the palette field, its right offset of 45 leaves room for its browse button.
        PSSourceDirText = XtCreateWidget("PSSourceDirText", xmTextFieldWidgetClass,
            parent, args, n);
        XtManageChild(PSSourceDirText);
        addQuickHelp(PSSourceDirText);
        addHelpId(PSSourceDirText, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNbottomWidget, (XtArgVal) PSPaletteText},
            {(String) XmNtopWidget, (XtArgVal) PSPaletteText},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Top and bottom are both attached to PSPaletteText's matching edges, so the button is
        // exactly as tall as the field. Unlike PSSourceDirFiles it is not managed here, so it
        // stays hidden while it remains unmanaged.
        PSPaletteFiles = XtCreateWidget("PSPaletteFiles", xmDrawnButtonWidgetClass,
            parent, args, n);
        addQuickHelp(PSPaletteFiles);
        addHelpId(PSPaletteFiles, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNwidth, (XtArgVal) 30},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_OPPOSITE_WIDGET},
            {(String) XmNbottomWidget, (XtArgVal) PSSourceDirText},
            {(String) XmNtopWidget, (XtArgVal) PSSourceDirText},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This button is managed, and through manageWidget it opens the folder box.
        PSSourceDirFiles = XtCreateWidget("PSSourceDirFiles", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(PSSourceDirFiles);
        addQuickHelp(PSSourceDirFiles);
        addHelpId(PSSourceDirFiles, -1);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {(String) XmNdirMask, (XtArgVal) RES_CONVERT("XmString", "*.pal")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The box lists *.pal files and closes itself on OK or Cancel because of XmNautoUnmanage.
        // OK also calls PSPaletteFileChanged.
        PSPaletteFileSB = XmCreateFileSelectionDialog(parent, (char *) "PSPaletteFileSB", args, n);
        addQuickHelp(PSPaletteFileSB);
        addHelpId(PSPaletteFileSB, 21);
    }
    {
        Widget parent = ProjectSettingsDialog;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {(String) XmNfileTypeMask, (XtArgVal) XmFILE_DIRECTORY},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmFILE_DIRECTORY makes the file list show folders only, so the OK callback works on a
        // folder name.
        PSSourceDirFileSB = XmCreateFileSelectionDialog(parent, (char *) "PSSourceDirFileSB", args, n);
        addQuickHelp(PSSourceDirFileSB);
        addHelpId(PSSourceDirFileSB, 21);
    }
    // projectSettingsMap runs every time the dialog opens, not only when it is first made.
    XtAddCallback(ProjectSettingsDialog, XmNmapCallback, projectSettingsMap_CB, (XtPointer) this);
    XtAddCallback(PSOk, XmNactivateCallback, projectSettingsOk_CB, (XtPointer) this);
    XtAddCallback(PSCancel, XmNactivateCallback, projectSettingsCancel_CB, (XtPointer) this);
    XtAddCallback(PSHelp, XmNactivateCallback, projectSettingsHelp_CB, (XtPointer) this);
    // Each browse button passes its own file box to manageWidget as client data, not the window.
    XtAddCallback(PSPaletteFiles, XmNactivateCallback, manageWidget, (XtPointer) PSPaletteFileSB);
    XtAddCallback(PSSourceDirFiles, XmNactivateCallback, manageWidget, (XtPointer) PSSourceDirFileSB);
    XtAddCallback(PSPaletteFileSB, XmNokCallback, PSPaletteFileChanged_CB, (XtPointer) this);
    XtAddCallback(PSSourceDirFileSB, XmNokCallback, PSSourceDirChanged_CB, (XtPointer) this);
    XtVaSetValues(ProjectSettingsDialog, XmNcancelButton, PSCancel, nullptr);
    XtVaSetValues(ProjectSettingsDialog, XmNdefaultButton, PSOk, nullptr);
    XtVaSetValues(ProjectSettingsDialog, XmNinitialFocus, PSNameText, nullptr);
    // These three settings finish the vertical chain: the source folder field, then the start
    // label, then the language menu, then the separator above the buttons.
    XtVaSetValues(PSLangOptionMenu, XmNtopWidget, PSStartLabel, nullptr);
    XtVaSetValues(XmSeparator_4, XmNbottomWidget, PSCancel, nullptr);
    XtVaSetValues(PSStartLabel, XmNtopWidget, PSSourceDirText, nullptr);
    dialogMade(ProjectSettingsDialog);
}

void MainWindow_base::manageProjectSettingsDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeProjectSettingsDialog();
    XtManageChild(self->ProjectSettingsDialog);
}

// Builds the generate dialog once. Most children are placed by fixed x and y: the toggles at y 10
// and 50, the separator at 90 and the buttons at 110, which in the 170-high dialog leaves 30
// pixels below them. Only the separator also has left and right attachments.
void MainWindow_base::makeProjectGenerateDialog()
{
    if (ProjectGenerateDialog)
        return;
    {
        Widget parent = XmForm_1;
        // The dialog asks for position 170, 50 along with its 340 by 170 size.
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 170},
            {(String) XmNwidth, (XtArgVal) 340},
            {(String) XmNx, (XtArgVal) 170},
            {(String) XmNy, (XtArgVal) 50},
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        ProjectGenerateDialog = XmCreateFormDialog(parent, (char *) "ProjectGenerateDialog", args, n);
        addQuickHelp(ProjectGenerateDialog);
        addHelpId(ProjectGenerateDialog, 17);
    }
    {
        Widget parent = ProjectGenerateDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 90},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 110},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The three 90-wide buttons stand at x 10, 120 and 230, which leaves 20-pixel gaps and a
        // right margin of 340 - 320 = 20.
        PGOk = XtCreateWidget("PGOk", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(PGOk);
        addQuickHelp(PGOk);
        addHelpId(PGOk, -1);
    }
    {
        Widget parent = ProjectGenerateDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 90},
            {(String) XmNx, (XtArgVal) 120},
            {(String) XmNy, (XtArgVal) 110},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        PGCancel = XtCreateWidget("PGCancel", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(PGCancel);
        addQuickHelp(PGCancel);
        addHelpId(PGCancel, -1);
    }
    {
        Widget parent = ProjectGenerateDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 90},
            {(String) XmNx, (XtArgVal) 230},
            {(String) XmNy, (XtArgVal) 110},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        PGHelp = XtCreateWidget("PGHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(PGHelp);
        addQuickHelp(PGHelp);
        addHelpId(PGHelp, -1);
    }
    {
        Widget parent = ProjectGenerateDialog;
        Arg args[] = {
            {(String) XmNborderWidth, (XtArgVal) 1},
            {(String) XmNwidth, (XtArgVal) 320},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 50},
            {(String) XmNindicatorOn, (XtArgVal) XmINDICATOR_CHECK_BOX},
            {(String) XmNset, (XtArgVal) XmSET},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // This toggle spans 320 pixels on the second row. Like the other two it starts set
        // (XmSET), with a check box indicator.
        StubsGenerateToggle = XtCreateWidget("StubsGenerateToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(StubsGenerateToggle);
        addQuickHelp(StubsGenerateToggle);
        addHelpId(StubsGenerateToggle, -1);
    }
    {
        Widget parent = ProjectGenerateDialog;
        Arg args[] = {
            {(String) XmNborderWidth, (XtArgVal) 1},
            {(String) XmNwidth, (XtArgVal) 150},
            {(String) XmNx, (XtArgVal) 180},
            {(String) XmNy, (XtArgVal) 10},
            {(String) XmNindicatorOn, (XtArgVal) XmINDICATOR_CHECK_BOX},
            {(String) XmNset, (XtArgVal) XmSET},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Imakefile and Main share the first row, at x 180 and 10, each 150 wide.
        ImakefileGenerateToggle = XtCreateWidget("ImakefileGenerateToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(ImakefileGenerateToggle);
        addQuickHelp(ImakefileGenerateToggle);
        addHelpId(ImakefileGenerateToggle, -1);
    }
    {
        Widget parent = ProjectGenerateDialog;
        Arg args[] = {
            {(String) XmNborderWidth, (XtArgVal) 1},
            {(String) XmNwidth, (XtArgVal) 150},
            {(String) XmNx, (XtArgVal) 10},
            {(String) XmNy, (XtArgVal) 10},
            {(String) XmNindicatorOn, (XtArgVal) XmINDICATOR_CHECK_BOX},
            {(String) XmNset, (XtArgVal) XmSET},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        MainGenerateToggle = XtCreateWidget("MainGenerateToggle", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(MainGenerateToggle);
        addQuickHelp(MainGenerateToggle);
        addHelpId(MainGenerateToggle, -1);
    }
    {
        Widget parent = ProjectGenerateDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 10},
            {(String) XmNwidth, (XtArgVal) 340},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 90},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        XmSeparator_5 = XtCreateWidget("XmSeparator_5", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(XmSeparator_5);
        addQuickHelp(XmSeparator_5);
        addHelpId(XmSeparator_5, -1);
    }
    // The dialog has no map callback. Because it is made once and reused, the toggles keep
    // whatever state they had when it last closed, unless a handler resets them.
    XtAddCallback(PGOk, XmNactivateCallback, generateOk_CB, (XtPointer) this);
    XtAddCallback(PGCancel, XmNactivateCallback, generateCancel_CB, (XtPointer) this);
    XtAddCallback(PGHelp, XmNactivateCallback, generateHelp_CB, (XtPointer) this);
    XtVaSetValues(ProjectGenerateDialog, XmNcancelButton, PGCancel, nullptr);
    XtVaSetValues(ProjectGenerateDialog, XmNdefaultButton, PGOk, nullptr);
    dialogMade(ProjectGenerateDialog);
}

void MainWindow_base::manageProjectGenerateDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeProjectGenerateDialog();
    XtManageChild(self->ProjectGenerateDialog);
}

// Builds the grid dialog once, 330 by 200 and not resizable, with its controls placed by fixed
// coordinates.
void MainWindow_base::makeGridDialog()
{
    if (GridDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 200},
            {(String) XmNwidth, (XtArgVal) 330},
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {(String) XmNnoResize, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        GridDialog = XmCreateFormDialog(parent, (char *) "GridDialog", args, n);
        addQuickHelp(GridDialog);
        addHelpId(GridDialog, 18);
    }
    {
        Widget parent = GridDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNx, (XtArgVal) 20},
            {(String) XmNy, (XtArgVal) 140},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The 80-wide buttons sit at x 20, 120 and 220 on y 140, below the separator at 110.
        GridOk = XtCreateWidget("GridOk", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(GridOk);
        addQuickHelp(GridOk);
        addHelpId(GridOk, -1);
    }
    {
        Widget parent = GridDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNx, (XtArgVal) 120},
            {(String) XmNy, (XtArgVal) 140},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        GridCancel = XtCreateWidget("GridCancel", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(GridCancel);
        addQuickHelp(GridCancel);
        addHelpId(GridCancel, -1);
    }
    {
        Widget parent = GridDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNx, (XtArgVal) 220},
            {(String) XmNy, (XtArgVal) 140},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        GridHelp = XtCreateWidget("GridHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(GridHelp);
        addQuickHelp(GridHelp);
        addHelpId(GridHelp, -1);
    }
    {
        Widget parent = GridDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 20},
            {(String) XmNwidth, (XtArgVal) 320},
            {(String) XmNx, (XtArgVal) 0},
            {(String) XmNy, (XtArgVal) 110},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Its left and right attachments stretch the separator across the dialog despite the fixed
        // width of 320.
        GridSeparator = XtCreateWidget("GridSeparator", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(GridSeparator);
        addQuickHelp(GridSeparator);
        addHelpId(GridSeparator, -1);
    }
    {
        Widget parent = GridDialog;
        Arg args[] = {
            {(String) XmNborderWidth, (XtArgVal) 1},
            {(String) XmNheight, (XtArgVal) 31},
            {(String) XmNx, (XtArgVal) 20},
            {(String) XmNy, (XtArgVal) 10},
            {(String) XmNorientation, (XtArgVal) XmHORIZONTAL},
            {(String) XmNpacking, (XtArgVal) XmPACK_COLUMN},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmCreateRadioBox makes a row column where only one of On and Off can be set. The
        // horizontal orientation with column packing puts them side by side.
        GridRadioBox = XmCreateRadioBox(parent, (char *) "GridRadioBox", args, n);
        XtManageChild(GridRadioBox);
        addQuickHelp(GridRadioBox);
        addHelpId(GridRadioBox, -1);
    }
    {
        Widget parent = GridRadioBox;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        GridModeOn = XtCreateWidget("GridModeOn", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(GridModeOn);
        addQuickHelp(GridModeOn);
        addHelpId(GridModeOn, -1);
    }
    {
        Widget parent = GridRadioBox;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        GridModeOff = XtCreateWidget("GridModeOff", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(GridModeOff);
        addQuickHelp(GridModeOff);
        addHelpId(GridModeOff, -1);
    }
    {
        Widget parent = GridDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 100},
            {(String) XmNx, (XtArgVal) 20},
            {(String) XmNy, (XtArgVal) 60},
            {(String) XmNalignment, (XtArgVal) XmALIGNMENT_BEGINNING},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        GridValueLabel = XtCreateWidget("GridValueLabel", xmLabelWidgetClass,
            parent, args, n);
        XtManageChild(GridValueLabel);
        addQuickHelp(GridValueLabel);
        addHelpId(GridValueLabel, -1);
    }
    {
        Widget parent = GridDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 40},
            {(String) XmNwidth, (XtArgVal) 170},
            {(String) XmNx, (XtArgVal) 130},
            {(String) XmNy, (XtArgVal) 50},
            {(String) XmNmaximum, (XtArgVal) 50},
            {(String) XmNminimum, (XtArgVal) 1},
            {(String) XmNorientation, (XtArgVal) XmHORIZONTAL},
            {(String) XmNprocessingDirection, (XtArgVal) XmMAX_ON_RIGHT},
            {(String) XmNshowValue, (XtArgVal) XmNEAR_SLIDER},
            {(String) XmNvalue, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The scale runs from 1 to 50, starts at 10 and shows its value next to the slider.
        // gridMap runs each time the dialog opens.
        GridValue = XtCreateWidget("GridValue", xmScaleWidgetClass,
            parent, args, n);
        XtManageChild(GridValue);
        addQuickHelp(GridValue);
        addHelpId(GridValue, -1);
    }
    XtAddCallback(GridDialog, XmNmapCallback, gridMap_CB, (XtPointer) this);
    XtAddCallback(GridOk, XmNactivateCallback, gridOkCB_CB, (XtPointer) this);
    XtAddCallback(GridCancel, XmNactivateCallback, gridCancelCB_CB, (XtPointer) this);
    XtAddCallback(GridHelp, XmNactivateCallback, gridHelpCB_CB, (XtPointer) this);
    XtVaSetValues(GridDialog, XmNcancelButton, GridCancel, nullptr);
    XtVaSetValues(GridDialog, XmNdefaultButton, GridOk, nullptr);
    // The focus starts on the On/Off radio box.
    XtVaSetValues(GridDialog, XmNinitialFocus, GridRadioBox, nullptr);
    dialogMade(GridDialog);
}

void MainWindow_base::manageGridDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeGridDialog();
    XtManageChild(self->GridDialog);
}

// Builds the Save As file box once. It lists *.prj files and closes itself on OK or Cancel. OK
// also calls saveProjectOk, and the call data carries the chosen file.
void MainWindow_base::makeSaveProjectDialog()
{
    if (saveProjectDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {(String) XmNdirMask, (XtArgVal) RES_CONVERT("XmString", "*.prj")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        saveProjectDialog = XmCreateFileSelectionDialog(parent, (char *) "saveProjectDialog", args, n);
        addQuickHelp(saveProjectDialog);
        // All three project and interface file boxes use help id 21, as do the two settings browse
        // boxes.
        addHelpId(saveProjectDialog, 21);
    }
    XtAddCallback(saveProjectDialog, XmNokCallback, saveProjectOk_CB, (XtPointer) this);
    dialogMade(saveProjectDialog);
}

void MainWindow_base::manageSaveProjectDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeSaveProjectDialog();
    XtManageChild(self->saveProjectDialog);
}

// The load box is the same kind of *.prj file box, shared by File > Open and the OpenIcon button.
void MainWindow_base::makeLoadProjectDialog()
{
    if (loadProjectDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {(String) XmNdirMask, (XtArgVal) RES_CONVERT("XmString", "*.prj")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        loadProjectDialog = XmCreateFileSelectionDialog(parent, (char *) "loadProjectDialog", args, n);
        addQuickHelp(loadProjectDialog);
        addHelpId(loadProjectDialog, 21);
    }
    XtAddCallback(loadProjectDialog, XmNokCallback, loadProjectOk_CB, (XtPointer) this);
    dialogMade(loadProjectDialog);
}

void MainWindow_base::manageLoadProjectDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeLoadProjectDialog();
    XtManageChild(self->loadProjectDialog);
}

// The interface box lists *.i files. Its OK goes to loadInterfaceOk.
void MainWindow_base::makeLoadInterfaceDialog()
{
    if (loadInterfaceDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNautoUnmanage, (XtArgVal) 1},
            {(String) XmNdirMask, (XtArgVal) RES_CONVERT("XmString", "*.i")},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        loadInterfaceDialog = XmCreateFileSelectionDialog(parent, (char *) "loadInterfaceDialog", args, n);
        addQuickHelp(loadInterfaceDialog);
        addHelpId(loadInterfaceDialog, 21);
    }
    XtAddCallback(loadInterfaceDialog, XmNokCallback, loadInterfaceOk_CB, (XtPointer) this);
    dialogMade(loadInterfaceDialog);
}

void MainWindow_base::manageLoadInterfaceDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeLoadInterfaceDialog();
    XtManageChild(self->loadInterfaceDialog);
}

// Builds the overwrite dialog once, 540 by 300. XmRESIZE_GROW lets the form grow to fit its
// children but never shrink. With XmNautoUnmanage off, do_overwrite and overwriteCancel decide
// when it closes.
void MainWindow_base::makeOverwriteDialog()
{
    if (overwriteDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 300},
            {(String) XmNwidth, (XtArgVal) 540},
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {(String) XmNresizePolicy, (XtArgVal) XmRESIZE_GROW},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        overwriteDialog = XmCreateFormDialog(parent, (char *) "overwriteDialog", args, n);
        addQuickHelp(overwriteDialog);
        addHelpId(overwriteDialog, 19);
    }
    {
        Widget parent = overwriteDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 32},
            {(String) XmNwidth, (XtArgVal) 90},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // OK sits at the bottom left, 10 in. The list's scrolled window is attached above it.
        owOk = XtCreateWidget("owOk", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(owOk);
        addQuickHelp(owOk);
        addHelpId(owOk, -1);
    }
    {
        Widget parent = overwriteDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -45},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Cancel's left edge is 45 left of the middle: in the 540-wide dialog, 270 - 45 = 225.
        owCancel = XtCreateWidget("owCancel", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(owCancel);
        addQuickHelp(owCancel);
        addHelpId(owCancel, -1);
    }
    {
        Widget parent = overwriteDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 30},
            {(String) XmNwidth, (XtArgVal) 80},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Help sits at the bottom right, 10 pixels from both edges.
        owHelp = XtCreateWidget("owHelp", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(owHelp);
        addQuickHelp(owHelp);
        addHelpId(owHelp, -1);
    }
    {
        Widget parent = overwriteDialog;
        Arg args[] = {
            {(String) XmNscrollBarDisplayPolicy, (XtArgVal) XmSTATIC},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 10},
            {(String) XmNbottomWidget, (XtArgVal) owOk},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The scrolled window fills the dialog from 10 below the top to 10 above OK, with 10-pixel
        // side margins. XmSTATIC keeps its scroll bars always shown.
        scrolledWindow_1 = XtCreateWidget("scrolledWindow_1", xmScrolledWindowWidgetClass,
            parent, args, n);
        XtManageChild(scrolledWindow_1);
        addQuickHelp(scrolledWindow_1);
        addHelpId(scrolledWindow_1, -1);
    }
    {
        Widget parent = scrolledWindow_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 226},
            {(String) XmNwidth, (XtArgVal) 520},
            {(String) XmNlistSizePolicy, (XtArgVal) XmVARIABLE},
            {(String) XmNscrollBarDisplayPolicy, (XtArgVal) XmAS_NEEDED},
            {(String) XmNselectionPolicy, (XtArgVal) XmMULTIPLE_SELECT},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // With XmMULTIPLE_SELECT, each click toggles one entry, so any number of files can be
        // chosen together. XmVARIABLE lets the list change its width to fit its entries.
        overwriteFilesList = XtCreateWidget("overwriteFilesList", xmListWidgetClass,
            parent, args, n);
        XtManageChild(overwriteFilesList);
        addQuickHelp(overwriteFilesList);
        addHelpId(overwriteFilesList, -1);
    }
    XtAddCallback(owOk, XmNactivateCallback, do_overwrite_CB, (XtPointer) this);
    XtAddCallback(owCancel, XmNactivateCallback, overwriteCancel_CB, (XtPointer) this);
    XtAddCallback(owHelp, XmNactivateCallback, overwriteHelp_CB, (XtPointer) this);
    XtVaSetValues(overwriteDialog, XmNcancelButton, owCancel, nullptr);
    XtVaSetValues(overwriteDialog, XmNdefaultButton, owOk, nullptr);
    dialogMade(overwriteDialog);
}

void MainWindow_base::manageOverwriteDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeOverwriteDialog();
    XtManageChild(self->overwriteDialog);
}

// Builds the execute dialog once. With XmNautoUnmanage off, executeOk, executeCancel and do_stop
// decide when it closes. MainWindow's dialogMade override is reached at the end of this function.
void MainWindow_base::makeExecuteDialog()
{
    if (executeDialog)
        return;
    {
        Widget parent = XmForm_1;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 190},
            {(String) XmNwidth, (XtArgVal) 280},
            {(String) XmNautoUnmanage, (XtArgVal) 0},
            {(String) XmNresizePolicy, (XtArgVal) XmRESIZE_GROW},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        executeDialog = XmCreateFormDialog(parent, (char *) "executeDialog", args, n);
        addQuickHelp(executeDialog);
        addHelpId(executeDialog, 20);
    }
    {
        Widget parent = executeDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 115},
            {(String) XmNwidth, (XtArgVal) 175},
            {(String) XmNradioBehavior, (XtArgVal) 1},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 15},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNrightOffset, (XtArgVal) 15},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // XmNradioBehavior makes the four step toggles exclusive. The right edge is attached to a
        // widget that is set to StopIcon at the end, keeping the steps 15 pixels left of it.
        executeRowColumn = XtCreateWidget("executeRowColumn", xmRowColumnWidgetClass,
            parent, args, n);
        XtManageChild(executeRowColumn);
        addQuickHelp(executeRowColumn);
        addHelpId(executeRowColumn, -1);
    }
    {
        Widget parent = executeRowColumn;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The toggles are listed top to bottom in creation order: xmkmf, make depend, make, exec.
        xmkmfToggleButton = XtCreateWidget("xmkmfToggleButton", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(xmkmfToggleButton);
        addQuickHelp(xmkmfToggleButton);
        addHelpId(xmkmfToggleButton, -1);
    }
    {
        Widget parent = executeRowColumn;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        makeDependToggleButton = XtCreateWidget("makeDependToggleButton", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(makeDependToggleButton);
        addQuickHelp(makeDependToggleButton);
        addHelpId(makeDependToggleButton, -1);
    }
    {
        Widget parent = executeRowColumn;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        makeToggleButton = XtCreateWidget("makeToggleButton", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(makeToggleButton);
        addQuickHelp(makeToggleButton);
        addHelpId(makeToggleButton, -1);
    }
    {
        Widget parent = executeRowColumn;
        Arg args[] = {
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        execToggleButton = XtCreateWidget("execToggleButton", xmToggleButtonWidgetClass,
            parent, args, n);
        XtManageChild(execToggleButton);
        addQuickHelp(execToggleButton);
        addHelpId(execToggleButton, -1);
    }
    {
        Widget parent = executeDialog;
        Arg args[] = {
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 1},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 1},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) executeRowColumn},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The separator spans the dialog 5 below the steps. All three buttons hang below it.
        separator_1 = XtCreateWidget("separator_1", xmSeparatorWidgetClass,
            parent, args, n);
        XtManageChild(separator_1);
        addQuickHelp(separator_1);
        addHelpId(separator_1, -1);
    }
    {
        Widget parent = executeDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 40},
            {(String) XmNwidth, (XtArgVal) 70},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNleftOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) separator_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // OK is 70 by 40 and sits at the bottom left, 10 pixels in.
        execOkButton = XtCreateWidget("execOkButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(execOkButton);
        addQuickHelp(execOkButton);
        addHelpId(execOkButton, -1);
    }
    {
        Widget parent = executeDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 40},
            {(String) XmNwidth, (XtArgVal) 70},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNleftAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNleftOffset, (XtArgVal) -40},
            {(String) XmNleftPosition, (XtArgVal) 50},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) separator_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Cancel's left edge is 40 left of the middle: in the 280-wide dialog, 140 - 40 = 100.
        execCancelButton = XtCreateWidget("execCancelButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(execCancelButton);
        addQuickHelp(execCancelButton);
        addHelpId(execCancelButton, -1);
    }
    {
        Widget parent = executeDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 40},
            {(String) XmNwidth, (XtArgVal) 72},
            {(String) XmNbottomAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNbottomOffset, (XtArgVal) 10},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 10},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_WIDGET},
            {(String) XmNtopOffset, (XtArgVal) 5},
            {(String) XmNtopWidget, (XtArgVal) separator_1},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // Help is 72 wide, at the bottom right, 10 from each edge.
        execHelpButton = XtCreateWidget("execHelpButton", xmPushButtonWidgetClass,
            parent, args, n);
        XtManageChild(execHelpButton);
        addQuickHelp(execHelpButton);
        addHelpId(execHelpButton, -1);
    }
    {
        Widget parent = executeDialog;
        Arg args[] = {
            {(String) XmNheight, (XtArgVal) 60},
            {(String) XmNwidth, (XtArgVal) 60},
            {(String) XmNlabelPixmap, (XtArgVal) createPixmapFromFile("Stop.xpm")},
            {(String) XmNlabelType, (XtArgVal) XmPIXMAP},
            {(String) XmNpushButtonEnabled, (XtArgVal) 1},
            {(String) XmNrecomputeSize, (XtArgVal) 0},
            {(String) XmNrightAttachment, (XtArgVal) XmATTACH_FORM},
            {(String) XmNrightOffset, (XtArgVal) 15},
            {(String) XmNtopAttachment, (XtArgVal) XmATTACH_POSITION},
            {(String) XmNtopOffset, (XtArgVal) -30},
            {(String) XmNtopPosition, (XtArgVal) 35},
            {nullptr, 0}};
        Cardinal n = XtNumber(args) - 1;
        // The top is set at 35% of the height minus 30, half the icon's 60 pixels, which centers
        // the icon on that line: in the 190-high dialog, 66.5 - 30 ≈ 36. XmNrecomputeSize off
        // keeps it 60 by 60 whatever the pixmap's size.
        StopIcon = XtCreateWidget("StopIcon", xmDrawnButtonWidgetClass,
            parent, args, n);
        XtManageChild(StopIcon);
        addQuickHelp(StopIcon);
        addHelpId(StopIcon, -1);
    }
    XtAddCallback(execOkButton, XmNactivateCallback, executeOk_CB, (XtPointer) this);
    XtAddCallback(execCancelButton, XmNactivateCallback, executeCancel_CB, (XtPointer) this);
    XtAddCallback(execHelpButton, XmNactivateCallback, executeHelp_CB, (XtPointer) this);
    // The Stop icon calls do_stop; like the buttons, its callback gets the window as client data.
    XtAddCallback(StopIcon, XmNactivateCallback, do_stop_CB, (XtPointer) this);
    XtVaSetValues(executeDialog, XmNcancelButton, execCancelButton, nullptr);
    XtVaSetValues(executeDialog, XmNdefaultButton, execOkButton, nullptr);
    // This completes the step column's right attachment now that StopIcon exists.
    XtVaSetValues(executeRowColumn, XmNrightWidget, StopIcon, nullptr);
    dialogMade(executeDialog);
}

// The client data is the window. Every click runs makeExecuteDialog, whose guard makes the dialog
// only once, then manages it.
void MainWindow_base::manageExecuteDialog_CB(Widget, XtPointer window, XtPointer)
{
    MainWindow_base *self = (MainWindow_base *) window;
    self->makeExecuteDialog();
    XtManageChild(self->executeDialog);
}

// Each static trampoline turns Xt's C callback into a virtual call. The client data is the
// MainWindow_base pointer registered as `this`, so the cast is only valid for callbacks registered
// that way. The call then reaches MainWindow's override.
void MainWindow_base::showHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->showHelp(w, callData);
}

void MainWindow_base::showWidgetPalette_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->showWidgetPalette(w, callData);
}

// quickHelpMenuMap runs on each mapping of OptionsMenu; callData is Motif's callback data for the
// map.
void MainWindow_base::quickHelpMenuMap_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->quickHelpMenuMap(w, callData);
}

// This gets the row column's entry call data, which names the toggle that changed; the handler
// sees UpdatePolicyMenu as w.
void MainWindow_base::updatePolicyChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->updatePolicyChanged(w, callData);
}

// autoSaveEntry gets the row column's entry call data for a change among the four auto save
// toggles; w is autoSaveMenu.
void MainWindow_base::autoSaveEntry_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->autoSaveEntry(w, callData);
}

void MainWindow_base::autoSaveMap_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->autoSaveMap(w, callData);
}

void MainWindow_base::quickHelpChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->quickHelpChanged(w, callData);
}

void MainWindow_base::saveOptions_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->saveOptions(w, callData);
}

void MainWindow_base::DoHelpForHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->DoHelpForHelp(w, callData);
}

void MainWindow_base::DoContextHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->DoContextHelp(w, callData);
}

void MainWindow_base::testModeChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->testModeChanged(w, callData);
}

// projectNewMapped runs from the dialog's map callback, so each opening of the New dialog passes
// through it.
void MainWindow_base::projectNewMapped_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->projectNewMapped(w, callData);
}

// newProject runs from OK or Return. Because the dialog does not unmanage itself, the handler
// decides whether it closes.
void MainWindow_base::newProject_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->newProject(w, callData);
}

void MainWindow_base::newProjectCancel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->newProjectCancel(w, callData);
}

void MainWindow_base::newProjectHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->newProjectHelp(w, callData);
}

void MainWindow_base::projectSettingsMap_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->projectSettingsMap(w, callData);
}

void MainWindow_base::projectSettingsOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->projectSettingsOk(w, callData);
}

void MainWindow_base::projectSettingsCancel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->projectSettingsCancel(w, callData);
}

void MainWindow_base::projectSettingsHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->projectSettingsHelp(w, callData);
}

// The call data comes from the palette file box's OK and carries its selection.
void MainWindow_base::PSPaletteFileChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->PSPaletteFileChanged(w, callData);
}

// The call data comes from the folder-only box's OK.
void MainWindow_base::PSSourceDirChanged_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->PSSourceDirChanged(w, callData);
}

void MainWindow_base::generateOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->generateOk(w, callData);
}

void MainWindow_base::generateCancel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->generateCancel(w, callData);
}

void MainWindow_base::generateHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->generateHelp(w, callData);
}

void MainWindow_base::gridMap_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->gridMap(w, callData);
}

void MainWindow_base::gridOkCB_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->gridOkCB(w, callData);
}

void MainWindow_base::gridCancelCB_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->gridCancelCB(w, callData);
}

void MainWindow_base::gridHelpCB_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->gridHelpCB(w, callData);
}

// saveProjectOk gets the Save As box's call data. The box has already been told to unmanage itself
// through XmNautoUnmanage.
void MainWindow_base::saveProjectOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->saveProjectOk(w, callData);
}

void MainWindow_base::loadProjectOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->loadProjectOk(w, callData);
}

void MainWindow_base::loadInterfaceOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->loadInterfaceOk(w, callData);
}

// do_overwrite runs from owOk or Return in the overwrite dialog. It is this dialog's only path to
// acting on the files chosen in overwriteFilesList.
void MainWindow_base::do_overwrite_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->do_overwrite(w, callData);
}

void MainWindow_base::overwriteCancel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->overwriteCancel(w, callData);
}

void MainWindow_base::overwriteHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->overwriteHelp(w, callData);
}

// executeOk runs from OK or Return in the execute dialog.
void MainWindow_base::executeOk_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->executeOk(w, callData);
}

void MainWindow_base::executeCancel_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->executeCancel(w, callData);
}

void MainWindow_base::executeHelp_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->executeHelp(w, callData);
}

// do_stop runs from StopIcon's activate callback in the execute dialog.
void MainWindow_base::do_stop_CB(Widget w, XtPointer clientData, XtPointer callData)
{
    ((MainWindow_base *) clientData)->do_stop(w, callData);
}

