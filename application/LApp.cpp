/*
 * Runs the application object. Construction merges the settings file into the X resources, reads
 * and applies the settings, derives the folders, arms autosave and installs the first project.
 * Design files enter through loadFile, which parses them and sorts them into projects or
 * interfaces. installProject swaps the current project, and changed tells the hooks and views.
 * saveOptions converts the settings back to strings through the toolkit and writes them. Autosave
 * runs on an Xt timer whose handler forks a child that saves a copy into a private folder and
 * exits, while the parent rearms the timer.
 */
#include "application/LApp.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

#include <X11/StringDefs.h>
#include <X11/Xresource.h>

#include "application/AutosaveFolder.h"
#include "application/SettingsFile.h"
#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "framework/BlockingBox.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "framework/ResourceFile.h"
#include "framework/core/FileNames.h"
#include "framework/core/RegularFile.h"
#include "live/PlacementEngine.h"
#include "live/WidgetView.h"
#include "model/DataFolder.h"
#include "model/FileFault.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lwidget.h"

// Set by the constructor and cleared by the destructor of that same object; it is null outside
// that object's lifetime.
LApp *app = nullptr;

namespace {

// Where the toolkit puts the settings it reads.
struct Settings {
    Boolean gridOn;
    Dimension gridValue;
    Boolean updatePolicy;
    Boolean quickHelp;
    // Signed as the toolkit reads it; readSettings turns zero or a negative value into 0, which
    // arms no timer.
    int autoSaverSeconds;
    // The toolkit's string; readSettings keeps its own strdup copy in lwhereFont.
    String lwhereFont;
};

// Why a resource file did not read (an errno value of ResourceFile::read),
// as the message about an unread help file says it.
std::string unreadReason(int err)
{
    // EFBIG and EINVAL get the catalogue's own wording, and any other errno falls back to
    // strerror.
    char reason[256] = "";
    if (err == EFBIG)
        msgCat->getMsg(reason, "HELP_UNREAD_TOO_BIG");
    else if (err == EINVAL)
        msgCat->getMsg(reason, "HELP_UNREAD_NOT_REGULAR");
    else
        snprintf(reason, sizeof reason, "%s", strerror(err));
    return reason;
}

std::vector<LApp::SpecialLibHook> &specialLibHooks()
{
    // A function-local static exists from its first use, so hooks can be added before any LApp is
    // built.
    static std::vector<LApp::SpecialLibHook> hooks;
    return hooks;
}

}  // namespace

// One XtResource: the field's size and offset within Settings, and a default given as a string
// that the toolkit converts to the resource type.
#define SETTING(name, cls, type, field, def)                                                              \
    {                                                                                                     \
        (String)name, (String)cls, (String)type, sizeof(Settings::field), XtOffsetOf(Settings, field), \
            (String)XtRString, (XtPointer)def                                                             \
    }

// The order here is the order in which saveOptions writes the settings.
XtResource LApp::applResources[6] = {
    SETTING("gridOn", "GridOn", XtRBoolean, gridOn, "TRUE"),
    SETTING("gridValue", "GridValue", XtRDimension, gridValue, "10"),
    SETTING("updatePolicy", "UpdatePolicy", XtRBoolean, updatePolicy, "TRUE"),
    SETTING("quickHelp", "QuickHelp", XtRBoolean, quickHelp, "TRUE"),
    SETTING("autoSaverSeconds", "AutoSaverSeconds", XtRInt, autoSaverSeconds, "600"),
    SETTING("lwhereFont", "LwhereFont", XtRString, lwhereFont, "fixed"),
};

#undef SETTING

LApp::LApp(int argc, char **argv)
{
    // app and the hooks are in place before any later step, so code that those steps reach through
    // them finds this object.
    app = this;
    AppHooks::install(&hooks);
    LiveHooks::install(&liveViewHooks);
    // On failure startupDir stays empty, and loadProject then keeps a relative file name as given.
    if (!getcwd(startupDir, sizeof startupDir)) {
        perror("getcwd");
        startupDir[0] = '\0';
    }
    // Must precede applySettings and setAutoSaverSeconds, which use the values that it stores.
    readSettings();
    testMode = 0;
    button1Mode = 2;
    KivView::enableQuickHelp(quickHelp);
    applySettings();
    setFolders();
    // Only the name is made here; prepare creates and checks the folder at the first save.
    if (!AutosaveFolder::name(autosaveDir, sizeof autosaveDir)) {
        fputs("Error: TMPDIR is too long; there is no autosave folder.\n", stderr);
        autosaveDir[0] = '\0';
    }
    autosaveTimer = 0;
    // 0 arms no timer.
    setAutoSaverSeconds(autoSaverSeconds);
    readLanguages();
    Lcreator::buildClasses();
    // A project named here is the first project: the empty one, and its
    // test display, are made only when no project came of the file.
    if (argc > 1)
        loadFile(argv[1]);
    // Does nothing when loadFile installed a project or loadInterface already made the empty one.
    makeEmptyProject();
}

void LApp::makeEmptyProject()
{
    if (!project)
        project = new Lproject("Untitled.prj", nullptr);
}

LApp::~LApp()
{
    // Removed so that Xt never calls autoSaveTimeout with a deleted object.
    if (autosaveTimer)
        XtRemoveTimeOut(autosaveTimer);
    delete project;
    free(lwhereFont);
    // Uninstalled only while they are still this object's, so a set installed later is left in
    // place.
    if (&AppHooks::get() == &hooks)
        AppHooks::install(nullptr);
    if (&LiveHooks::get() == &liveViewHooks)
        LiveHooks::install(nullptr);
    if (app == this)
        app = nullptr;
}

void LApp::readSettings()
{
    Widget shell = KivView::getTopLevel();
    char path[PATH_SIZE];
    if (SettingsFile::path(path, sizeof path)) {
        int err = 0;
        // On failure err holds an errno value; ENOENT, meaning no settings file, is silent.
        if (XrmDatabase settings = ResourceFile::read(path, &err)) {
            // The settings file beats every other source.
            Display *display = XtDisplay(shell);
            XrmDatabase database = XrmGetDatabase(display);
            // With override True, entries from the settings file replace equal entries of the
            // display's database; settings is consumed by the merge.
            XrmCombineDatabase(settings, &database, True);
            // Stored back because the merge can hand back a different handle, for instance when
            // the display had no database.
            XrmSetDatabase(display, database);
        } else if (err != ENOENT) {
            // Remembered so that saveOptions asks before replacing a file whose contents were
            // never read.
            settingsUnread = true;
            // Sized to the path plus room for the message, so a long path is not cut.
            std::string text(strlen(path) + 512, '\0');
            msgCat->getMsg(&text[0], text.size(), "OPTIONS_FILE_UNREAD", path, unreadReason(err).c_str());
            fprintf(stderr, "%s\n", text.c_str());
        }
    }
    // The toolkit rewrites the list it is given; saving reads the table.
    XtResource table[XtNumber(applResources)];
    memcpy(table, applResources, sizeof table);
    // Zeroed, so a field the toolkit does not fill reads as 0 or null.
    Settings read = {};
    XtGetApplicationResources(shell, &read, table, XtNumber(table), nullptr, 0);
    gridOn = read.gridOn != 0;
    // A zero grid value becomes 1, the step that applySettings also uses when the grid is off.
    gridValue = read.gridValue ? read.gridValue : 1;
    updatePolicy = read.updatePolicy != 0;
    quickHelp = read.quickHelp != 0;
    autoSaverSeconds = read.autoSaverSeconds > 0 ? read.autoSaverSeconds : 0;
    free(lwhereFont);
    // Frees any earlier copy first, so readSettings may run again; a null font falls back to
    // "fixed".
    lwhereFont = strdup(read.lwhereFont ? read.lwhereFont : "fixed");
}

void LApp::applySettings()
{
    WidgetView::SetTestMode(testMode);
    // Example: with gridOn false and gridValue 10 the placement gets setGrid(1); with gridOn true
    // it gets setGrid(10).
    PlacementEngine::setGrid(gridOn ? gridValue : 1);
    WidgetView::setButton1Mode(button1Mode);
    WidgetView::setOptimalRefresh(updatePolicy);
}

void LApp::setFolders()
{
    const char *home = getenv("TARNU_HOME");
    if (!home) {
        fprintf(stderr, "Error: %s not set.\n", "TARNU_HOME");
        // Without TARNU_HOME no folder can be derived, so the process stops here.
        exit(1);
    }
    struct Folder {
        char *field;
        const char *below;
    } folders[] = {{homePath, ""}, {configPath, "/lib/X11/tarnu"}, {pixmapPath, "/lib/X11/pixmaps"}, {binPath, "/bin"}};
    for (const Folder &f : folders) {
        int length = snprintf(f.field, PATH_SIZE, "%s%s", home, f.below);
        // Each field holds PATH_SIZE bytes; a cut path ends the process rather than naming a wrong
        // folder.
        if (length < 0 || length >= PATH_SIZE) {
            fprintf(stderr, "Error: %s is too long.\n", "TARNU_HOME");
            exit(1);
        }
    }
    // Runs only after every path fits.
    setDataFolder(configPath);
    Lcreator::setPixmapFolder(pixmapPath);
}

void LApp::readLanguages()
{
    std::string path = getDataFile("lang.cf");
    int err = 0;
    FILE *file = RegularFile::open(path.c_str(), err);
    if (!file) {
        fprintf(stderr, "Fatal error, can't open file '%s'\n", path.c_str());
        // The message is printed, but construction goes on with an empty language list.
        return;
    }
    RefArray<LangInfo> read;
    LangInfo::readList(file, read);
    fclose(file);
    // Each language is appended, duplicates included; getLang then returns the first one of a
    // name.
    for (unsigned i = 0; i < read.getSize(); i++)
        addLang(read[i]);
}

void LApp::errorBox(const char *text)
{
    char title[256];
    msgCat->getMsg(title, "ERROR_TITLE");
    KivView::MsgBox(title, text, KivView::MsgBoxOk);
}

void LApp::fileErrorBox(const char *key, const char *path)
{
    // Room for the path plus the message text.
    std::string text(strlen(path) + 256, '\0');
    msgCat->getMsg(&text[0], text.size(), key, path);
    errorBox(text.c_str());
}

void LApp::loadFile(const char *path, DesignKind wanted)
{
    KivView::setWaitCursor(1);
    _YResult *result = parse(path);
    KivView::setWaitCursor(0);
    // No root widget is a project, even one that lists no interface: the
    // empty one the program saves.
    DesignKind found = result->root ? INTERFACE_DESIGN : PROJECT_DESIGN;
    // The first matching fault wins: the reader's errno, then a syntax error, then a palette, then
    // the wrong kind.
    if (result->error)
        showSystemError(path, result->error);
    else if (result->parseError[0])
        errorBox(FileFault::parseError(path, result).c_str());
    else if (result->root && !result->root->className[0])
        // A palette file has a root without class: it is neither kind.
        fileErrorBox("ERROR_NO_VALID_FORMAT", path);
    else if (wanted != ANY_DESIGN && wanted != found)
        fileErrorBox("INVALID_FILE_FORMAT", path);
    else if (found == INTERFACE_DESIGN)
        loadInterface(path, result->root);
    else
        loadProject(path, result);
    // Freed after every branch, including those that installed from it.
    free_YResult(result);
}

bool LApp::mayEndProject()
{
    if (!BlockingBox::boxesWaiting())
        return true;
    char text[256];
    msgCat->getMsg(text, "QUESTION_WAITING");
    // The refusal is a line on standard output, flushed at once so it appears while the box still
    // waits.
    puts(text);
    fflush(stdout);
    return false;
}

bool LApp::mayReplaceProject()
{
    // Asked first, the project stays current while its question waits too.
    if (!mayEndProject())
        return false;
    if (!project || !project->getChangedFlag())
        return true;
    char title[256], text[1024];
    msgCat->getMsg(title, "QUERY_NEW_PROJECT_TITLE");
    msgCat->getMsg(text, "QUERY_NEW_PROJECT");
    return KivView::MsgBox(title, text, KivView::MsgBoxOkCancel) != 0;
}

void LApp::newProject(const char *name)
{
    installProject(name, nullptr);
}

void LApp::loadProject(const char *path, _YResult *result)
{
    if (!mayReplaceProject())
        return;
    // Named relative to the start-up folder, the file is still the project's
    // place: a name without a folder would read as one not yet chosen.
    std::string file = path;
    // Example: started in /home/u, "a.prj" becomes "/home/u/a.prj"; an absolute path, or an
    // unknown start folder, keeps the name as given.
    if (path[0] != '/' && startupDir[0])
        file = std::string(startupDir) + "/" + path;
    KivView::setWaitCursor(1);
    installProject(file.c_str(), result);
    KivView::setWaitCursor(0);
}

void LApp::installProject(const char *name, _YResult *record)
{
    // The old project goes first, and nothing reaches it while the new one
    // is built: the new one becomes the current project.
    delete project;
    project = nullptr;
    project = new Lproject(name, record);
    changed(CHANGE_PROJECT);
}

void LApp::loadInterface(const char *path, _YWidget *root)
{
    // A nonempty result is the full error text; nothing is installed then.
    std::string unknown = FileFault::unknownClass(path, root);
    if (!unknown.empty()) {
        errorBox(unknown.c_str());
        return;
    }
    // An interface needs a project to join, so the empty one is made when there is none.
    makeEmptyProject();
    // Bound as the project's own interfaces are: saved beside the project,
    // it goes back to the file it came from, which is the project's.
    Linterface *read = new Linterface(root, path);
    read->bindFile(path);
    project->noteOwnFile(path);
    // Shown only when addInterface returns an interface.
    if (Linterface *added = project->addInterface(read, path))
        added->show();
}

void LApp::changed(unsigned long flags)
{
    if (flags & CHANGE_VALUE)
        applySettings();
    if (!(flags & CHANGE_PROJECT)) {
        Model::changed(flags);
        return;
    }
    LangInfo *lang = project ? project->getLang() : nullptr;
    char specialLib = lang ? lang->getSpecialLib() : 0;
    // Each hook gets the new project's flag, or 0 when there is no project or no language.
    for (SpecialLibHook hook : specialLibHooks())
        hook(specialLib);
    // A new project is no change of the options.
    char optionsChanged = Model::getChangedFlag();
    Model::changed(flags);
    // Example: options unchanged before the call get the flag that Model::changed set cleared
    // again; options already changed stay marked.
    if (!optionsChanged)
        Model::resetChangedFlag();
}

void LApp::saveOptions()
{
    char path[PATH_SIZE];
    if (!SettingsFile::path(path, sizeof path)) {
        fputs("Error: HOME not set; the options are not saved.\n", stderr);
        return;
    }
    // There is no setter for quickHelp here, so its current value is taken from KivView.
    quickHelp = KivView::getEnableQuickHelp();
    Settings values = {gridOn, gridValue, updatePolicy, quickHelp,
                       autoSaverSeconds > INT_MAX ? INT_MAX : (int)autoSaverSeconds, lwhereFont};
    SettingsFile file;
    for (const XtResource &r : applResources) {
        // The resource's offset locates its field in values, since the table was built over
        // Settings.
        char *field = (char *)&values + r.resource_offset;
        // String resources are already text; the others go through the toolkit's converters to
        // String.
        if (!strcmp(r.resource_type, XtRString)) {
            file.put(r.resource_name, *(String *)field);
            continue;
        }
        XrmValue from = {r.resource_size, (XPointer)field};
        // The toolkit hands a "String" result out as the address of a String.
        XrmValue to = {0, nullptr};
        if (XtConvertAndStore(KivView::getTopLevel(), r.resource_type, &from, XtRString, &to) && to.addr &&
            *(String *)to.addr)
            file.put(r.resource_name, *(String *)to.addr);
        else
            fprintf(stderr, "Can't convert %s to String\n", r.resource_type);
    }
    if (file.isEmpty())
        return;
    // Only a file that existed but did not read needs the question; a missing file is simply
    // written.
    if (settingsUnread && access(path, F_OK) == 0 && !askOverwrite(path))
        return;
    if (int err = file.write(path)) {
        showSystemError(path, err);
        return;
    }
    // Now written, so a later save no longer needs to ask.
    settingsUnread = false;
    resetChangedFlag();
}

void LApp::showSystemError(const char *path, int err)
{
    const char *reason = strerror(err);
    if (!reason || !*reason)
        reason = "strerror failed";
    // Room for a full path plus the message.
    char text[PATH_SIZE + 256];
    msgCat->getMsg(text, "ERROR_SYSTEM", path ? path : "", reason);
    if (unattended)
        puts(text);
    else
        errorBox(text);
}

void LApp::showError(const char *text)
{
    if (unattended)
        puts(text);
    else
        errorBox(text);
}

bool LApp::askOverwrite(const char *path)
{
    return askAboutFile("QUERY_OVERWRITE", path);
}

bool LApp::askReplaceChanged(const char *path)
{
    return askAboutFile("FILE_CHANGED_ON_DISK", path);
}

bool LApp::askAboutFile(const char *key, const char *path)
{
    // No one can answer a box during an autosave, so the answer is yes.
    if (unattended)
        return true;
    char title[256];
    std::string text(strlen(path) + 256, '\0');
    msgCat->getMsg(title, "QUERY_OVERWRITE_TITLE");
    msgCat->getMsg(&text[0], text.size(), key, path);
    return KivView::MsgBox(title, text.c_str(), KivView::MsgBoxYesNo) != 0;
}

void LApp::setAutoSaverSeconds(unsigned int seconds)
{
    autoSaverSeconds = seconds;
    // The pending timer is removed first, so at most one timer stays armed.
    if (autosaveTimer) {
        XtRemoveTimeOut(autosaveTimer);
        autosaveTimer = 0;
    }
    if (seconds > 0)
        autosaveTimer = XtAppAddTimeOut(KivView::getContext(), seconds * 1000UL, autoSaveTimeout, this);
}

void LApp::autoSaveTimeout(XtPointer client, XtIntervalId *)
{
    LApp *self = static_cast<LApp *>(client);
    // The timer has fired and Xt no longer holds it; clearing the id keeps setAutoSaverSeconds
    // from removing it.
    self->autosaveTimer = 0;
    // Output still buffered would otherwise be written twice.
    fflush(stdout);
    fflush(stderr);
    // The child works on a copy of the process memory, so editing in the parent goes on during the
    // save.
    pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return;
    }
    if (child == 0) {
        self->autoSave();
        // The child leaves the X connection and every exit handler alone.
        fflush(stdout);
        // _exit skips exit handlers and stdio flushing, which is why stdout was flushed just
        // before.
        _exit(0);
    }
    // Parent only: arms one more period; a failed fork returns before this line and leaves no
    // timer.
    self->setAutoSaverSeconds(self->autoSaverSeconds);
}

int LApp::autoSave()
{
    char path[PATH_SIZE];
    bool saved = saveToAutosaveFolder(path, sizeof path);
    // An empty path means no save was tried or the path did not fit; no line is printed.
    if (!path[0])
        return 0;
    // Stays empty if localtime fails; "HH:MM:SS" needs 9 bytes.
    char now[16] = "";
    time_t t = time(nullptr);
    if (struct tm *local = localtime(&t))
        strftime(now, sizeof now, "%H:%M:%S", local);
    char text[PATH_SIZE + 256];
    msgCat->getMsg(text, saved ? "AUTOSAVING_DONE" : "AUTOSAVING_ERROR", path, now);
    puts(text);
    return saved;
}

bool LApp::saveToAutosaveFolder(char *path, size_t size)
{
    path[0] = '\0';
    if (!project || !autosaveDir[0])
        return false;
    // Each project in a folder of its own: projects of one name, or running
    // at the same time, would replace each other's files.
    std::string projectFile = project->getFilename();
    // With an empty startupDir, "a.prj" becomes "/a.prj".
    if (projectFile[0] != '/')
        projectFile = std::string(startupDir) + "/" + projectFile;
    char folder[PATH_SIZE];
    snprintf(folder, sizeof folder, "%s", autosaveDir);
    // The per-user folder is checked first; prepare may append "a" to it, and the project part
    // goes after that.
    if (!AutosaveFolder::prepare(folder, sizeof folder))
        return false;
    if (!AutosaveFolder::addProjectFolder(folder, sizeof folder, projectFile.c_str())) {
        fprintf(stderr, "Error: the autosave folder of '%s' is too long.\n", projectFile.c_str());
        return false;
    }
    if (!AutosaveFolder::prepare(folder, sizeof folder))
        return false;
    char base[PATH_SIZE];
    snprintf(base, sizeof base, "%s", project->getFilename());
    getBasename(base);
    int length = snprintf(path, size, "%s/%s", folder, base);
    if (length < 0 || (size_t)length >= size) {
        fprintf(stderr, "Error: the autosave path of '%s' is too long.\n", base);
        path[0] = '\0';
        return false;
    }
    // While this is set, showSystemError and showError print, and askAboutFile answers yes without
    // a box.
    unattended = 1;
    bool saved = project->saveCopy(path);
    unattended = 0;
    return saved;
}

void LApp::setTestMode(char on)
{
    testMode = on;
    WidgetView::SetTestMode(on);
}

void LApp::addLang(LangInfo *lang)
{
    languages.add(lang);
}

LangInfo *LApp::getLang(const char *name)
{
    if (!name)
        return nullptr;
    for (unsigned i = 0; i < languages.getSize(); i++) {
        LangInfo *each = languages[i];
        if (each && !strcmp(each->getName(), name))
            return each;
    }
    return nullptr;
}

void LApp::addSpecialLibHook(SpecialLibHook hook)
{
    specialLibHooks().push_back(hook);
}

void LApp::setGridValue(unsigned int value)
{
    // Example: 0 becomes 1, 70000 becomes 65535 and 12 stays 12; the cast fits because the value
    // is already in range.
    gridValue = value < 1 ? 1 : value > 65535 ? 65535 : (unsigned short)value;
}
