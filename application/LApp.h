#ifndef QUORVEL_LAPP_H
#define QUORVEL_LAPP_H

#include <X11/Intrinsic.h>

#include "application/LAppHooks.h"
#include "application/LangInfo.h"
#include "framework/core/Model.h"
#include "framework/core/RefArray.h"
#include "framework/core/View.h"  // the views the model keeps
#include "live/LiveViewHooks.h"

class Lproject;
struct _YResult;
struct _YWidget;

// The one application object (the global app): the user's six settings, the
// installation folders under TARNU_HOME, the start-up folder, the languages
// of code generation, the current project, the test-mode and Button1 states,
// and the autosave timer, whose forked child saves a copy of the project into
// a private folder. Its views (the main window) are told CHANGE_VALUE when
// the options changed and CHANGE_PROJECT when the project was replaced; its
// changed flag means that the options were not saved since they changed.
class LApp : public Model {
public:
    enum { PATH_SIZE = 4096 };
    typedef int Button1Mode;
    // Told the special-library flag of the project's language whenever the
    // project is replaced or its settings change.
    typedef void (*SpecialLibHook)(char flag);

    // The settings as application resources of the first application shell:
    // gridOn, gridValue, updatePolicy, quickHelp, autoSaverSeconds,
    // lwhereFont.
    static XtResource applResources[6];

    // Sets app and starts the application: merges the settings file over
    // the main display's resources, reads and applies the settings, derives
    // the folders from TARNU_HOME (not set: "Error: TARNU_HOME not set." and
    // exit status 1), names the autosave folder and arms its timer, reads
    // the language list, builds the class catalogue and loads argv[1] when
    // argc > 1; unless that file was a project, the first project is the
    // empty "Untitled.prj". Needs the display (KivView::init), the
    // converters to String and msgCat.
    LApp(int argc, char **argv);
    // Stops the timer, deletes the project; the languages live on.
    ~LApp() override;

    // What a caller takes from a design file: the command line either kind,
    // each open dialog its own.
    enum DesignKind { ANY_DESIGN, PROJECT_DESIGN, INTERFACE_DESIGN };

    // The one way a design file comes in: reads it under the wait cursor,
    // judges it and installs it. A project (a file without a root widget,
    // even one that lists no interface) replaces the current one after
    // mayReplaceProject; an interface is added to the current project from
    // the file at path and shown. Each fault is one error box and leaves the
    // project as it was: the reader's errno value or syntax error, a root
    // without class (a palette: ERROR_NO_VALID_FORMAT), a file of the kind
    // not wanted (INVALID_FILE_FORMAT), an unknown widget class.
    void loadFile(const char *path, DesignKind wanted = ANY_DESIGN);
    // Whether a command may replace or end the project now: not while a
    // box waits for its answer, since the command that asked it holds the
    // project until the box returns. Refused, the line QUESTION_WAITING goes
    // to the output. Every command that replaces, reloads or ends the
    // project asks it first (mayReplaceProject does).
    bool mayEndProject();
    // The one question before the project's unsaved changes are lost
    // (QUERY_NEW_PROJECT, OK and Cancel), after mayEndProject; true when it
    // has none or the user chose OK. The project stays current while the
    // question waits: every other replacement is refused meanwhile.
    bool mayReplaceProject();
    // Replaces the project by a new empty one named name (null:
    // "Untitled.prj") without asking: ask mayReplaceProject first.
    void newProject(const char *name);
    // CHANGE_VALUE re-applies the settings (but quick help); CHANGE_PROJECT
    // tells the special-library hooks and never marks the options changed.
    void changed(unsigned long flags) override;
    // Writes the six settings to the settings file, replacing it; the
    // changed flag is cleared when the file was written. Without HOME
    // nothing is written and one error line says so. A settings file that
    // was there at the start but did not read is replaced only when the
    // user agrees (askOverwrite): what it held would be lost.
    void saveOptions();
    // The error err (an errno value) about the file at path: an OK box, or
    // during a save into the autosave folder a line on standard output.
    void showSystemError(const char *path, int err);
    // An error box with text (title ERROR_TITLE); during a save into the
    // autosave folder the text is printed instead.
    void showError(const char *text);
    // Asks whether the file at path, which the project neither read nor
    // wrote, may be replaced (QUERY_OVERWRITE, Yes and No); a save into the
    // autosave folder, private to the user, replaces without asking.
    bool askOverwrite(const char *path);
    // Asks whether the file at path, which the project read or wrote and
    // which changed on disk since, may be replaced (FILE_CHANGED_ON_DISK,
    // Yes and No); unasked in the autosave folder, as askOverwrite.
    bool askReplaceChanged(const char *path);

    // Replaces the pending autosave timer by one of seconds (0: none).
    void setAutoSaverSeconds(unsigned int seconds);
    // The timer: forks the child that saves and exits, and arms the next
    // period in the parent (a failed fork stops autosaving).
    static void autoSaveTimeout(XtPointer app, XtIntervalId *);
    // The child's save of the project into the autosave folder, with the
    // line AUTOSAVING_DONE or AUTOSAVING_ERROR on standard output; true when
    // every file was written.
    int autoSave();
    // Saves the project into its own folder inside the autosave folder
    // (AutosaveFolder::addProjectFolder of its file's absolute path, both
    // made when missing) under its file's base name, with no box and no
    // question (Lproject::saveCopy: nothing is refused), and without a call
    // to the X server: faults are printed. path (size bytes) receives the
    // project file's path there, "" when there is no project, no autosave
    // folder or the path does not fit. True when every file was written.
    bool saveToAutosaveFolder(char *path, size_t size);

    // Stores the test mode and applies it to the live widgets.
    void setTestMode(char on);

    void addLang(LangInfo *lang);
    // The first language of that name; null when none.
    LangInfo *getLang(const char *name);
    // A copy: new references to the same languages.
    RefArray<LangInfo> getLanguages() { return languages; }
    static void addSpecialLibHook(SpecialLibHook hook);

    // The writers do not call changed: the caller does, with CHANGE_VALUE.
    unsigned int getAutoSaverSeconds() const { return autoSaverSeconds; }
    char getOptimalRefresh() const { return updatePolicy; }
    void setOptimalRefresh(char on) { updatePolicy = on; }
    Button1Mode getButton1Mode() const { return button1Mode; }
    void setButton1Mode(Button1Mode mode) { button1Mode = mode; }
    const char *getLwhereFont() const { return lwhereFont; }
    unsigned int getGridValue() const { return gridValue; }
    // Kept within 1 and 65535.
    void setGridValue(unsigned int value);
    char getGrid() const { return gridOn; }
    void setGrid(char on) { gridOn = on; }
    char getTestMode() const { return testMode; }
    // The current project, owned; loadFile and newProject replace it.
    Lproject *getProject() const { return project; }
    // "" when the folder could not be learned.
    const char *getStartupDir() const { return startupDir; }
    const char *getPixmapPath() const { return pixmapPath; }
    const char *getBinPath() const { return binPath; }
    const char *getHomePath() const { return homePath; }
    const char *getConfigPath() const { return configPath; }

private:
    // Takes the settings from the settings file and the resources; a
    // settings file that is there but does not read is told in one line on
    // standard error, with the reason, and kept (settingsUnread).
    void readSettings();
    // Test mode, grid, Button1 mode and update policy to the live widgets
    // and the placement.
    void applySettings();
    // The folders under TARNU_HOME; ends the process when it is not set.
    void setFolders();
    void readLanguages();
    // The empty project "Untitled.prj" when there is no project yet.
    void makeEmptyProject();
    void loadProject(const char *path, _YResult *result);
    void loadInterface(const char *path, _YWidget *root);
    // Deletes the project and makes new Lproject(name, record) current.
    void installProject(const char *name, _YResult *record);
    void errorBox(const char *text);
    // The Yes/No question of key about the file at path (title
    // QUERY_OVERWRITE_TITLE); yes unasked during a save into the autosave
    // folder.
    bool askAboutFile(const char *key, const char *path);
    // The error box with the text of key formatted with path.
    void fileErrorBox(const char *key, const char *path);

    char gridOn = 1;
    unsigned short gridValue = 10;
    char updatePolicy = 1;
    char quickHelp = 1;
    char *lwhereFont = nullptr;  // owned
    bool settingsUnread = false;
    char configPath[PATH_SIZE] = "";
    char homePath[PATH_SIZE] = "";
    char binPath[PATH_SIZE] = "";
    char pixmapPath[PATH_SIZE] = "";
    char startupDir[PATH_SIZE] = "";
    Lproject *project = nullptr;
    char testMode = 0;
    Button1Mode button1Mode = 2;
    RefArray<LangInfo> languages;
    XtIntervalId autosaveTimer = 0;
    unsigned int autoSaverSeconds = 600;
    char autosaveDir[PATH_SIZE] = "";
    // Set during a save into the autosave folder: no box can be answered
    // there (the forked child, or after the display was lost).
    char unattended = 0;
    LAppHooks hooks{*this};
    LiveViewHooks liveViewHooks;
};

extern LApp *app;

#endif
