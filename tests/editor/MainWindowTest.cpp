// The main window over a real application object: the output pane, saving,
// exiting, new projects, the settings and options dialogs, and loading.
#include "tests/editor/MainWindowFixture.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <Xm/FileSB.h>
#include <Xm/List.h>
#include <Xm/RowColumn.h>
#include <Xm/Scale.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>

#include "application/LApp.h"
#include "editor/main/MainWindow.h"
#include "editor/main/OutputPane.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lpalette.h"
#include "model/Lproject.h"
#include "tests/support/Boxes.h"
#include "tests/support/FifoFeeder.h"
#include "tests/support/TempDir.h"

TEST_F(MainWindowTest, BuiltWithTitleMenusAndLanguages)
{
    EXPECT_EQ(title(), "Quorvel - Untitled.prj");
    // The class menus hold the catalogue's entries, each torn off.
    Widget shells = child("ShellMenu");
    Cardinal count = 0;
    unsigned char tearOff = 0;
    XtVaGetValues(shells, XmNnumChildren, &count, XmNtearOffModel, &tearOff, nullptr);
    EXPECT_EQ(count, Lcreator::getShells()->getSize());
    EXPECT_EQ(tearOff, XmTEAR_OFF_ENABLED);
    EXPECT_TRUE(child("ShellMenu.TopLevelShell"));
    EXPECT_TRUE(child("PSLangMenu.c"));
    Widget sub = nullptr;
    XtVaGetValues(child("PSLangOptionMenu"), XmNsubMenuId, &sub, nullptr);
    EXPECT_EQ(sub, child("PSLangMenu"));
}

TEST_F(MainWindowTest, OutputOfTheProcessAndItsChildrenReachesThePane)
{
    printf("on stdout\n");
    fprintf(stderr, "on stderr\n");
    EXPECT_TRUE(outputHas("on stdout\non stderr\n"));
    // More than a pipe holds, from one callback, does not block.
    std::string lots(200 * 1024, 'x');
    fputs(lots.c_str(), stdout);
    EXPECT_TRUE(outputHas(lots));
    pid_t child = fork();
    if (child == 0) {
        printf("child out\n");
        fprintf(stderr, "child err\n");
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    EXPECT_TRUE(outputHas("child out\n"));
    EXPECT_TRUE(outputHas("child err\n"));
    window->act("messageclear");
    EXPECT_EQ(output(), "");
}

// Started from a desktop, the program has no terminal to show what loading
// the design file of its command line printed: the pane shows it too.
class MainWindowStartedWithFile : public MainWindowTest {
protected:
    MainWindowStartedWithFile()
    {
        // Two widgets of one name: the later one is renamed, and that is told.
        startFile = work.file("twice.i");
        const std::string label = "  WIDGET {\n NAME \"label\" CLASS \"XmLabel\" MANAGED \"TRUE\" QUICKHELP \"\""
                                  " VIEWDATA \"\"\n  }\n";
        writeText(startFile, "WIDGET {\n NAME \"twice\" CLASS \"TopLevelShell\" MANAGED \"TRUE\" QUICKHELP \"\""
                             " VIEWDATA \"\"\n WIDGET {\n  NAME \"form\" CLASS \"XmForm\" MANAGED \"TRUE\""
                             " QUICKHELP \"\" VIEWDATA \"\"\n" +
                                 label + label + " }\n}\n");
    }
};

TEST_F(MainWindowStartedWithFile, WhatLoadingPrintedShowsInThePaneOnce)
{
    const std::string early = startOutput.out + startOutput.err;
    ASSERT_NE(startOutput.err.find("label"), std::string::npos) << "the renaming is told";
    ASSERT_TRUE(outputHas(early));
    fprintf(stderr, "later\n");
    ASSERT_TRUE(outputHas("later\n"));
    std::string shown = output();
    size_t at = shown.find(early);
    EXPECT_EQ(shown.find(early, at + 1), std::string::npos) << "once";
    EXPECT_LT(at, shown.find("later\n"));
}

TEST(OutputPaneDrain, ReadsWhatWaitsInPassesWithoutBlocking)
{
    struct Case {
        size_t written;
    } cases[] = {{0}, {10}, {256}, {512}, {600}, {5000}};
    for (const Case &c : cases) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::string sent(c.written, 'a');
        for (size_t i = 0; i < sent.size(); i++)
            sent[i] = (char)('a' + i % 26);
        ASSERT_EQ(write(fds[1], sent.data(), sent.size()), (ssize_t)sent.size());
        std::string got;
        EXPECT_EQ(OutputPane::drain(fds[0], got), c.written) << c.written;
        EXPECT_EQ(got, sent);
        // Nothing left: the next drain returns at once.
        EXPECT_EQ(OutputPane::drain(fds[0], got), 0u);
        close(fds[0]);
        close(fds[1]);
    }
}

// The grey level (0 to 255) of each pixel that w's window shows.
std::vector<int> greyLevels(Widget w)
{
    XSync(XtDisplay(w), False);
    Dimension width = 0, height = 0;
    XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
    std::vector<int> levels;
    XImage *image = XGetImage(XtDisplay(w), XtWindow(w), 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image)
        return levels;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            unsigned long p = XGetPixel(image, x, y);
            levels.push_back((int)(((p >> 16) & 255) * 30 + ((p >> 8) & 255) * 59 + (p & 255) * 11) / 100);
        }
    XDestroyImage(image);
    return levels;
}

// A code-generation toggle shows at a glance whether it is set: some of its
// pixels turn from light to dark, by most of the grey scale (a shadow that
// only turns over changes by less than half).
TEST_F(MainWindowTest, GenerationTogglesShowTheirStateAtAGlance)
{
    XtManageChild(child("ProjectGenerateDialog"));
    ASSERT_TRUE(runUntil([&] { return viewable(child("MainGenerateToggle")); }));
    for (const char *name : {"MainGenerateToggle", "ImakefileGenerateToggle", "StubsGenerateToggle"}) {
        Widget toggle = child(name);
        XmToggleButtonSetState(toggle, True, False);
        processPending();
        std::vector<int> set = greyLevels(toggle);
        XmToggleButtonSetState(toggle, False, False);
        processPending();
        std::vector<int> unset = greyLevels(toggle);
        ASSERT_EQ(set.size(), unset.size());
        ASSERT_FALSE(set.empty()) << name;
        int most = 0;
        for (size_t i = 0; i < set.size(); i++)
            most = std::max(most, std::abs(set[i] - unset[i]));
        EXPECT_GT(most, 160) << name;
    }
}

TEST_F(MainWindowTest, SaveWithoutFolderOffersTheDialogWithTheCurrentFolder)
{
    window->act("filesave");
    EXPECT_TRUE(XtIsManaged(child("saveProjectDialog")));
    EXPECT_EQ(boxText("saveProjectDialog"), work.path() + "/Untitled.prj");
    XtUnmanageChild(child("saveProjectDialog"));
    // At the root the folder ends with '/' already.
    ASSERT_EQ(chdir("/"), 0);
    window->act("filesave");
    EXPECT_EQ(boxText("saveProjectDialog"), "/Untitled.prj");
    ASSERT_EQ(chdir(work.path().c_str()), 0);

    // Its OK names and saves the project.
    fileBoxOk("saveProjectDialog", work.file("shop.prj"));
    EXPECT_EQ(project()->getFilename(), work.file("shop.prj"));
    EXPECT_EQ(title(), "Quorvel - " + work.file("shop.prj"));
    EXPECT_TRUE(outputHas("Project successfully saved.\n"));
    EXPECT_EQ(readText(work.file("shop.prj")).empty(), false);
}

TEST_F(MainWindowTest, SaveWithFolderSavesAtOnce)
{
    project()->setFilename(work.file("kept.prj").c_str());
    window->act("filesave");
    EXPECT_FALSE(XtIsManaged(child("saveProjectDialog")));
    EXPECT_TRUE(outputHas("Project successfully saved.\n"));
    struct stat s;
    EXPECT_EQ(stat(work.file("kept.prj").c_str(), &s), 0);
}

TEST_F(MainWindowTest, AnInterfaceAddedFromTheProjectsFolderIsItsOwnAndAnUnsavedProjectIsSaidSo)
{
    const char *design = "WIDGET {\n NAME \"%s\" CLASS \"TopLevelShell\" MANAGED \"TRUE\"\n"
                         " QUICKHELP \"\" VIEWDATA \"\"\n}\n";
    char text[256];
    snprintf(text, sizeof text, design, "panel");
    writeText(work.file("panel.i"), text);
    project()->setFilename(work.file("p.prj").c_str());
    application->loadFile(work.file("panel.i").c_str(), LApp::INTERFACE_DESIGN);
    ASSERT_EQ(project()->getInterfaces()->getSize(), 1u);
    {
        Boxes none({false});
        window->act("filesave");
        EXPECT_TRUE(none.seen.empty());
    }
    EXPECT_TRUE(outputHas("Project successfully saved.\n"));

    // Declined: somebody else's file stays, and the pane says what happened.
    snprintf(text, sizeof text, design, "somebodyElses");
    writeText(work.file("other.i"), text);
    ASSERT_TRUE(project()->addInterface((Lcreator *)nullptr)->setName("other"));
    {
        Boxes no({false});
        window->act("filesave");
        EXPECT_EQ(no.seen.size(), 1u);
    }
    EXPECT_TRUE(outputHas("The project was not saved.\n"));
    EXPECT_EQ(readText(work.file("other.i")), text);
}

// A fresh main window makes each dialog when it is first needed.
class MainWindowAtStart : public MainWindowTest {
protected:
    MainWindowAtStart() : MainWindowTest(editorResources(), false) {}
};

TEST_F(MainWindowAtStart, DialogsAreMadeWhenFirstNeededAndFinishedThen)
{
    for (const char *dialog : {"ProductInfoDialog", "ProjectSettingsDialog", "saveProjectDialog", "executeDialog",
                               "overwriteDialog", "GridDialog"})
        EXPECT_FALSE(child(dialog)) << dialog;

    // From its menu entry: the languages in its option menu, the file boxes
    // that list their folder when they open.
    activate("ProjectSettings");
    ASSERT_TRUE(child("ProjectSettingsDialog"));
    EXPECT_TRUE(XtIsManaged(child("ProjectSettingsDialog")));
    EXPECT_EQ(field("PSNameText"), "Untitled.prj");
    Widget pane = nullptr;
    XtVaGetValues(child("PSLangOptionMenu"), XmNsubMenuId, &pane, nullptr);
    EXPECT_EQ(pane, child("PSLangMenu"));
    EXPECT_TRUE(child("PSLangMenu.c++"));
    for (const char *box : {"PSPaletteFileSB", "PSSourceDirFileSB"})
        EXPECT_EQ(XtHasCallbacks(XtParent(child(box)), XmNpopupCallback), XtCallbackHasSome) << box;

    // Save of a project without a folder: the save box, with the path.
    window->act("filesave");
    ASSERT_TRUE(child("saveProjectDialog"));
    EXPECT_TRUE(XtIsManaged(child("saveProjectDialog")));
    EXPECT_EQ(boxText("saveProjectDialog"), work.path() + "/Untitled.prj");

    // The execute dialog shows the step the console chose before it was made,
    // idle.
    activate("ProjectExecute");
    ASSERT_TRUE(child("executeDialog"));
    EXPECT_TRUE(XmToggleButtonGetState(child("xmkmfToggleButton")));
    EXPECT_TRUE(XtIsSensitive(child("execOkButton")));
    EXPECT_FALSE(XtIsSensitive(child("StopIcon")));
}

// Exit ends the process: each case runs in a child process of its own.
class MainWindowExitTest : public MainWindowTest {};

TEST_F(MainWindowExitTest, ExitAsksOnlyAboutWhatChanged)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Nothing changed: no box (a box would end the child with 99).
    EXPECT_EXIT(
        {
            XtAppAddTimeOut(KivView::getContext(), 20, [](XtPointer, XtIntervalId *) {
                if (!boxShells("MessageBoxShell").empty())
                    _exit(99);
            }, nullptr);
            window->act("fileexit");
            _exit(98);
        },
        testing::ExitedWithCode(0), "");
    // Both changed: Yes twice ends with 0; No to either keeps running (the
    // child then ends with 10 + the boxes it saw).
    auto changeBoth = [this] {
        project()->changed(0);
        application->changed(CHANGE_VALUE);
    };
    EXPECT_EXIT(
        {
            changeBoth();
            Boxes boxes({true, true});
            window->wmDelete();
            _exit(98);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            changeBoth();
            Boxes boxes({false});
            window->act("fileexit");
            _exit(10 + (int)boxes.seen.size());
        },
        testing::ExitedWithCode(11), "");
    EXPECT_EXIT(
        {
            changeBoth();
            Boxes boxes({true, false});
            window->act("fileexit");
            bool asked = boxes.seen.size() == 2 &&
                         boxes.seen[1] == "Quorvel - Quit|Options has changed!\nDo you want to quit without saving "
                                          "the options?";
            _exit(asked ? 12 : 13);
        },
        testing::ExitedWithCode(12), "");
}

TEST_F(MainWindowTest, NewProjectNames)
{
    struct Case {
        const char *typed;
        const char *name;
    } cases[] = {{"", "Untitled.prj"}, {"shop", "shop.prj"}, {"shop.prj", "shop.prj"}, {"a.b", "a.b.prj"}};
    for (const Case &c : cases) {
        XtManageChild(child("ProjectNewDialog"));
        EXPECT_EQ(field("ProjectNewText"), "Untitled.prj");
        typeInto("ProjectNewText", c.typed);
        activate("ProjectNewOk");
        EXPECT_STREQ(project()->getFilename(), c.name) << c.typed;
        EXPECT_EQ(title(), std::string("Quorvel - ") + c.name);
        EXPECT_FALSE(XtIsManaged(child("ProjectNewDialog")));
    }
    // A name with no room for its suffix is refused; so is Cancel of the
    // question about an unsaved project.
    Lproject *before = project();
    {
        Boxes boxes({true});
        typeInto("ProjectNewText", std::string(4093, 'n').c_str());
        activate("ProjectNewOk");
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].rfind("Quorvel - Error|The name or path beginning 'nnn", 0), 0u);
    }
    project()->changed(0);
    {
        Boxes boxes({false});
        typeInto("ProjectNewText", "other");
        activate("ProjectNewOk");
        ASSERT_EQ(boxes.seen, std::vector<std::string>{"New project?|Changes will be lost."});
    }
    EXPECT_EQ(project(), before);
}

TEST_F(MainWindowTest, SettingsDialogAppliesOrRefuses)
{
    // Without interfaces the start field is empty and insensitive; the rest
    // is applied.
    XtManageChild(child("ProjectSettingsDialog"));
    EXPECT_EQ(field("PSNameText"), "Untitled.prj");
    EXPECT_EQ(field("PSPaletteText"), "Templates.pal");
    EXPECT_EQ(field("PCStartText"), "");
    EXPECT_FALSE(XtIsSensitive(child("PCStartText")));
    typeInto("PSNameText", "shop");
    typeInto("PSPaletteText", "parts");
    typeInto("PSSourceDirText", "src");
    XtVaSetValues(child("PSLangOptionMenu"), XmNmenuHistory, child("PSLangMenu.c++"), nullptr);
    activate("PSOk");
    EXPECT_STREQ(project()->getFilename(), "shop.prj");
    EXPECT_STREQ(project()->getPalette()->getFilename(), "parts.pal");
    EXPECT_STREQ(project()->getSourcePath(), "src");
    EXPECT_EQ(project()->getLang(), application->getLang("c++"));
    EXPECT_TRUE(project()->getChangedFlag());
    EXPECT_EQ(title(), "Quorvel - shop.prj");
    EXPECT_FALSE(XtIsManaged(child("ProjectSettingsDialog")));

    // With interfaces an empty or unknown start name applies nothing.
    project()->addInterface(new Linterface((Lcreator *)nullptr));
    XtManageChild(child("ProjectSettingsDialog"));
    EXPECT_TRUE(XtIsSensitive(child("PCStartText")));
    EXPECT_EQ(field("PCStartText"), project()->getStartupInterface()->getName());
    typeInto("PCStartText", "");
    typeInto("PSNameText", "other");
    {
        Boxes boxes;
        activate("PSOk");
        ASSERT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Error|A interface called '' don't exist."});
    }
    EXPECT_STREQ(project()->getFilename(), "shop.prj");
    EXPECT_TRUE(XtIsManaged(child("ProjectSettingsDialog")));
}

TEST_F(MainWindowTest, OptionPanesShowAndStoreTheSettings)
{
    struct Case {
        unsigned seconds;
        const char *shown;
    } cases[] = {{0, "autoSaveOff"}, {1, "autoSave1"}, {60, "autoSave1"}, {61, "autoSave3"},
                 {180, "autoSave3"}, {181, "autoSave10"}, {3600, "autoSave10"}};
    for (const Case &c : cases) {
        application->setAutoSaverSeconds(c.seconds);
        activate("autoSaveMenu", XmNmapCallback);
        for (const char *toggle : {"autoSaveOff", "autoSave1", "autoSave3", "autoSave10"})
            EXPECT_EQ(XmToggleButtonGetState(child(toggle)), !strcmp(toggle, c.shown)) << c.seconds << toggle;
    }
    struct Chosen {
        const char *toggle;
        unsigned seconds;
    } chosen[] = {{"autoSave1", 60}, {"autoSave3", 180}, {"autoSave10", 600}, {"autoSaveOff", 0}};
    for (const Chosen &c : chosen) {
        choose("autoSaveMenu", c.toggle, true);
        EXPECT_EQ(application->getAutoSaverSeconds(), c.seconds) << c.toggle;
    }
    EXPECT_TRUE(application->getChangedFlag());

    // Only the optimal toggle's report counts; the pair shows complements.
    choose("UpdatePolicyMenu", "minimalRefreshButton", true);
    EXPECT_EQ(application->getOptimalRefresh(), 1);
    choose("UpdatePolicyMenu", "optimalRefreshButton", false);
    EXPECT_EQ(application->getOptimalRefresh(), 0);
    EXPECT_TRUE(XmToggleButtonGetState(child("minimalRefreshButton")));

    // The grid dialog shows the settings and applies its own.
    application->setGrid(0);
    application->setGridValue(20);
    XtManageChild(child("GridDialog"));
    activate("GridDialog", XmNmapCallback);
    int value = 0;
    XmScaleGetValue(child("GridValue"), &value);
    EXPECT_EQ(value, 20);
    EXPECT_FALSE(XmToggleButtonGetState(child("GridModeOn")));
    EXPECT_TRUE(XmToggleButtonGetState(child("GridModeOff")));
    XmScaleSetValue(child("GridValue"), 50);
    XmToggleButtonSetState(child("GridModeOn"), True, False);
    activate("GridOk");
    EXPECT_EQ(application->getGrid(), 1);
    EXPECT_EQ(application->getGridValue(), 50u);
    EXPECT_FALSE(XtIsManaged(child("GridDialog")));
}

TEST_F(MainWindowTest, LoadingProjectsAndInterfaces)
{
    // A project replaces the current one.
    fileBoxOk("loadProjectDialog", fixtures + "/shop.prj");
    ASSERT_EQ(project()->getInterfaces()->getSize(), 2u);
    EXPECT_EQ(title(), "Quorvel - " + fixtures + "/shop.prj");
    IconView *icons = window->getInterfaceIconView();
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->getContainerModel(), project()->getInterfaces());
    EXPECT_EQ(icons->getItems().getSize(), 2u);
    EXPECT_TRUE(XtIsManaged(icons->getTop()));
    Lproject *loaded = project();

    // What is not a project, what does not parse and what is missing is
    // shown, and the project stays.
    writeText(work.file("broken.prj"), "\nINTERFACE {\n");
    writeText(work.file("alien.i"), "WIDGET {\n NAME \"a\" CLASS \"XmNoSuch\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n}\n");
    struct Case {
        std::string box;
        std::string path;
        std::string shown;
    } cases[] = {
        {"loadProjectDialog", work.file("broken.prj"),
         "Quorvel - Error|" + work.file("broken.prj") + ":2: parse error, expecting `STRING'"},
        {"loadInterfaceDialog", work.file("broken.prj"),
         "Quorvel - Error|" + work.file("broken.prj") + ":2: parse error, expecting `STRING'"},
        {"loadInterfaceDialog", work.file("alien.i"),
         "Quorvel - Error|" + work.file("alien.i") + ": Fatal Error: Class XmNoSuch not found."},
        {"loadProjectDialog", fixtures + "/orders.i", "Quorvel - Error|" + fixtures + "/orders.i: Invalid file format."},
        {"loadProjectDialog", work.file("missing.prj"),
         "Quorvel - Error|System Error:\n" + work.file("missing.prj") + ": No such file or directory"},
    };
    for (const Case &c : cases) {
        Boxes boxes;
        fileBoxOk(c.box.c_str(), c.path);
        EXPECT_EQ(boxes.seen, std::vector<std::string>{c.shown}) << c.box;
    }
    EXPECT_EQ(project(), loaded);
    EXPECT_EQ(project()->getInterfaces()->getSize(), 2u);

    // An interface file adds its interface; a project file is no interface.
    {
        Boxes boxes;
        fileBoxOk("loadInterfaceDialog", fixtures + "/shop.prj");
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Error|" + fixtures + "/shop.prj: Invalid file format."});
    }
    fileBoxOk("loadInterfaceDialog", fixtures + "/orders.i");
    EXPECT_EQ(project()->getInterfaces()->getSize(), 3u);
    EXPECT_EQ(window->getInterfaceIconView()->getItems().getSize(), 3u);

    // An empty project the program saved opens again, after the question
    // about the unsaved one.
    XtManageChild(child("ProjectNewDialog"));
    typeInto("ProjectNewText", "");
    {
        Boxes boxes;
        activate("ProjectNewOk");
    }
    fileBoxOk("saveProjectDialog", work.file("empty.prj"));
    project()->changed(0);
    {
        Boxes boxes;
        fileBoxOk("loadProjectDialog", work.file("empty.prj"));
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"New project?|Changes will be lost."});
    }
    EXPECT_EQ(project()->getInterfaces()->getSize(), 0u);
    EXPECT_EQ(title(), "Quorvel - " + work.file("empty.prj"));
}

// The command line and the open dialogs take a design file one way: a fault
// gets the same one box on each, before any question about the unsaved
// project, and the project stays.
TEST_F(MainWindowTest, ABadFileGetsTheSameAnswerOnEveryWayIn)
{
    const std::string missing = work.file("missing.prj"), notes = work.file("notes.txt"),
                      fifo = work.file("fifo.prj"), broken = work.file("broken.prj"),
                      palette = work.file("templates.pal");
    writeText(notes, "Dear diary,\nit rained.\n");
    writeText(broken, "\nINTERFACE {\n");
    writeText(palette, "WIDGET {\n WIDGET {\n  NAME \"t\" CLASS \"XmLabel\" MANAGED \"TRUE\" QUICKHELP \"\""
                       " VIEWDATA \"\"\n }\n}\n");
    // Were the FIFO opened, it would read as an empty project and load.
    FifoFeeder feeder(fifo, "");
    const std::string error = "Quorvel - Error|";
    struct Case {
        const char *what;
        std::string path, shown;
    } cases[] = {
        {"a missing file", missing, error + "System Error:\n" + missing + ": No such file or directory"},
        {"not a design file", notes, error + notes + ":1: parse error, expecting `$'"},
        {"a FIFO", fifo, error + "System Error:\n" + fifo + ": Invalid argument"},
        {"a file with errors", broken, error + broken + ":2: parse error, expecting `STRING'"},
        {"neither project nor interface", palette, error + "File '" + palette + "' has invalid format."},
    };
    const struct {
        const char *name;
        std::function<void(const std::string &)> load;
    } ways[] = {
        // What the application object does with the file of its command line.
        {"the command line", [&](const std::string &path) { application->loadFile(path.c_str()); }},
        {"File, Open", [&](const std::string &path) { fileBoxOk("loadProjectDialog", path); }},
        {"Project, Interface add", [&](const std::string &path) { fileBoxOk("loadInterfaceDialog", path); }},
    };
    Lproject *kept = project();
    kept->changed(0);
    for (const Case &c : cases)
        for (const auto &way : ways) {
            Boxes boxes({true});
            way.load(c.path);
            EXPECT_EQ(boxes.seen, std::vector<std::string>{c.shown}) << c.what << " by " << way.name;
            EXPECT_EQ(project(), kept) << c.what << " by " << way.name;
        }
    EXPECT_EQ(kept->getInterfaces()->getSize(), 0u);
    EXPECT_TRUE(kept->getChangedFlag());
    EXPECT_FALSE(feeder.fed());
}

// Whichever way a project replaces an unsaved one, the user is asked once;
// Cancel keeps it, OK replaces it.
TEST_F(MainWindowTest, UnsavedChangesAreAskedAboutOnce)
{
    const std::string shop = fixtures + "/shop.prj";
    const struct {
        const char *name;
        std::function<void()> replace;
        std::string replacedBy;
    } ways[] = {
        {"the command line", [&] { application->loadFile(shop.c_str()); }, shop},
        {"File, Open", [&] { fileBoxOk("loadProjectDialog", shop); }, shop},
        {"Project, New",
         [&] {
             XtManageChild(child("ProjectNewDialog"));
             typeInto("ProjectNewText", "fresh");
             activate("ProjectNewOk");
         },
         "fresh.prj"},
    };
    const std::vector<std::string> question{"New project?|Changes will be lost."};
    for (const auto &way : ways) {
        project()->setFilename("unsaved.prj");
        project()->changed(0);
        Lproject *unsaved = project();
        {
            Boxes cancel({false});
            way.replace();
            EXPECT_EQ(cancel.seen, question) << way.name;
        }
        EXPECT_EQ(project(), unsaved) << way.name;
        EXPECT_STREQ(project()->getFilename(), "unsaved.prj") << way.name;
        {
            Boxes ok({true});
            way.replace();
            EXPECT_EQ(ok.seen, question) << way.name;
        }
        EXPECT_EQ(project()->getFilename(), way.replacedBy) << way.name;
        EXPECT_EQ(title(), "Quorvel - " + way.replacedBy) << way.name;
        EXPECT_FALSE(project()->getChangedFlag()) << way.name;
    }
}

// Named relative to the working folder, a project keeps the folder it was
// read from, whichever way it came: saving goes there without asking.
TEST_F(MainWindowTest, ARelativeProjectNameKeepsItsFolderOnEveryWayIn)
{
    writeText(work.file("demo.prj"), "");
    for (bool byDialog : {false, true}) {
        if (byDialog)
            fileBoxOk("loadProjectDialog", "demo.prj");
        else
            application->loadFile("demo.prj");
        EXPECT_EQ(project()->getFilename(), work.file("demo.prj")) << byDialog;
        EXPECT_FALSE(project()->isUnspecFilename()) << byDialog;
    }
}

// The file boxes and the product information close on their buttons; the
// other dialogs close through their handlers.
TEST_F(MainWindowTest, FileBoxesListTheirFolderAsItIsWhenTheyOpen)
{
    TempDir folder;
    Widget box = child("loadProjectDialog");
    XmString mask = XmStringCreateLocalized(const_cast<char *>((folder.path() + "/*.prj").c_str()));
    XmFileSelectionDoSearch(box, mask);
    XmStringFree(mask);
    Widget files = XmFileSelectionBoxGetChild(box, XmDIALOG_LIST);
    auto listed = [&](const std::string &path) {
        XmString item = XmStringCreateLocalized(const_cast<char *>(path.c_str()));
        bool found = XmListItemExists(files, item);
        XmStringFree(item);
        return found;
    };
    XtManageChild(box);
    processPending();
    XtUnmanageChild(box);
    writeText(folder.file("saved.prj"), "");
    XmTextSetString(XmFileSelectionBoxGetChild(box, XmDIALOG_TEXT), const_cast<char *>("given.prj"));
    XtManageChild(box);
    processPending();
    EXPECT_TRUE(listed(folder.file("saved.prj")));
    char *given = XmTextGetString(XmFileSelectionBoxGetChild(box, XmDIALOG_TEXT));
    EXPECT_STREQ(given, "given.prj");
    XtFree(given);
    XtUnmanageChild(box);

    // The source folder's box lists folders only.
    Widget folders = child("PSSourceDirFileSB");
    EXPECT_FALSE(XtIsManaged(XtParent(XmFileSelectionBoxGetChild(folders, XmDIALOG_LIST))));
    EXPECT_FALSE(XtIsManaged(XmFileSelectionBoxGetChild(folders, XmDIALOG_LIST_LABEL)));
    EXPECT_TRUE(XtIsManaged(XtParent(XmFileSelectionBoxGetChild(folders, XmDIALOG_DIR_LIST))));
}

TEST_F(MainWindowTest, FileBoxesCloseThemselves)
{
    const struct {
        const char *dialog;
        unsigned char button;
    } cases[] = {
        {"saveProjectDialog", XmDIALOG_CANCEL_BUTTON},   {"loadProjectDialog", XmDIALOG_CANCEL_BUTTON},
        {"loadInterfaceDialog", XmDIALOG_CANCEL_BUTTON}, {"PSPaletteFileSB", XmDIALOG_CANCEL_BUTTON},
        {"PSSourceDirFileSB", XmDIALOG_CANCEL_BUTTON},   {"PSSourceDirFileSB", XmDIALOG_OK_BUTTON},
    };
    for (const auto &c : cases) {
        XtManageChild(child(c.dialog));
        XmAnyCallbackStruct call = {XmCR_ACTIVATE, nullptr};
        XtCallCallbacks(XmFileSelectionBoxGetChild(child(c.dialog), c.button), XmNactivateCallback, &call);
        processPending();
        EXPECT_FALSE(XtIsManaged(child(c.dialog))) << c.dialog << " " << int(c.button);
    }
    XtManageChild(child("ProductInfoDialog"));
    activate("PIClose");
    EXPECT_FALSE(XtIsManaged(child("ProductInfoDialog")));
}
