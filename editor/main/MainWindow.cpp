/*
 * Drives the editor's main window: the widget class menus, option toggles that mirror the
 * application's settings, and the project dialogs for new, settings, save and load, code
 * generation and the build console. Each window adds itself to allViews, so help sensitivity and
 * build state are pushed to every open window. Builds go through one shared ChildRunner: executeOk
 * starts a step, the SIGCHLD pipe watched through XtAppAddInput calls childEvent, and childEnded
 * then reports the end and lets updateExecuteDialog preselect the next step. Generated files wait
 * in generatedFiles from generateOk until do_overwrite writes the rows chosen in the overwrite
 * list.
 */
#include "editor/main/MainWindow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include <Xm/FileSB.h>
#include <Xm/List.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "application/LApp.h"
#include "application/LangInfo.h"
#include "editor/shared/BoxText.h"
#include "editor/main/BuildSteps.h"
#include "editor/main/OverwriteList.h"
#include "editor/palettes/PaletteView.h"
#include "editor/help/RyvHelp.h"
#include "framework/MsgCat.h"
#include "framework/core/ChangeFlags.h"
#include "framework/core/FileNames.h"
#include "live/InterfaceIconView.h"
#include "live/LcreatorController.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lpalette.h"
#include "model/Lproject.h"

namespace {

// The text of a text field.
std::string fieldText(Widget field)
{
    // XmTextFieldGetString returns an allocated copy; it is copied into the string, freed with
    // XtFree, and a null result gives "".
    char *text = XmTextFieldGetString(field);
    std::string result = text ? text : "";
    XtFree(text);
    return result;
}

// The entry a pane's entry callback names.
Widget chosenEntry(XtPointer callData)
{
    // The row column's entry callback names the chosen child in widget; a null callData gives
    // null.
    XmRowColumnCallbackStruct *call = static_cast<XmRowColumnCallbackStruct *>(callData);
    return call ? call->widget : nullptr;
}

// Whether the chosen toggle of an entry callback is now set.
bool chosenIsSet(Widget entry, XtPointer callData)
{
    // When the entry's own toggle callback struct came along, its set field is the new state;
    // otherwise the toggle is asked directly.
    XmRowColumnCallbackStruct *call = static_cast<XmRowColumnCallbackStruct *>(callData);
    if (call && call->callbackstruct)
        return static_cast<XmToggleButtonCallbackStruct *>((void *)call->callbackstruct)->set != 0;
    return XmToggleButtonGetState(entry);
}

}  // namespace

MainWindow *mainWindow = nullptr;

RefArray<MainWindow> &MainWindow::allViews()
{
    // The registry is made on the first call and never deleted, so it stays usable while windows
    // are destroyed late.
    static RefArray<MainWindow> *views = new RefArray<MainWindow>;
    return *views;
}

// The base class has already made XmText_1 when output is built on it. The window joins allViews
// before withLibDov runs, so its own ProjectShowHelp gets the sensitivity too. startBuildConsole
// comes last and installs the child watch once per process.
MainWindow::MainWindow(LApp *application)
    : application(application), output(XmText_1, getContext())
{
    changeModel(application);
    allViews().add(this);
    KivView::setMainView(this);
    RyvHelp::install();
    setQuickHelpLabel(quickHelp);
    bindActions();
    output.redirect();
    fillClassMenu(ShellMenu, Lcreator::getShells());
    fillClassMenu(ManagerMenu, Lcreator::getManager());
    fillClassMenu(PrimitivesMenu, Lcreator::getPrimitives());
    fillClassMenu(DialogsMenu, Lcreator::getDialogs());
    Lproject *project = application->getProject();
    LangInfo *lang = project ? project->getLang() : nullptr;
    // With no project or no language, the flag is 0 and the project help entry is insensitive.
    withLibDov(lang ? lang->getSpecialLib() : 0);
    update(CHANGE_TITLE | CHANGE_PROJECT | CHANGE_VALUE);
    startBuildConsole();
}

MainWindow::~MainWindow()
{
    // The loop runs until the list is empty, so each Delete must take entry 0 out of
    // generatedFiles.
    while (generatedFiles.getSize())
        generatedFiles[0].Delete();
    if (IconView *view = interfaceIconView)
        delete view;
    widgetPalette.Delete();
}

void MainWindow::bindActions()
{
    // A menu entry and its icon share one action name; act decides what each name does.
    addAction(FileSave, "filesave");
    addAction(SaveIcon, "filesave");
    addAction(FileExit, "fileexit");
    addAction(ProjectPalette, "projectpalette");
    addAction(PaletteIcon, "projectpalette");
    addAction(MessageClearButton, "messageclear");
    addAction(HelpTutorial, "tutorial");
}

// Each creator gets a push button with its name, and activating it passes that creator to
// createWidgetCB. A null container still gives a tear-off menu, just an empty one.
void MainWindow::fillClassMenu(Widget menu, Container<Lcreator> *classes)
{
    for (unsigned i = 0; classes && i < classes->getSize(); i++) {
        Lcreator *entry = (*classes)[i];
        Widget button = XtCreateManagedWidget(entry->getName(), xmPushButtonWidgetClass, menu, nullptr, 0);
        XtAddCallback(button, XmNactivateCallback, createWidgetCB, entry);
    }
    XtVaSetValues(menu, XmNtearOffModel, XmTEAR_OFF_ENABLED, nullptr);
}

// Runs once after a dialog is first made and finishes the set-up that needs the dialog's widgets.
void MainWindow::dialogMade(Widget dialog)
{
    if (dialog == ProjectSettingsDialog) {
        fillLanguageMenu();
        rescanOnPopup(PSPaletteFileSB);
        rescanOnPopup(PSSourceDirFileSB);
        // Its file list would repeat the folder list in a sliver of its own.
        XtUnmanageChild(XtParent(XmFileSelectionBoxGetChild(PSSourceDirFileSB, XmDIALOG_LIST)));
        XtUnmanageChild(XmFileSelectionBoxGetChild(PSSourceDirFileSB, XmDIALOG_LIST_LABEL));
    } else if (dialog == saveProjectDialog || dialog == loadProjectDialog || dialog == loadInterfaceDialog) {
        rescanOnPopup(dialog);
    } else if (dialog == executeDialog) {
        // The execute dialog can be made while a step already runs; it takes over the running
        // state and the step shown so far.
        showRunning();
        selectStep(shownStep);
    }
}

void MainWindow::rescanOnPopup(Widget box)
{
    // The callback sits on the dialog's shell, so the folder is rescanned each time the dialog
    // pops up.
    XtAddCallback(XtParent(box), XmNpopupCallback, rescanFiles, box);
}

// Example: with "proj/a.prj" typed, the search may replace the text with the folder; the typed
// text is then put back.
void MainWindow::rescanFiles(Widget, XtPointer clientData, XtPointer)
{
    Widget box = (Widget)clientData;
    // The search puts the folder into the selection: the name given stays.
    Widget selection = XmFileSelectionBoxGetChild(box, XmDIALOG_TEXT);
    char *given = XmTextGetString(selection);
    XmFileSelectionDoSearch(box, nullptr);
    char *found = XmTextGetString(selection);
    if (strcmp(found, given) != 0)
        XmTextSetString(selection, given);
    XtFree(found);
    XtFree(given);
}

void MainWindow::fillLanguageMenu()
{
    // Buttons are named after the languages, and projectSettingsMap and projectSettingsOk later
    // match on those names; null entries get no button.
    RefArray<LangInfo> languages = application->getLanguages();
    for (unsigned i = 0; i < languages.getSize(); i++)
        if (LangInfo *lang = languages[i])
            XtCreateManagedWidget(lang->getName(), xmPushButtonWidgetClass, PSLangMenu, nullptr, 0);
    XtVaSetValues(PSLangOptionMenu, XmNsubMenuId, PSLangMenu, nullptr);
}

// Each CHANGE_ bit picks one part to refresh; bits not tested here are ignored.
void MainWindow::update(unsigned long flags)
{
    if (flags & CHANGE_PROJECT)
        showProject();
    if (flags & CHANGE_VALUE) {
        char optimal = application->getOptimalRefresh();
        // Notify is False, so setting the toggles does not call updatePolicyChanged back.
        XmToggleButtonSetState(optimalRefreshButton, optimal, False);
        XmToggleButtonSetState(minimalRefreshButton, !optimal, False);
    }
}

void MainWindow::showProject()
{
    if (IconView *old = interfaceIconView)
        delete old;
    dropReplacedProject();
    Lproject *project = application->getProject();
    if (!project)
        return;
    IconView *view = new InterfaceIconView(project->getInterfaces(), ViewForm, nullptr);
    interfaceIconView = view;
    Widget top = view->getTop();
    // The view fills the form below ViewLabel with a 2-pixel margin on every side.
    XtVaSetValues(top, XmNtopAttachment, XmATTACH_WIDGET, XmNtopWidget, ViewLabel, XmNtopOffset, 2,
                  XmNleftAttachment, XmATTACH_FORM, XmNleftOffset, 2, XmNrightAttachment, XmATTACH_FORM,
                  XmNrightOffset, 2, XmNbottomAttachment, XmATTACH_FORM, XmNbottomOffset, 2, nullptr);
    XtManageChild(top);
    char title[PATH_SIZE + 64];
    msgCat->getMsg(title, "MAINWINDOW_TITLE", project->getFilename());
    XtVaSetValues(baseWidget, XmNtitle, title, XmNiconName, title, nullptr);
}

// Names that match no branch do nothing.
void MainWindow::act(const char *name)
{
    if (!strcmp(name, "tutorial"))
        getHelp(0);
    else if (!strcmp(name, "filesave"))
        saveProject();
    else if (!strcmp(name, "fileexit"))
        exitProgram();
    else if (!strcmp(name, "messageclear"))
        XmTextSetString(XmText_1, (char *)"");
    else if (!strcmp(name, "projectpalette"))
        showTemplates();
}

// Acts only when the application's project differs from the last one shown: it closes the dialogs
// that hold the old project's values and drops the files generated for it.
void MainWindow::dropReplacedProject()
{
    Lproject *project = application->getProject();
    if (shownProject == project)
        return;
    shownProject = project;
    for (Widget dialog : {saveProjectDialog, ProjectSettingsDialog, overwriteDialog})
        if (dialog)
            XtUnmanageChild(dialog);
    while (generatedFiles.getSize())
        generatedFiles[0].Delete();
}

void MainWindow::showTemplates()
{
    Lproject *project = application->getProject();
    if (!project)
        return;
    // A window goes with its palette, so one left is the current project's.
    if (paletteView.isNil())
        paletteView = new PaletteView(project->getPalette());
    // An existing paletteView is reopened rather than made again.
    paletteView->open();
}

void MainWindow::wmDelete()
{
    act("fileexit");
}

void MainWindow::saveProject()
{
    Lproject *project = application->getProject();
    if (!project)
        return;
    // Example: with cwd "/home/u" and name "Untitled.prj", the save dialog offers
    // "/home/u/Untitled.prj". A path of PATH_SIZE or more only shows an error with its first 64
    // characters.
    if (project->isUnspecFilename()) {
        char folder[PATH_SIZE];
        if (!getcwd(folder, sizeof folder)) {
            perror("getcwd");
            folder[0] = '\0';
        }
        std::string path = folder;
        if (path.empty() || path.back() != '/')
            path += '/';
        path += project->getFilename();
        if (path.size() >= PATH_SIZE) {
            errorBox("TEXT_TOO_LONG", path.substr(0, 64).c_str());
            return;
        }
        makeSaveProjectDialog();
        setBoxText(saveProjectDialog, path.c_str());
        XtManageChild(saveProjectDialog);
        return;
    }
    setWaitCursor(1);
    reportSave(saveWithHelp(project, nullptr));
    setWaitCursor(0);
}

void MainWindow::reportSave(bool saved)
{
    // A declined question or a failed file leaves the project unsaved: the
    // output pane says so as it says a success.
    char text[256];
    msgCat->getMsg(text, saved ? "PROJECT_SAVE_SUCCESS" : "PROJECT_NOT_SAVED");
    puts(text);
}

bool MainWindow::saveWithHelp(Lproject *project, const char *path)
{
    // The project is saved first and the help after it; a failure in either makes the result
    // false.
    bool saved = project->save(path);
    // The help window holds the help's edits; unchanged help stays as read.
    RyvHelp *help = dynamic_cast<RyvHelp *>(project->getHelpWindow());
    if (help && help->getHelpNode()->getChangedFlag() && !help->save())
        saved = false;
    return saved;
}

void MainWindow::exitProgram()
{
    // Each unsaved state gets its own question, and answering No to any of them cancels the exit.
    if (!application->mayEndProject())
        return;
    Lproject *project = application->getProject();
    if (project && project->getChangedFlag() && !ask("QUERY_QUIT_TITLE", "QUERY_QUIT_MSG", MsgBoxYesNo))
        return;
    if (application->getChangedFlag() &&
        !ask("QUERY_QUIT_TITLE", "QUERY_QUIT_OPTIONS_CHANGED", MsgBoxYesNo))
        return;
    exit(0);
}

bool MainWindow::ask(const char *titleKey, const char *key, MsgBoxStyle style)
{
    char title[256], text[1024];
    msgCat->getMsg(title, titleKey);
    msgCat->getMsg(text, key);
    // True for any nonzero answer of the message box.
    return MsgBox(title, text, style) != 0;
}

void MainWindow::errorBox(const char *key, const char *text)
{
    // The buffer holds PATH_SIZE+256 zero bytes; getMsg is given that size, and c_str stops at the
    // message's own '\0'.
    std::string message(PATH_SIZE + 256, '\0');
    msgCat->getMsg(&message[0], message.size(), key, text);
    showError(message.c_str());
}

void MainWindow::showError(const char *text)
{
    char title[256];
    msgCat->getMsg(title, "ERROR_TITLE");
    MsgBox(title, text, MsgBoxOk);
}

bool MainWindow::takeName(const std::string &typed, const char *suffix, char (&name)[PATH_SIZE])
{
    // Example: "demo" with "prj" lacks ".prj", so 4+4 characters must stay below PATH_SIZE,
    // leaving room for the '\0'; "demo.prj" is measured as it stands.
    std::string ending = std::string(".") + suffix;
    bool hasSuffix = typed.size() >= ending.size() && !typed.compare(typed.size() - ending.size(), ending.size(), ending);
    if (typed.size() + (hasSuffix ? 0 : ending.size()) >= PATH_SIZE) {
        errorBox("TEXT_TOO_LONG", typed.substr(0, 64).c_str());
        return false;
    }
    strcpy(name, typed.c_str());
    withSuffix(name, PATH_SIZE, suffix);
    return true;
}

void MainWindow::withLibDov(char flag)
{
    RefArray<MainWindow> views(allViews());
    for (unsigned i = 0; i < views.getSize(); i++)
        if (MainWindow *view = views[i])
            XtSetSensitive(view->ProjectShowHelp, flag != 0);
}

void MainWindow::createWidgetCB(Widget, XtPointer clientData, XtPointer)
{
    // The user places the new widget on the test display.
    LcreatorController::create(static_cast<Lcreator *>(clientData));
}

// Help and palettes

void MainWindow::showHelp(Widget, XtPointer)
{
    // Without a project nothing opens.
    if (Lproject *project = application->getProject())
        project->getHelp(0);
}

void MainWindow::showWidgetPalette(Widget, XtPointer)
{
    setWaitCursor(1);
    // The palette is made on first use and reused after that.
    if (widgetPalette.isNil())
        widgetPalette = new WidgetPalette;
    widgetPalette->open();
    setWaitCursor(0);
}

void MainWindow::DoHelpForHelp(Widget, XtPointer)
{
    getHelp(7);
}

void MainWindow::DoContextHelp(Widget, XtPointer)
{
    contextHelp();
}

// Options

void MainWindow::quickHelpMenuMap(Widget, XtPointer)
{
    // Notify is False, so the refresh does not call quickHelpChanged.
    XmToggleButtonSetState(quickHelpToggle, getEnableQuickHelp(), False);
}

void MainWindow::quickHelpChanged(Widget, XtPointer)
{
    enableQuickHelp(XmToggleButtonGetState(quickHelpToggle));
}

void MainWindow::updatePolicyChanged(Widget, XtPointer callData)
{
    // With radio behaviour both toggles report; the optimal one's state is
    // the setting.
    Widget entry = chosenEntry(callData);
    // Ignoring every entry but the optimal toggle stores each change only once.
    if (entry != optimalRefreshButton)
        return;
    application->setOptimalRefresh(chosenIsSet(entry, callData));
    application->changed(CHANGE_VALUE);
}

void MainWindow::autoSaveMap(Widget, XtPointer)
{
    unsigned int seconds = application->getAutoSaverSeconds();
    // Example: 120 seconds gives autoSave3, 0 gives autoSaveOff, and anything above 180 gives
    // autoSave10.
    Widget chosen = seconds == 0 ? autoSaveOff : seconds <= 60 ? autoSave1 : seconds <= 180 ? autoSave3 : autoSave10;
    for (Widget toggle : {autoSaveOff, autoSave1, autoSave3, autoSave10})
        XmToggleButtonSetState(toggle, toggle == chosen, False);
}

void MainWindow::autoSaveEntry(Widget, XtPointer callData)
{
    Widget entry = chosenEntry(callData);
    // With radio behaviour the toggle being unset also reports; only the toggle now set counts.
    if (!entry || !chosenIsSet(entry, callData))
        return;
    const struct {
        Widget toggle;
        unsigned int seconds;
    } periods[] = {{autoSaveOff, 0}, {autoSave1, 60}, {autoSave3, 180}, {autoSave10, 600}};
    for (const auto &period : periods)
        if (period.toggle == entry) {
            application->setAutoSaverSeconds(period.seconds);
            application->changed(CHANGE_VALUE);
        }
}

void MainWindow::saveOptions(Widget, XtPointer)
{
    application->saveOptions();
}

void MainWindow::testModeChanged(Widget, XtPointer)
{
    application->setTestMode(XmToggleButtonGetState(TestModeToggle));
}

void MainWindow::gridMap(Widget, XtPointer)
{
    unsigned int value = application->getGridValue();
    // The stored value is clamped to the scale's 1 to 50, so 0 shows 1 and 80 shows 50.
    XmScaleSetValue(GridValue, value < 1 ? 1 : value > 50 ? 50 : (int)value);
    char on = application->getGrid();
    // GridModeOn is set with notify True, so its callbacks run as after a click; GridModeOff is
    // set quietly.
    XmToggleButtonSetState(GridModeOn, on, True);
    XmToggleButtonSetState(GridModeOff, !on, False);
}

void MainWindow::gridOkCB(Widget, XtPointer)
{
    // 10 stays the value if XmScaleGetValue leaves it untouched.
    int value = 10;
    XmScaleGetValue(GridValue, &value);
    application->setGrid(XmToggleButtonGetState(GridModeOn));
    application->setGridValue((unsigned int)value);
    application->changed(CHANGE_VALUE);
    XtUnmanageChild(GridDialog);
}

void MainWindow::gridCancelCB(Widget, XtPointer)
{
    XtUnmanageChild(GridDialog);
}

void MainWindow::gridHelpCB(Widget, XtPointer)
{
    getHelp(18);
}

// The new-project dialog

void MainWindow::projectNewMapped(Widget, XtPointer)
{
    // Each time the dialog maps, the field starts again from the default name.
    XmTextFieldSetString(ProjectNewText, (char *)"Untitled.prj");
}

void MainWindow::newProject(Widget, XtPointer)
{
    std::string typed = fieldText(ProjectNewText);
    char name[PATH_SIZE] = "";
    // An empty field passes a null name to newProject. A refused replacement or a name that is too
    // long creates nothing, but the dialog closes either way.
    if (application->mayReplaceProject() && (typed.empty() || takeName(typed, "prj", name)))
        application->newProject(name[0] ? name : nullptr);
    XtUnmanageChild(ProjectNewDialog);
}

void MainWindow::newProjectCancel(Widget, XtPointer)
{
    XtUnmanageChild(ProjectNewDialog);
}

void MainWindow::newProjectHelp(Widget, XtPointer)
{
    getHelp(2);
}

// The project settings dialog

void MainWindow::projectSettingsMap(Widget, XtPointer)
{
    Lproject *project = application->getProject();
    if (!project)
        return;
    XmTextFieldSetString(PSNameText, (char *)project->getFilename());
    XmTextFieldSetString(PSPaletteText, (char *)project->getPalette()->getFilename());
    XmTextFieldSetString(PSSourceDirText, (char *)project->getSourcePath());
    Linterface *startup = project->getStartupInterface();
    XmTextFieldSetString(PCStartText, (char *)(startup ? startup->getName() : ""));
    // The startup field can be edited only when a startup interface exists or the project has
    // interfaces.
    XtSetSensitive(PCStartText, startup || project->getInterfaces()->getSize() > 0);
    LangInfo *lang = project->getLang();
    // Only a language of the list has an entry in the menu.
    const char *langName = lang && application->getLang(lang->getName()) == lang ? lang->getName() : nullptr;
    WidgetList buttons = nullptr;
    Cardinal count = 0;
    XtVaGetValues(PSLangMenu, XmNchildren, &buttons, XmNnumChildren, &count, nullptr);
    // The buttons are matched by widget name, because fillLanguageMenu named them after the
    // languages.
    for (Cardinal i = 0; langName && i < count; i++)
        if (!strcmp(XtName(buttons[i]), langName))
            XtVaSetValues(PSLangOptionMenu, XmNmenuHistory, buttons[i], nullptr);
}

void MainWindow::projectSettingsOk(Widget, XtPointer)
{
    Lproject *project = application->getProject();
    if (!project)
        return;
    std::string name = fieldText(PSNameText), source = fieldText(PSSourceDirText);
    std::string start = fieldText(PCStartText), palette = fieldText(PSPaletteText);
    char fileName[PATH_SIZE] = "", paletteName[PATH_SIZE] = "";
    // Every check comes before the first change, so an error return leaves the project as it was.
    if (source.size() >= PATH_SIZE) {
        errorBox("TEXT_TOO_LONG", source.substr(0, 64).c_str());
        return;
    }
    // An empty name or palette leaves its buffer empty, and a null is stored for it further down.
    if ((!name.empty() && !takeName(name, "prj", fileName)) ||
        (!palette.empty() && !takeName(palette, "pal", paletteName)))
        return;
    Linterface *startup = nullptr;
    // A startup interface is required and checked only when the project has interfaces.
    if (project->getInterfaces()->getSize() > 0) {
        startup = project->getInterface(start.c_str());
        if (!startup) {
            errorBox("INTERFACE_NOT_EXIST", start.c_str());
            return;
        }
        project->setStartupInterface(startup);
    }
    project->setFilename(fileName[0] ? fileName : nullptr);
    if (!source.empty())
        project->setSourcePath(source.c_str());
    project->getPalette()->setFilename(paletteName[0] ? paletteName : nullptr);
    Cardinal count = 0;
    XtVaGetValues(PSLangMenu, XmNnumChildren, &count, nullptr);
    Widget chosen = nullptr;
    XtVaGetValues(PSLangOptionMenu, XmNmenuHistory, &chosen, nullptr);
    // The language changes only when the menu has entries and the chosen button names a known
    // language.
    if (count > 0 && chosen)
        if (LangInfo *lang = application->getLang(XtName(chosen)))
            project->setLang(lang);
    // CHANGE_PROJECT makes each window's update call showProject, which refreshes the title and
    // the interface view.
    application->changed(CHANGE_PROJECT);
    project->changed(0);
    XtUnmanageChild(ProjectSettingsDialog);
}

void MainWindow::projectSettingsCancel(Widget, XtPointer)
{
    XtUnmanageChild(ProjectSettingsDialog);
}

void MainWindow::projectSettingsHelp(Widget, XtPointer)
{
    getHelp(15);
}

void MainWindow::PSPaletteFileChanged(Widget, XtPointer)
{
    // The text chosen in the selection box is copied into the settings field.
    XmTextFieldSetString(PSPaletteText, (char *)boxText(PSPaletteFileSB).c_str());
}

void MainWindow::PSSourceDirChanged(Widget, XtPointer)
{
    XmTextFieldSetString(PSSourceDirText, (char *)boxText(PSSourceDirFileSB).c_str());
}

// Saving and loading

void MainWindow::saveProjectOk(Widget, XtPointer)
{
    std::string path = boxText(saveProjectDialog);
    Lproject *project = application->getProject();
    if (path.empty() || !project)
        return;
    setWaitCursor(1);
    // An unnamed project takes the chosen path as its name first.
    if (project->isUnspecFilename()) {
        project->setFilename(path.c_str());
        application->changed(CHANGE_PROJECT);
    }
    // If saving renames the project, a second CHANGE_PROJECT refreshes the title.
    std::string before = project->getFilename();
    reportSave(saveWithHelp(project, path.c_str()));
    // The title shows the name the project was saved under.
    if (before != project->getFilename())
        application->changed(CHANGE_PROJECT);
    setWaitCursor(0);
}

void MainWindow::loadProjectOk(Widget, XtPointer)
{
    std::string path = boxText(loadProjectDialog);
    // An empty selection loads nothing; the second argument tells loadFile what kind of file it
    // is.
    if (!path.empty())
        application->loadFile(path.c_str(), LApp::PROJECT_DESIGN);
}

void MainWindow::loadInterfaceOk(Widget, XtPointer)
{
    std::string path = boxText(loadInterfaceDialog);
    if (!path.empty())
        application->loadFile(path.c_str(), LApp::INTERFACE_DESIGN);
}

// Code generation and the build console

namespace {

// A row of the overwrite list: the message of key with the path and blanks.
std::string overwriteRow(const char *key, const char *path, const char *blanks)
{
    // The buffer holds path and blanks plus 256 bytes of zeros, and resize trims it to the
    // message's real length.
    std::string row(strlen(path) + strlen(blanks) + 256, '\0');
    msgCat->getMsg(&row[0], row.size(), key, path, blanks);
    row.resize(strlen(row.c_str()));
    return row;
}

}  // namespace

ChildRunner &MainWindow::runner()
{
    // One runner serves every window, since only one step may run at a time.
    static ChildRunner *steps = new ChildRunner;
    return *steps;
}

void MainWindow::startBuildConsole()
{
    // The pipe is added as an Xt input only once per process. If installHandler fails, watching
    // stays false and the next window tries again.
    static bool watching = false;
    if (!watching && ChildRunner::installHandler()) {
        XtAppAddInput(getContext(), ChildRunner::notifyFd(), (XtPointer)XtInputReadMask, childEvent, nullptr);
        watching = true;
    }
    // With no child running, status 0 also advances executeStep through BuildSteps::next.
    updateExecuteDialog(0);
}

void MainWindow::generateOk(Widget, XtPointer)
{
    // The toggles are read before the dialog is unmanaged.
    char overwriteStubs = XmToggleButtonGetState(StubsGenerateToggle);
    char imakefile = XmToggleButtonGetState(ImakefileGenerateToggle);
    char mainProgram = XmToggleButtonGetState(MainGenerateToggle);
    XtUnmanageChild(ProjectGenerateDialog);
    while (generatedFiles.getSize())
        generatedFiles[0].Delete();
    if (Lproject *project = application->getProject()) {
        setWaitCursor(1);
        // What was generated before a failure is listed; the generator
        // reported the failure. A refused project generates nothing: there
        // is no list to show.
        project->generate(1, overwriteStubs, imakefile, mainProgram, generatedFiles);
        setWaitCursor(0);
    }
    if (generatedFiles.getSize() == 0)
        return;
    OverwriteList rows;
    for (unsigned i = 0; i < generatedFiles.getSize(); i++) {
        Lfile *file = generatedFiles[i];
        // A row is marked when it is a user file that already exists on disk.
        rows.add(file->getDestination(), file->isUserFile() && file->fileExist());
    }
    makeOverwriteDialog();
    XmListDeleteAllItems(overwriteFilesList);
    // Position 0 means the end of the list: each row is appended, and the last item is selected
    // without calling callbacks.
    for (size_t i = 0; i < rows.size(); i++) {
        XmString item = XmStringCreateLocalized((char *)rows.text(i, overwriteRow).c_str());
        XmListAddItemUnselected(overwriteFilesList, item, 0);
        XmStringFree(item);
        XmListSelectPos(overwriteFilesList, 0, False);
    }
    XtManageChild(overwriteDialog);
}

void MainWindow::generateCancel(Widget, XtPointer)
{
    XtUnmanageChild(ProjectGenerateDialog);
}

void MainWindow::generateHelp(Widget, XtPointer)
{
    getHelp(17);
}

void MainWindow::do_overwrite(Widget, XtPointer)
{
    XtUnmanageChild(overwriteDialog);
    // XmListGetSelectedPos returns False when nothing is selected, so count is reset to 0.
    int *positions = nullptr, count = 0;
    if (!XmListGetSelectedPos(overwriteFilesList, &positions, &count))
        count = 0;
    bool imakefileWritten = false, failed = false;
    char line[Lfile::DestinationSize + 512];
    for (int i = 0; i < count; i++) {
        // List positions start at 1; a position with no file in generatedFiles is skipped.
        unsigned at = positions[i] - 1;
        Lfile *file = at < generatedFiles.getSize() ? (Lfile *)generatedFiles[at] : nullptr;
        if (!file)
            continue;
        // write returns 0 on success and otherwise an error number, which strerror turns into
        // text.
        if (int err = file->write()) {
            failed = true;
            msgCat->getMsg(line, "WRITE_FILE_ERROR", file->getDestination(), strerror(err));
        } else {
            imakefileWritten |= OverwriteList::isImakefile(file->getDestination());
            msgCat->getMsg(line, "FILE_WRITTEN", file->getDestination());
        }
        puts(line);
    }
    XtFree((char *)positions);
    fflush(stdout);
    if (failed) {
        char text[256];
        msgCat->getMsg(text, "ERROR_SEEN");
        showError(text);
    }
    // Example: writing an Imakefile preselects xmkmf (1); otherwise make (3) is preselected.
    selectStep(BuildSteps::afterWrite(imakefileWritten));
}

void MainWindow::overwriteCancel(Widget, XtPointer)
{
    XtUnmanageChild(overwriteDialog);
}

void MainWindow::overwriteHelp(Widget, XtPointer)
{
    getHelp(19);
}

void MainWindow::executeOk(Widget, XtPointer)
{
    XtUnmanageChild(executeDialog);
    // A second child would leave the first unwatched.
    if (runner().current()) {
        fputs("Fatal error: current_pid != 0\n", stdout);
        fflush(stdout);
        return;
    }
    const Widget toggles[] = {xmkmfToggleButton, makeDependToggleButton, makeToggleButton, execToggleButton};
    int step = 0;
    // The first toggle that is set wins, and toggle i gives step i+1, so the third toggle means
    // make (3).
    for (int i = 0; i < 4 && !step; i++)
        if (XmToggleButtonGetState(toggles[i]))
            step = i + 1;
    Lproject *project = application->getProject();
    if (!step || !project)
        return;
    // executeStep is set before the start, so a successful end advances from this step.
    executeStep = step;
    std::vector<std::string> arguments = BuildSteps::arguments(step, project->getFilename());
    if (arguments.empty())
        return;
    std::string command = BuildSteps::commandLine(arguments);
    std::string line(command.size() + 256, '\0');
    // The child prints this line first, so the output pane shows what runs.
    msgCat->getMsg(&line[0], line.size(), "STARTING_PROGRAM", command.c_str());
    // start returns -1 when it refuses or fork fails; the dialogs then stay as they are.
    if (runner().start(arguments, project->getSourcePath(), line.c_str()) <= 0)
        return;
    // With the child now running, updateExecuteDialog only greys out the start controls in every
    // window.
    RefArray<MainWindow> views(allViews());
    for (unsigned i = 0; i < views.getSize(); i++)
        if (MainWindow *view = views[i])
            view->updateExecuteDialog(0);
}

void MainWindow::executeCancel(Widget, XtPointer)
{
    XtUnmanageChild(executeDialog);
}

void MainWindow::executeHelp(Widget, XtPointer)
{
    getHelp(20);
}

void MainWindow::do_stop(Widget, XtPointer)
{
    // The child's end comes back through childEvent like a normal end.
    runner().stop();
}

void MainWindow::childEvent(XtPointer, int *, XtInputId *)
{
    int status = 0;
    // reap returns true only when the running step ended; autosave children end here silently.
    if (runner().reap(status))
        childEnded(status);
}

void MainWindow::childEnded(int status)
{
    BuildSteps::End end = BuildSteps::describe(status);
    char line[256];
    msgCat->getMsg(line, end.key, end.number);
    RefArray<MainWindow> views(allViews());
    // The step's lines may still wait in the pipes: they come first.
    for (unsigned i = 0; i < views.getSize(); i++)
        if (MainWindow *view = views[i])
            view->output.flush();
    // The end line comes after every window's flushed output.
    puts(line);
    fflush(stdout);
    for (unsigned i = 0; i < views.getSize(); i++)
        if (MainWindow *view = views[i])
            view->updateExecuteDialog(status);
}

void MainWindow::updateExecuteDialog(int status)
{
    showRunning();
    // A running step or a nonzero status keeps the current selection, so a failed step stays
    // chosen. Example: status 0 after step 2 selects 3.
    if (runner().current() || status != 0)
        return;
    executeStep = BuildSteps::next(executeStep);
    selectStep(executeStep);
}

void MainWindow::showRunning()
{
    // Before the dialog exists there is nothing to show; dialogMade calls this again once it is
    // made.
    if (!executeDialog)
        return;
    bool running = runner().current() != 0;
    XtSetSensitive(executeRowColumn, !running);
    XtSetSensitive(execOkButton, !running);
    XtSetSensitive(StopIcon, running);
    // Mapping keeps the button managed, so the dialog's layout stays.
    XtSetMappedWhenManaged(StopIcon, running);
}

void MainWindow::selectStep(int step)
{
    // Steps outside 1 to 4 are ignored. shownStep is kept even without a dialog and applied later
    // by dialogMade, and notify True lets the toggle's callbacks run as after a click.
    if (step < 1 || step > 4)
        return;
    shownStep = step;
    const Widget toggles[] = {xmkmfToggleButton, makeDependToggleButton, makeToggleButton, execToggleButton};
    if (executeDialog)
        XmToggleButtonSetState(toggles[step - 1], True, True);
}
