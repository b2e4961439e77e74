// The application object on a display: settings from the settings file and
// back, start-up without TARNU_HOME, languages and the first project,
// opening design files, and autosaving in a child process.
#include "tests/support/AppFixture.h"

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <X11/Xresource.h>

#include "application/AutosaveFolder.h"
#include "application/LApp.h"
#include "application/LostDisplay.h"
#include "designfile/YReader.h"
#include "codegen/Ltmpl.h"
#include "designfile/YRecords.h"
#include "framework/KivView.h"
#include "framework/PixmapCache.h"
#include "framework/core/View.h"
#include "live/PlacementEngine.h"
#include "live/WidgetView.h"
#include "model/AppHooks.h"
#include "model/DataFolder.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/LresEnum.h"
#include "tests/support/Boxes.h"
#include "tests/support/Capture.h"
#include "tests/support/FifoFeeder.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

// Project files and interfaces that the tests load.
const std::string fixtures = QUORVEL_SOURCE_DIR "/tests/fixtures/application";

// The changes the application object announces to its views.
class Recorder : public View {
public:
    // Attached as a view of the model, so it receives the model's change announcements.
    explicit Recorder(Model *m) : View(m) {}
    // ORs in every flag it is given, so a test can check which kinds of change were announced
    // since the recorder was made or its field last reset.
    void update(unsigned long flags) override { seen |= flags; }
    bool destroyFromModel() override { return false; }
    unsigned long seen = 0;
};

// -1 means the hook was never called; recordLibDov stores the flag it is given.
int libDovFlag = -1;

// Installed through LApp::addSpecialLibHook, so a test can check the flag LApp passes when the
// project changes.
void recordLibDov(char flag)
{
    libDovFlag = flag;
}

// The names of the project's interfaces, in the project's order.
std::vector<std::string> interfaceNames(Lproject *p)
{
    std::vector<std::string> names;
    for (unsigned i = 0; i < p->getInterfaces()->getSize(); i++)
        names.push_back((*p->getInterfaces())[i]->getName());
    return names;
}

// lstat, so a symbolic link counts as existing even when it leads nowhere.
bool exists(const std::string &path)
{
    struct stat s;
    return lstat(path.c_str(), &s) == 0;
}

// Whether text is head followed by a time of day "HH:MM:SS" and a line
// break.
bool isLineWithTime(const std::string &text, const std::string &head)
{
    // The text must be exactly head plus nine characters: eight for HH:MM:SS and one line break.
    if (text.size() != head.size() + 9 || text.compare(0, head.size(), head) != 0)
        return false;
    const char *t = text.c_str() + head.size();
    // Positions 2 and 5 (i % 3 == 2) must be colons and the other six must be digits; "12:34:56"
    // passes.
    for (int i = 0; i < 8; i++)
        if (i % 3 == 2 ? t[i] != ':' : !isdigit((unsigned char)t[i]))
            return false;
    return t[8] == '\n';
}

// Waits for every child process (the autosave children).
void reapAll()
{
    // waitpid(-1) waits for any child and returns -1 once none is left, so the loop ends with
    // every child reaped.
    while (waitpid(-1, nullptr, 0) > 0)
        ;
}

}  // namespace

// The program's first shell has the class "Tarnu", the settings file's
// resources name. Every test starts from the window base's built-in
// resources alone.
class LAppTest : public AppFixture {
protected:
    // Every test's fixture is built on the window base's built-in resources.
    LAppTest() : AppFixture(KivView::builtInResources) {}

    void SetUp() override
    {
        AppFixture::SetUp();
        // Kept so TearDown can give the display back its own database and destroy any database a
        // test put in its place.
        original = XrmGetDatabase(display);
        freshResources();
    }
    void TearDown() override
    {
        // The application is stopped first, then autosave children are waited for, so none
        // outlives the test.
        stop();
        reapAll();
        XrmDatabase used = XrmGetDatabase(display);
        XrmSetDatabase(display, original);
        // Only a database a test made is destroyed; the original belongs to the display.
        if (used != original)
            XrmDestroyDatabase(used);
        AppFixture::TearDown();
    }

    // The main display's resources: the built-in ones and the lines given.
    void freshResources(std::vector<const char *> lines = {})
    {
        // The database replaced here is destroyed unless it is the original, so repeated calls
        // leave no database behind.
        XrmDatabase used = XrmGetDatabase(display);
        XrmDatabase db = XrmGetStringDatabase(KivView::builtInResources);
        // Each given line is put over the built-in resources, so a given line overrides a built-in
        // one of the same name.
        for (const char *line : lines)
            XrmPutLineResource(&db, line);
        XrmSetDatabase(display, db);
        if (used != original)
            XrmDestroyDatabase(used);
    }
    void settingsFile(const char *text) { writeText(home.file(".tarnurc"), text); }
    // The autosave base: "qvl-" and the user id masked to its low 16 bits, in the temporary
    // folder.
    std::string autosaveFolder() { return tmp.path() + "/qvl-" + std::to_string(getuid() & 0xffff); }
    // The autosave folder of the project file at path (absolute).
    std::string projectAutosaveFolder(const std::string &path)
    {
        // addProjectFolder appends in place, so the base is first copied into a buffer with room
        // to grow.
        char folder[4096];
        snprintf(folder, sizeof folder, "%s", autosaveFolder().c_str());
        EXPECT_TRUE(AutosaveFolder::addProjectFolder(folder, sizeof folder, path.c_str()));
        return folder;
    }
    // That of the project not saved yet.
    std::string untitledFolder() { return projectAutosaveFolder(work.file("Untitled.prj")); }

    // The database the display had before the test.
    XrmDatabase original = nullptr;
};

TEST_F(LAppTest, SettingsFileBeatsTheOtherResources)
{
    // The display's resources set gridOn True, gridValue 33, the period 180 and a font; the
    // settings file below sets gridOn False, the period 60 and quickHelp False.
    freshResources({"Tarnu.gridOn: True", "Tarnu.gridValue: 33", "Tarnu.autoSaverSeconds: 180", "*lwhereFont: 6x13"});
    settingsFile("Tarnu.gridOn: False\nTarnu.autoSaverSeconds: 60\nTarnu.quickHelp: False\n");
    LApp *a = start();
    // Where both set a value the file's wins; gridValue and the font, set only in the resources,
    // keep theirs.
    EXPECT_EQ(a->getGrid(), 0);
    EXPECT_EQ(a->getGridValue(), 33u);
    EXPECT_EQ(a->getAutoSaverSeconds(), 60u);
    EXPECT_STREQ(a->getLwhereFont(), "6x13");
    EXPECT_STREQ(AppHooks::get().getLwhereFont(), "6x13");
    EXPECT_EQ(KivView::getEnableQuickHelp(), 0);
    // With the grid off, PlacementEngine's grid is 1, not the grid value.
    EXPECT_EQ(PlacementEngine::getGrid(), 1u);  // the grid is off
    // Reading the settings at start-up is no change of the options.
    EXPECT_EQ(a->getChangedFlag(), 0);
}

TEST_F(LAppTest, SettingsWithoutTheFileAndOddValues)
{
    // Each case gives the settings file's text, whether HOME is set, and the grid value and
    // autosave period expected.
    struct Case {
        const char *what;
        const char *file;  // null: none
        bool withHome;
        unsigned gridValue, seconds;
    } cases[] = {
        {"no settings file", nullptr, true, 10, 600},
        {"no HOME: the file is not read", "Tarnu.gridValue: 20\n", false, 10, 600},
        {"grid 0 and negative period", "Tarnu.gridValue: 0\nTarnu.autoSaverSeconds: -5\n", true, 1, 0},
    };
    for (const Case &c : cases) {
        freshResources();
        if (c.file)
            settingsFile(c.file);
        // With HOME unset the settings file is not read, so the defaults hold: grid value 10 and
        // 600 seconds.
        ScopedEnv noHome("HOME", c.withHome ? home.path().c_str() : nullptr);
        LApp *a = start();
        EXPECT_EQ(a->getGrid(), 1) << c.what;
        // By the third case, a grid value of 0 is read as 1 and a negative period as 0.
        EXPECT_EQ(a->getGridValue(), c.gridValue) << c.what;
        EXPECT_EQ(PlacementEngine::getGrid(), c.gridValue) << c.what;
        EXPECT_EQ(a->getOptimalRefresh(), 1) << c.what;
        EXPECT_EQ(a->getAutoSaverSeconds(), c.seconds) << c.what;
        EXPECT_STREQ(a->getLwhereFont(), "fixed") << c.what;
        EXPECT_EQ(KivView::getEnableQuickHelp(), 1) << c.what;
        // The file is removed so the next case starts with none.
        stop();
        unlink(home.file(".tarnurc").c_str());
    }
}

TEST_F(LAppTest, SavedOptionsReplaceTheFileAndAreReadAtTheNextStart)
{
    LApp *a = start();
    // Attached before the change, so it sees the CHANGE_VALUE announcement.
    Recorder recorder(a);
    a->setGrid(0);
    a->setGridValue(25);
    a->setAutoSaverSeconds(180);
    a->setOptimalRefresh(0);
    a->setButton1Mode(1);
    // changed announces the change to the views and marks the options as changed.
    a->changed(CHANGE_VALUE);
    EXPECT_EQ(recorder.seen, (unsigned long)CHANGE_VALUE);
    EXPECT_TRUE(a->getChangedFlag());
    // The grid is off, so PlacementEngine's grid is 1; the refresh and button settings reach
    // WidgetView at once.
    EXPECT_EQ(PlacementEngine::getGrid(), 1u);
    EXPECT_EQ(WidgetView::getOptimalRefresh(), 0);
    EXPECT_EQ(WidgetView::getButton1Mode(), 1);

    // A file with an unknown resource: the check below shows that saving replaces the whole file,
    // so the line is gone.
    settingsFile("Tarnu.stale: x\n");
    a->saveOptions();
    EXPECT_FALSE(a->getChangedFlag());
    // Six lines, name and value separated by a tab, in this order; quickHelp and the font are
    // written with their current values.
    EXPECT_EQ(readText(home.file(".tarnurc")),
              "Tarnu.gridOn:\tFalse\nTarnu.gridValue:\t25\nTarnu.updatePolicy:\tFalse\n"
              "Tarnu.quickHelp:\tTrue\nTarnu.autoSaverSeconds:\t180\nTarnu.lwhereFont:\tfixed\n");

    stop();
    freshResources();
    // Restarted from the built-in resources alone, so only the settings file can carry the saved
    // values.
    a = start();
    EXPECT_EQ(a->getGrid(), 0);
    EXPECT_EQ(a->getGridValue(), 25u);
    EXPECT_EQ(a->getAutoSaverSeconds(), 180u);
    EXPECT_EQ(a->getOptimalRefresh(), 0);
}

TEST_F(LAppTest, OptionsNotSavedStayChanged)
{
    LApp *a = start();
    a->changed(CHANGE_VALUE);
    {
        // Without HOME no file can be named: one line on standard error, and the flag stays set so
        // the options still count as unsaved.
        ScopedEnv noHome("HOME", nullptr);
        Captured c = capture([&] { a->saveOptions(); });
        EXPECT_EQ(c.err, "Error: HOME not set; the options are not saved.\n");
        EXPECT_TRUE(a->getChangedFlag());
    }
    // HOME names a folder that does not exist: the write fails with an error box, the flag stays
    // set, and nothing is made in home.
    ScopedEnv gone("HOME", home.file("gone").c_str());
    Boxes boxes({true});
    a->saveOptions();
    EXPECT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Error|System Error:\n" + home.file("gone") +
                                                   "/.tarnurc: No such file or directory"});
    EXPECT_TRUE(a->getChangedFlag());
    EXPECT_EQ(home.entries(), "");
}

// A settings file that is there but did not read is said so, and what it
// holds is lost only when the user agrees.
TEST_F(LAppTest, ASettingsFileThatDidNotReadIsKeptUnlessTheUserAgrees)
{
    const std::string file = home.file(".tarnurc");
    // Filled in below with snprintf, the reason taking the place of %s.
    const std::string kept = "The options file '" + file + "' was not read (%s); it is replaced only if you agree.\n";
    struct Case {
        const char *what;
        std::function<void()> make;
        const char *reason;
    } cases[] = {
        {"a folder", [&] { ASSERT_EQ(mkdir(file.c_str(), 0700), 0); }, "Is a directory"},
        {"larger than the limit",
         [&] {
             settingsFile("Tarnu.gridValue: 20\n");
             // truncate extends the file to 70 MiB, past the 64 MiB limit the message names.
             ASSERT_EQ(truncate(file.c_str(), 70l << 20), 0);
         },
         "it is larger than 64 MiB"},  // last: kept for below
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts the program, which reports the file on standard error and goes on.
        c.make();
        LApp *a = nullptr;
        Captured started = capture([&] { a = start(); });
        char line[1024];
        snprintf(line, sizeof line, kept.c_str(), c.reason);
        EXPECT_EQ(started.err, line);
        stop();
        // Removes the folder of the first case; on the large file it does nothing, so that file
        // stays for the part below.
        rmdir(file.c_str());
    }

    // The large file: kept when the user says no, replaced on yes.
    struct stat before;
    // The size before, to show that answering no leaves the file as it was.
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    LApp *a = nullptr;
    capture([&] { a = start(); });
    // Marked changed so saveOptions writes.
    a->changed(CHANGE_VALUE);
    {
        // The box is answered no: the file keeps its size and the options stay unsaved.
        Boxes no({false});
        a->saveOptions();
        EXPECT_EQ(no.seen, std::vector<std::string>{"Quorvel - File exist|Do you wan't to overwrite '" + file + "'?"});
    }
    struct stat after;
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_TRUE(a->getChangedFlag());
    {
        // Answered yes, the large file is replaced by the settings.
        Boxes yes({true});
        a->saveOptions();
        EXPECT_EQ(yes.seen.size(), 1u);
    }
    // The first line of the new file, gridOn True, the value at start-up.
    EXPECT_EQ(readText(file).substr(0, 20), "Tarnu.gridOn:\tTrue\nT");
    EXPECT_FALSE(a->getChangedFlag());
    {
        // Once the program has written the file itself, a further save goes through with no
        // question.
        Boxes none;  // its own file now
        a->changed(CHANGE_VALUE);
        a->saveOptions();
        EXPECT_TRUE(none.seen.empty());
    }
}

TEST_F(LAppTest, ReplacingTheProjectIsNoChangeOfTheOptions)
{
    LApp *a = start();
    Recorder recorder(a);
    // Records the flag LApp passes to the hook when the project changes.
    LApp::addSpecialLibHook(recordLibDov);
    // CHANGE_PROJECT reaches the views and calls the hook with flag 0, but does not set the
    // options' changed flag.
    a->changed(CHANGE_PROJECT);
    EXPECT_EQ(recorder.seen, (unsigned long)CHANGE_PROJECT);
    EXPECT_EQ(libDovFlag, 0);
    EXPECT_FALSE(a->getChangedFlag());

    a->changed(CHANGE_VALUE);
    // A change of the options made before is not cleared by a project change.
    a->changed(CHANGE_PROJECT);
    EXPECT_TRUE(a->getChangedFlag());
}

TEST_F(LAppTest, StartWithoutTarnuHomeEndsWithStatusOne)
{
    int status = -1;
    Captured c = capture([&] {
        // Start runs in a child, since without TARNU_HOME it ends the process; _exit(99) is
        // reached only if start returns, which the check for status 1 rules out.
        pid_t child = fork();
        if (child == 0) {
            unsetenv("TARNU_HOME");
            start();
            _exit(99);
        }
        waitpid(child, &status, 0);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(c.err, "Error: TARNU_HOME not set.\n");
}

TEST_F(LAppTest, StartUpFoldersLanguagesAndTheEmptyProject)
{
    LApp *a = start();
    EXPECT_EQ(::app, a);
    const std::string home = installation.path();
    // Every folder derives from TARNU_HOME: the installation path, lib/X11/tarnu for the
    // configuration and the data, lib/X11/pixmaps and bin.
    EXPECT_EQ(a->getHomePath(), home);
    EXPECT_EQ(a->getConfigPath(), home + "/lib/X11/tarnu");
    EXPECT_EQ(a->getPixmapPath(), home + "/lib/X11/pixmaps");
    EXPECT_EQ(a->getBinPath(), home + "/bin");
    EXPECT_EQ(getDataFolder(), home + "/lib/X11/tarnu");
    // The start-up folder is the working folder of the test.
    EXPECT_EQ(a->getStartupDir(), work.path());

    RefArray<LangInfo> languages = a->getLanguages();
    // This installation has two languages, c then c++; getLang returns the matching entry, or null
    // for an unknown name.
    ASSERT_EQ(languages.getSize(), 2u);
    EXPECT_STREQ(languages[0]->getName(), "c");
    EXPECT_STREQ(languages[1]->getName(), "c++");
    EXPECT_EQ(a->getLang("c++"), (LangInfo *)languages[1]);
    EXPECT_EQ(a->getLang("pascal"), nullptr);

    // The first project is the empty "Untitled.prj": current, no interfaces, in the first language
    // c, with its sources in the working folder.
    Lproject *p = a->getProject();
    ASSERT_TRUE(p);
    EXPECT_EQ(Lproject::current(), p);
    EXPECT_STREQ(p->getFilename(), "Untitled.prj");
    EXPECT_EQ(p->getInterfaces()->getSize(), 0u);
    EXPECT_EQ(p->getLang(), a->getLang("c"));
    EXPECT_EQ(p->getSourcePath(), work.path());
}

TEST_F(LAppTest, MissingLanguageListLeavesNoLanguages)
{
    TempDir bare;
    // A TARNU_HOME with nothing in it, so the language list lang.cf cannot be opened.
    ScopedEnv env("TARNU_HOME", bare.path().c_str());
    LApp *a = nullptr;
    Captured c = capture([&] { a = start(); });
    // The message is searched for within standard error, which may hold other lines.
    EXPECT_NE(c.err.find("Fatal error, can't open file '" + bare.path() + "/lib/X11/tarnu/lang.cf'\n"),
              std::string::npos)
        << c.err;
    // Start-up goes on with no languages, and the project has none.
    EXPECT_EQ(a->getLanguages().getSize(), 0u);
    EXPECT_EQ(a->getProject()->getLang(), nullptr);
}

// Each file the program reads, made a FIFO: opening one waits for a writer
// and would freeze the program. Here a writer comes, so that a reader that
// waits gets its text instead of hanging the test.
TEST_F(LAppTest, AFifoInPlaceOfAFileItReadsIsNotOpened)
{
    installTemplates();
    const std::string data = installation.file("lib/X11/tarnu") + "/";
    // Each case gives the file, the text a writer would feed, and the call that reads the file.
    struct Case {
        const char *what;
        std::string path;
        const char *text;
        std::function<void()> read;
    } cases[] = {
        {"the settings file", home.file(".tarnurc"), "Tarnu.gridValue: 37\n", [&] { start(); }},
        {"the language list", data + "lang.cf", "pascal p FALSE\n", [&] { start(); }},
        {"the project's help file", work.file("kiv.hlp"), "*RyvHelp.help_0.title: Fed\n",
         [&] { start()->getProject()->getHelpRoot(); }},
        {"the enumeration table", data + "enums.cf", "XmFed\nfed FED\nend\n", [] { LresEnum::readConfig(); }},
        {"a code template", data + "c.header.tmpl", "fed", [&] { Ltmpl((data + "c.header.tmpl").c_str()); }},
        {"a picture", work.file("fed.xpm"), "/* XPM */\nstatic char *p[] = {\"1 1 1 1\", \". c red\", \".\"};\n",
         [&] {
             XpmAttributes a;
             Pixmap pixmap, mask;
             PixmapCache::getNamedPixmap(KivView::getTopLevel(), work.file("fed.xpm").c_str(), a, pixmap, mask);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Puts a FIFO at the path with a writer ready; fed tells whether any reader took its
            // text.
            FifoFeeder fifo(c.path, c.text);
            Boxes boxes;  // the help file says why it was not read
            capture(c.read);
            // The FIFO was not read: the program saw that it was not a regular file and left it
            // alone.
            EXPECT_FALSE(fifo.fed());
            bool said = boxes.seen.size() == 1 && boxes.seen[0].find("was not read (it is not a regular file)") !=
                                                      std::string::npos;
            // Only the project's help file tells the user with a box; the other files are passed
            // over without one.
            EXPECT_EQ(said, c.path == work.file("kiv.hlp"));
        }
        stop();
        // Stopped and the FIFO removed, so each case starts with the file absent.
        unlink(c.path.c_str());
    }
    // The fed enumeration was never read, so XmFed is no known enumeration.
    EXPECT_FALSE(LresEnum::isValid("XmFed"));
    // The real table again for the tests after this one.
    ASSERT_EQ(symlink(QUORVEL_SOURCE_DIR "/data/enums.cf", (data + "enums.cf").c_str()), 0);
    // Reads the real table again now that the link is back.
    LresEnum::readConfig();
}

TEST_F(LAppTest, ProjectReplacesTheCurrentOneAfterTheQuestion)
{
    const std::string demo = fixtures + "/project/demo.prj";
    LApp *a = start();
    Recorder recorder(a);
    Lproject *first = a->getProject();
    // changed(0) marks the empty project as changed, so loading another one asks first.
    first->changed(0);  // unsaved
    {
        // Answered no: the project is not replaced, and no view hears of a project change.
        Boxes cancel({false});
        a->loadFile(demo.c_str());
        EXPECT_EQ(cancel.seen, std::vector<std::string>{"New project?|Changes will be lost."});
    }
    EXPECT_EQ(a->getProject(), first);
    EXPECT_STREQ(first->getFilename(), "Untitled.prj");
    EXPECT_EQ(recorder.seen, 0u);

    {
        // Answered yes: the demo project replaces it with its interface and language, announced as
        // CHANGE_PROJECT, and the options stay unchanged.
        Boxes ok({true});
        a->loadFile(demo.c_str());
        EXPECT_EQ(ok.seen.size(), 1u);
    }
    Lproject *loaded = a->getProject();
    EXPECT_EQ(loaded->getFilename(), demo);
    EXPECT_EQ(interfaceNames(loaded), std::vector<std::string>{"demoMain"});
    EXPECT_EQ(loaded->getLang(), a->getLang("c++"));
    EXPECT_EQ(recorder.seen, (unsigned long)CHANGE_PROJECT);
    EXPECT_FALSE(a->getChangedFlag());

    // The loaded project has no unsaved changes: no question.
    Boxes none({false});
    recorder.seen = 0;
    // The project just loaded has no unsaved changes, so loading it again asks nothing and still
    // announces the change.
    a->loadFile(demo.c_str());
    EXPECT_TRUE(none.seen.empty());
    EXPECT_EQ(recorder.seen, (unsigned long)CHANGE_PROJECT);
}

// While the question waits, another project is refused with one line: the
// answer is about the project it was asked for, and that one is replaced.
TEST_F(LAppTest, AnotherProjectIsRefusedWhileTheQuestionWaits)
{
    const std::string demo = fixtures + "/project/demo.prj", other = work.file("other.prj");
    // An empty project file, as the project tried while the question waits.
    writeText(other, "");
    LApp *a = start();
    a->getProject()->changed(0);
    Captured meanwhile;
    {
        Boxes boxes({true});
        // Runs while the first box (index 0) waits, so the second load comes during the question.
        boxes.meanwhile = [&](size_t box) {
            if (box == 0)
                meanwhile = capture([&] { a->loadFile(other.c_str()); });
        };
        a->loadFile(demo.c_str());
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"New project?|Changes will be lost."});
    }
    // The refusal is a line on standard output; only one box was shown, and its yes answer loaded
    // demo.
    EXPECT_EQ(meanwhile.out, "A question waits for its answer: answer it, then try again.\n");
    EXPECT_EQ(a->getProject()->getFilename(), demo);
}

TEST_F(LAppTest, InterfaceIsReadFromThePathGivenAndShown)
{
    // A file of the same name in the project's folder must not be read.
    writeText(work.file("panel.i"), "WIDGET {\n NAME \"decoyPanel\" CLASS \"TopLevelShell\" MANAGED \"TRUE\"\n"
                                    " QUICKHELP \"\" VIEWDATA \"\"\n}\n");
    // Given an interface file, start puts it into a new unnamed project, read from the path given
    // and not from the decoy of the same name in the working folder.
    LApp *a = start((fixtures + "/other/panel.i").c_str());
    Lproject *p = a->getProject();
    EXPECT_STREQ(p->getFilename(), "Untitled.prj");
    ASSERT_EQ(interfaceNames(p), std::vector<std::string>{"givenPanel"});
    // The interface is shown and becomes the project's startup interface.
    EXPECT_TRUE((*p->getInterfaces())[0]->getView());
    EXPECT_EQ(p->getStartupInterface(), (Linterface *)(*p->getInterfaces())[0]);
}

TEST_F(LAppTest, EmptyProjectOpensAgain)
{
    LApp *a = start();
    const std::string saved = work.file("empty.prj"), blank = work.file("blank.prj");
    // An empty project saved by the program and an empty file: both open with no box, no
    // interfaces and a project-change announcement.
    ASSERT_TRUE(a->getProject()->save(saved.c_str()));
    writeText(blank, "");
    for (const std::string &path : {saved, blank}) {
        // A fresh recorder for each file, so each load's announcement is checked on its own.
        Recorder recorder(a);
        Boxes boxes({true});
        a->loadFile(path.c_str());
        EXPECT_TRUE(boxes.seen.empty()) << path << ": " << boxes.seen[0];
        EXPECT_EQ(a->getProject()->getFilename(), path);
        EXPECT_EQ(a->getProject()->getInterfaces()->getSize(), 0u);
        EXPECT_EQ(recorder.seen, (unsigned long)CHANGE_PROJECT);
    }
}

TEST_F(LAppTest, FileOfTheCommandLineIsTheFirstProjectElseTheEmptyOne)
{
    const std::string demo = fixtures + "/project/demo.prj", missing = work.file("missing.prj");
    // Named relative to the working folder, the project still knows where
    // it was read from: saving goes there without asking.
    writeText(work.file("demo.prj"), "");
    // Each case gives the file named at start, the project file name expected and the boxes
    // expected.
    struct Case {
        std::string file, project;
        std::vector<std::string> boxes;
    } cases[] = {
        {demo, demo, {}},
        {"demo.prj", work.file("demo.prj"), {}},
        {missing, "Untitled.prj", {"Quorvel - Error|System Error:\n" + missing + ": No such file or directory"}},
    };
    for (const Case &c : cases) {
        Boxes boxes({true});
        // A missing file brings an error box and leaves the empty project; a relative name becomes
        // the path in the working folder.
        LApp *a = start(c.file.c_str());
        EXPECT_EQ(boxes.seen, c.boxes) << c.file;
        ASSERT_TRUE(a->getProject()) << c.file;
        EXPECT_EQ(a->getProject()->getFilename(), c.project);
        // Only the empty project has an unspecified file name.
        EXPECT_EQ(a->getProject()->isUnspecFilename(), c.project == "Untitled.prj") << c.file;
        EXPECT_EQ(Lproject::current(), a->getProject());
        // No case leaves unsaved changes right after start-up.
        EXPECT_FALSE(a->getProject()->getChangedFlag());
        stop();
    }
}

TEST_F(LAppTest, FilesThatDoNotLoadAreShownAndChangeNothing)
{
    const std::string broken = work.file("broken.i"), palette = work.file("templates.pal"),
                      alien = work.file("alien.i"), missing = work.file("missing.prj");
    writeText(broken, "WIDGET {\n  NAME \"x\"\n  CLASS\n");
    // One widget nested in another, as a palette holds them: no interface.
    writeText(palette, "WIDGET {\n WIDGET {\n  NAME \"t\" CLASS \"XmLabel\" MANAGED \"TRUE\" QUICKHELP \"\""
                       " VIEWDATA \"\"\n }\n}\n");
    // A class the program does not know.
    writeText(alien, "WIDGET {\n NAME \"a\" CLASS \"XmNoSuch\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n}\n");
    _YResult *parsed = nullptr;
    capture([&] { parsed = parse(broken.c_str()); });
    // The parser's own message for the broken file, taken first so the expected box can quote it.
    const std::string parseError = parsed->parseError;
    free_YResult(parsed);
    ASSERT_FALSE(parseError.empty());

    struct Case {
        std::string path;
        std::vector<std::string> boxes;
        std::string err;
    } cases[] = {
        {missing, {"Quorvel - Error|System Error:\n" + missing + ": No such file or directory"}, ""},
        {work.path(), {"Quorvel - Error|System Error:\n" + work.path() + ": Is a directory"}, ""},
        {broken, {"Quorvel - Error|" + broken + ":4: " + parseError}, ""},
        {palette, {"Quorvel - Error|File '" + palette + "' has invalid format."}, ""},
        {alien, {"Quorvel - Error|" + alien + ": Fatal Error: Class XmNoSuch not found."}, ""},
    };
    LApp *a = start();
    Lproject *p = a->getProject();
    Recorder recorder(a);
    // Each failing load shows one box, writes nothing to standard error and leaves the empty
    // project as it was.
    for (const Case &c : cases) {
        Boxes boxes({false});
        Captured out = capture([&] { a->loadFile(c.path.c_str()); });
        EXPECT_EQ(boxes.seen, c.boxes) << c.path;
        EXPECT_EQ(out.err, c.err) << c.path;
        EXPECT_EQ(a->getProject(), p) << c.path;
        EXPECT_EQ(p->getInterfaces()->getSize(), 0u) << c.path;
    }
    // No project change was announced for any of them.
    EXPECT_EQ(recorder.seen, 0u);
}

TEST_F(LAppTest, AutosaveChildWritesTheProjectAndLeavesTheProgramAlone)
{
    LApp *a = start((fixtures + "/other/panel.i").c_str());
    Lproject *p = a->getProject();
    // Started with an interface, the unnamed project is changed, so the autosave has something to
    // write.
    ASSERT_TRUE(p->getChangedFlag());
    Captured c = capture([&] {
        // Called directly, as the timer would; the save runs in a child process, reaped before the
        // output is checked.
        LApp::autoSaveTimeout(a, nullptr);
        reapAll();
    });
    const std::string folder = untitledFolder();
    // One line naming the project file in its own autosave folder, then the time of day.
    EXPECT_TRUE(isLineWithTime(c.out, "Auto Saving: " + folder + "/Untitled.prj at ")) << c.out;
    for (const std::string &made : {autosaveFolder(), folder}) {
        struct stat s;
        ASSERT_EQ(lstat(made.c_str(), &s), 0);
        // Both the autosave base and the project's folder are made private to the user.
        EXPECT_EQ(s.st_mode & 0777, 0700u);
    }

    // The interface keeps the name of the file it came from.
    _YResult *project = parse((folder + "/Untitled.prj").c_str());
    ASSERT_TRUE(project->interfaces);
    // The project file lists the interface by its file name, panel.i, and that file holds
    // givenPanel.
    EXPECT_STREQ(project->interfaces->name, "panel.i");
    free_YResult(project);
    _YResult *interface = parse((folder + "/panel.i").c_str());
    ASSERT_TRUE(interface->root);
    EXPECT_STREQ(interface->root->name, "givenPanel");
    free_YResult(interface);

    // The parent's project is untouched: the same object, still unnamed and still changed.
    EXPECT_EQ(a->getProject(), p);
    EXPECT_STREQ(p->getFilename(), "Untitled.prj");
    EXPECT_TRUE(p->isUnspecFilename());
    EXPECT_TRUE(p->getChangedFlag());
}

TEST_F(LAppTest, ProjectsOfOneNameAutosaveIntoFoldersOfTheirOwn)
{
    // Two projects "demo.prj" in two folders, each with an Interface_1:
    // neither autosave may replace the other's files.
    LApp *a = start();
    std::vector<std::string> folders;
    for (const char *folder : {"one", "two"}) {
        ASSERT_EQ(mkdir(work.file(folder).c_str(), 0700), 0);
        const std::string file = work.file(folder) + "/demo.prj";
        // newProject names the project after its path, and each gets an interface Interface_1.
        a->newProject(file.c_str());
        ASSERT_TRUE(a->getProject()->addInterface((Lcreator *)nullptr)->setName("Interface_1"));
        char path[4096];
        // Writes into the folder derived from the project file's path, so the two demo.prj get
        // different folders.
        capture([&] { EXPECT_TRUE(a->saveToAutosaveFolder(path, sizeof path)); });
        EXPECT_EQ(path, projectAutosaveFolder(file) + "/demo.prj");
        folders.push_back(projectAutosaveFolder(file));
    }
    EXPECT_NE(folders[0], folders[1]);
    for (const std::string &folder : folders)
        for (const char *file : {"/demo.prj", "/Interface_1.i"})
            EXPECT_TRUE(exists(folder + file)) << folder + file;
}

// A fatal error of the toolkit, SIGTERM and SIGHUP end the program as a
// lost display does: a changed project goes into the autosave folder, and
// the standard error the program was started with says what happened.
TEST_F(LAppTest, AnEndFromOutsideSavesAChangedProjectAndSaysSo)
{
    struct Ending {
        const char *why;
        // Each ending gives the text its line names and how it is brought about.
        std::function<void()> come;
    } endings[] = {
        {"fatal toolkit error \"DialogShell widget supports only one RectObj child\"",
         [&] {
             XtAppErrorMsg(app, "onlyOneChild", "insertChild", "XmDialogShell",
                           "DialogShell widget supports only one RectObj child", nullptr, nullptr);
         }},
        // The program goes on to its loop, which saves.
        {"the signal SIGTERM arrived", [] { raise(SIGTERM); }},
        {"the signal SIGHUP arrived", [] { raise(SIGHUP); }},
    };
    struct Case {
        // With %s in outcome taking the project's autosave folder.
        const char *file;  // null: the empty project, unchanged
        const char *outcome;
    } cases[] = {
        {"/other/panel.i", "The unsaved changes of the project were saved as '%s/Untitled.prj' (its own autosave "
                           "folder, named after the project file's name and a hash of its path).\n"},
        {nullptr, "The project had no unsaved changes: nothing was lost.\n"},
    };
    for (const Ending &e : endings)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(e.why) + ", " + (c.file ? c.file : "unchanged"));
            start(c.file ? (fixtures + c.file).c_str() : nullptr);
            int status = -1;
            Captured out = capture([&] {
                pid_t child = fork();
                if (child == 0) {
                    // alarm(10) ends a child that hangs, so the test cannot wait for ever.
                    alarm(10);
                    // Installed in the child only, so the ending takes down the child and not the
                    // test.
                    LostDisplay::install(app);
                    e.come();
                    // The main loop turned by hand; _exit(99) is reached only if nothing ended the
                    // child, and the status check below rules that out.
                    for (int i = 0; i < 100; i++)
                        XtAppProcessEvent(app, XtIMAll);
                    _exit(99);
                }
                waitpid(child, &status, 0);
            });
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 1);
            char outcome[1024];
            snprintf(outcome, sizeof outcome, c.outcome, untitledFolder().c_str());
            // The child ends with status 1, and standard error holds the ending's line and then
            // the outcome.
            EXPECT_EQ(out.err, std::string("Error: ") + e.why + "; the program ends.\n" + outcome);
            if (c.file) {
                EXPECT_NE(readText(untitledFolder() + "/panel.i").find("givenPanel"), std::string::npos);
                // Removed so each following ending must save the interface again.
                unlink((untitledFolder() + "/panel.i").c_str());
            }
            stop();
        }
}

// An emergency save refuses nothing: two interfaces bound to one file name
// get a file each.
TEST_F(LAppTest, TheAutosaveGivesEveryInterfaceAFileOfItsOwn)
{
    LApp *a = start((fixtures + "/other/panel.i").c_str());
    Lproject *p = a->getProject();
    // Renamed, the interface stays bound to panel.i; a new one named after
    // it would be saved there too.
    Linterface *second = p->addInterface((Lcreator *)nullptr);
    // Named "panel", the new interface would be saved to panel.i, the file the first one is bound
    // to.
    ASSERT_TRUE(second->setName("panel"));
    ASSERT_EQ(p->getInterfaces()->getSize(), 2u);
    char path[4096];
    Boxes none;
    // Gives in path the project file it wrote; no box is shown.
    capture([&] { EXPECT_TRUE(a->saveToAutosaveFolder(path, sizeof path)); });
    EXPECT_TRUE(none.seen.empty());
    const std::string folder = untitledFolder();
    _YResult *project = parse(path);
    std::vector<std::string> entries;
    for (_YInterface *i = project->interfaces; i; i = i->next)
        entries.push_back(i->name);
    free_YResult(project);
    // The second interface gets panel-2.i, so neither file replaces the other.
    ASSERT_EQ(entries, (std::vector<std::string>{"panel.i", "panel-2.i"}));
    for (const auto &[file, root] : {std::pair<std::string, std::string>{"panel.i", "givenPanel"},
                                     std::pair<std::string, std::string>{"panel-2.i", "panel"}}) {
        _YResult *r = parse((folder + "/" + file).c_str());
        ASSERT_TRUE(r->root) << file;
        EXPECT_EQ(r->root->name, root);
        free_YResult(r);
    }
    // The project keeps its own files.
    EXPECT_EQ(p->getInterface("panel")->fileName(), "panel.i");
    EXPECT_TRUE(p->getChangedFlag());
}

TEST_F(LAppTest, AutosaveThatFailsSaysSoOnStandardOutput)
{
    LApp *a = start();
    const std::string target = untitledFolder() + "/Untitled.prj";
    ASSERT_EQ(mkdir(autosaveFolder().c_str(), 0700), 0);
    ASSERT_EQ(mkdir(untitledFolder().c_str(), 0700), 0);
    // A folder at the project file's name, so writing the file fails.
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);  // in the way of the project file
    Boxes boxes({true});
    Captured c = capture([&] {
        // The child reports the system error and then the ERROR line with the time on standard
        // output.
        LApp::autoSaveTimeout(a, nullptr);
        reapAll();
    });
    EXPECT_TRUE(isLineWithTime(c.out, "System Error:\n" + target + ": Is a directory\nAuto Saving ERROR " + target + " at "))
        << c.out;
    // Any box the parent would raise gets shown here; none is.
    processPending();
    EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(LAppTest, AutosaveTimerFiresEachPeriodUntilSetToZero)
{
    LApp *a = start();
    const std::string file = untitledFolder() + "/Untitled.prj";
    // A period of 1 second starts the timer; runUntil turns the loop until the file appears or the
    // limit given passes.
    a->setAutoSaverSeconds(1);
    EXPECT_TRUE(runUntil([&] { return exists(file); }, 4000));
    reapAll();
    // The child is reaped and its file removed, so the file's return proves a second firing.
    unlink(file.c_str());
    EXPECT_TRUE(runUntil([&] { return exists(file); }, 4000));  // the next period
    // 0 stops the timer; a child already started is reaped and its file removed, then the loop
    // runs a while with no file appearing.
    a->setAutoSaverSeconds(0);
    reapAll();
    unlink(file.c_str());
    runUntil([] { return false; }, 1500);
    reapAll();
    EXPECT_FALSE(exists(file));
}
