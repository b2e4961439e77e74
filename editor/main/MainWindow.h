#ifndef QUORVEL_MAINWINDOW_H
#define QUORVEL_MAINWINDOW_H

#include <string>
#include <sys/types.h>

#include "codegen/Lfile.h"
#include "editor/main/ChildRunner.h"
#include "editor/main/MainWindow_base.h"
#include "editor/main/OutputPane.h"
#include "editor/palettes/WidgetPalette.h"
#include "framework/IconView.h"
#include "framework/core/Container.h"
#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"

class LApp;
class Lcreator;
class Lproject;
class PaletteView;

// The builder's home window: the project, interface, widget, option and help
// commands, the icons of the current project's interfaces, and the output
// pane that shows what the process and its children print. It is a view of
// the application object: CHANGE_PROJECT shows the new project,
// CHANGE_VALUE the options.
class MainWindow : public MainWindow_base {
public:
    // Builds the window over the application object (not opened): binds the
    // named actions, redirects standard output and standard error into the
    // output pane, fills the class and language menus and shows the project.
    explicit MainWindow(LApp *application);
    ~MainWindow() override;

    // CHANGE_PROJECT: a new icon view and title; CHANGE_VALUE: the update
    // policy toggle.
    void update(unsigned long flags) override;
    // "filesave", "fileexit", "projectpalette", "messageclear", "tutorial";
    // other names do nothing.
    void act(const char *name) override;
    // The close request: as "fileexit".
    void wmDelete() override;
    const char *getName() override { return "MainWindow"; }

    // Sets the sensitivity of every main window's "Show Help" entry.
    static void withLibDov(char flag);
    // Activate callback of a class menu entry; the client data is its
    // Lcreator.
    static void createWidgetCB(Widget w, XtPointer clientData, XtPointer callData);
    // The icons of the current project's interfaces.
    IconView *getInterfaceIconView() { return interfaceIconView; }
    // The widget class palette; null until first shown.
    WidgetPalette *getWidgetPalette() { return widgetPalette; }
    // The output pane's text.
    Widget getOutputText() { return XmText_1; }
    // Puts the Execute dialog into the state of the running step: while one
    // runs, the steps and OK are insensitive and Stop is shown; otherwise the
    // reverse, and a status of 0 (a step that succeeded, or start-up)
    // preselects the step after the last one started.
    void updateExecuteDialog(int status);

protected:
    void showHelp(Widget w, XtPointer callData) override;
    void showWidgetPalette(Widget w, XtPointer callData) override;
    void quickHelpMenuMap(Widget w, XtPointer callData) override;
    void updatePolicyChanged(Widget w, XtPointer callData) override;
    void autoSaveEntry(Widget w, XtPointer callData) override;
    void autoSaveMap(Widget w, XtPointer callData) override;
    void quickHelpChanged(Widget w, XtPointer callData) override;
    void saveOptions(Widget w, XtPointer callData) override;
    void DoHelpForHelp(Widget w, XtPointer callData) override;
    void DoContextHelp(Widget w, XtPointer callData) override;
    void testModeChanged(Widget w, XtPointer callData) override;
    void projectNewMapped(Widget w, XtPointer callData) override;
    void newProject(Widget w, XtPointer callData) override;
    void newProjectCancel(Widget w, XtPointer callData) override;
    void newProjectHelp(Widget w, XtPointer callData) override;
    void projectSettingsMap(Widget w, XtPointer callData) override;
    void projectSettingsOk(Widget w, XtPointer callData) override;
    void projectSettingsCancel(Widget w, XtPointer callData) override;
    void projectSettingsHelp(Widget w, XtPointer callData) override;
    void PSPaletteFileChanged(Widget w, XtPointer callData) override;
    void PSSourceDirChanged(Widget w, XtPointer callData) override;
    void generateOk(Widget w, XtPointer callData) override;
    void generateCancel(Widget w, XtPointer callData) override;
    void generateHelp(Widget w, XtPointer callData) override;
    void gridMap(Widget w, XtPointer callData) override;
    void gridOkCB(Widget w, XtPointer callData) override;
    void gridCancelCB(Widget w, XtPointer callData) override;
    void gridHelpCB(Widget w, XtPointer callData) override;
    void saveProjectOk(Widget w, XtPointer callData) override;
    void loadProjectOk(Widget w, XtPointer callData) override;
    void loadInterfaceOk(Widget w, XtPointer callData) override;
    void do_overwrite(Widget w, XtPointer callData) override;
    void overwriteCancel(Widget w, XtPointer callData) override;
    void overwriteHelp(Widget w, XtPointer callData) override;
    void executeOk(Widget w, XtPointer callData) override;
    void executeCancel(Widget w, XtPointer callData) override;
    void executeHelp(Widget w, XtPointer callData) override;
    void do_stop(Widget w, XtPointer callData) override;

private:
    void bindActions();
    void fillClassMenu(Widget menu, Container<Lcreator> *classes);
    void fillLanguageMenu();
    // Finishes a dialog once it is made: each file box lists its folder anew
    // when it opens, the source folder's box shows its folders only, the
    // settings offer the languages, the execute dialog shows the state of
    // the build.
    void dialogMade(Widget dialog) override;
    void rescanOnPopup(Widget box);
    static void rescanFiles(Widget shell, XtPointer box, XtPointer callData);
    void showProject();
    // Once another project replaced the one shown, the dialogs that answer
    // for the old one (Save as, the settings, the overwrite list) close and
    // its generated files go: nothing of it is written to another's name.
    void dropReplacedProject();
    // Opens the templates window of the current project's palette, made on
    // first use.
    void showTemplates();
    void saveProject();
    // Saves the project (Lproject::save) and its help when that changed;
    // true when everything was written.
    static bool saveWithHelp(Lproject *project, const char *path);
    // One line in the output pane: PROJECT_SAVE_SUCCESS, or
    // PROJECT_NOT_SAVED when saved is false.
    static void reportSave(bool saved);
    // Ends the program, after mayEndProject and the questions about unsaved
    // changes of the project and the options.
    void exitProgram();
    // Asks key under titleKey in a box of style; true for OK or Yes.
    static bool ask(const char *titleKey, const char *key, MsgBoxStyle style);
    // The error box with the text of key formatted with text.
    static void errorBox(const char *key, const char *text);
    // The error box with text.
    static void showError(const char *text);
    enum { PATH_SIZE = 4096 };
    // typed with ".<suffix>" added unless it ends in it, into name; a text
    // that does not fit is refused with an error box: false.
    static bool takeName(const std::string &typed, const char *suffix, char (&name)[PATH_SIZE]);

    // The build console: starting steps, their ends, the preselected step.
    static ChildRunner &runner();
    // Watches for ended children (once per process) and sets the dialog idle.
    void startBuildConsole();
    static void childEvent(XtPointer, int *, XtInputId *);
    static void childEnded(int status);
    // The steps and OK sensitive and Stop hidden unless a step runs.
    void showRunning();
    // Selects the step in the execute dialog, now or once it is made.
    void selectStep(int step);

    LApp *application;
    Ref<IconView> interfaceIconView;
    Ref<PaletteView> paletteView;
    OutputPane output;
    int executeStep = 0;
    // The step the execute dialog selects, kept until the dialog is made.
    int shownStep = 0;
    RefArray<Lfile> generatedFiles;
    Ref<Lproject> shownProject;
    Ref<WidgetPalette> widgetPalette;  // made on first use, owned

    static RefArray<MainWindow> &allViews();
};

// The one main window.
extern MainWindow *mainWindow;

#endif
