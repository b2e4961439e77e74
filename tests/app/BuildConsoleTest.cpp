// Code generation, the overwrite list and the Execute dialog of the main
// window, with stub build programs on the search path.
#include "tests/app/MainWindowFixture.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <sys/wait.h>

#include <X11/keysym.h>
#include <Xm/FileSB.h>
#include <Xm/List.h>

#include "tests/app/Boxes.h"
#include "tests/support/ProgramRun.h"

namespace {

const std::string fixtures = QUORVEL_SOURCE_DIR "/tests/fixtures/main";

void stub(const std::string &path, const std::string &body)
{
    writeText(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
}

// The shop project copied into the working folder, which is its source
// folder; not loaded yet.
class BuildConsoleRoadTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        installTemplates();
        for (const char *name : {"shop.prj", "orders.i", "stock.i"})
            writeText(work.file(name), readText(fixtures + "/" + name));
    }

    // The installation holds the code templates beside the data files, as
    // the install tree does.
    void installTemplates()
    {
        std::string tarnu = installation.file("lib/X11/tarnu");
        ASSERT_EQ(unlink(tarnu.c_str()), 0);
        ASSERT_EQ(mkdir(tarnu.c_str(), 0755), 0);
        for (const char *folder : {"", "templates/c/", "templates/c++/"}) {
            std::string from = std::string(QUORVEL_SOURCE_DIR "/data/") + folder;
            DIR *dir = opendir(from.c_str());
            ASSERT_TRUE(dir) << from;
            while (dirent *entry = readdir(dir))
                if (entry->d_name[0] != '.')
                    symlink((from + entry->d_name).c_str(), (tarnu + "/" + entry->d_name).c_str());
            closedir(dir);
        }
    }
    std::vector<std::string> rows(bool selectedOnly = false)
    {
        XmStringTable items = nullptr;
        int count = 0;
        XtVaGetValues(child("overwriteFilesList"), selectedOnly ? XmNselectedItems : XmNitems, &items,
                      selectedOnly ? XmNselectedItemCount : XmNitemCount, &count, nullptr);
        std::vector<std::string> result;
        for (int i = 0; i < count; i++)
            result.push_back(text(items[i]));
        return result;
    }
    bool isSet(const char *toggle) { return XmToggleButtonGetState(child(toggle)); }
    // The one set step toggle.
    std::string selectedStep()
    {
        std::string set;
        for (const char *t : {"xmkmfToggleButton", "makeDependToggleButton", "makeToggleButton", "execToggleButton"})
            if (isSet(t))
                set += t;
        return set;
    }
    bool running()
    {
        Boolean mapped = False;
        XtVaGetValues(child("StopIcon"), XmNmappedWhenManaged, &mapped, nullptr);
        bool stopShown = mapped && XtIsSensitive(child("StopIcon"));
        EXPECT_EQ(stopShown, !XtIsSensitive(child("execOkButton")));
        EXPECT_EQ(stopShown, !XtIsSensitive(child("executeRowColumn")));
        return stopShown;
    }
    // Starts the step of toggle and waits for its end line.
    void runStep(const char *toggle, const std::string &endLine)
    {
        XmToggleButtonSetState(child(toggle), True, True);
        activate("execOkButton");
        EXPECT_TRUE(outputHas(endLine)) << toggle << "\n" << output();
        EXPECT_FALSE(running());
    }
    // Waits until lines show in the pane in this order. The builder's own
    // lines (a step's end) may come between a child's lines: the pane reads
    // the child's pipe and the builder's queue in turns.
    bool inOrder(const std::vector<std::string> &lines)
    {
        return runUntil([&] {
            std::string all = output();
            size_t at = 0;
            for (const std::string &line : lines) {
                at = all.find(line, at);
                if (at == std::string::npos)
                    return false;
                at += line.size();
            }
            return true;
        });
    }
    // Whether w's window is up on the screen.
    bool viewable(Widget w)
    {
        XWindowAttributes attributes;
        return XtIsRealized(w) && XGetWindowAttributes(display, XtWindow(w), &attributes) &&
               attributes.map_state == IsViewable;
    }
    // A click on the button named button, done once effect holds.
    bool click(const char *button, std::function<bool()> effect)
    {
        return playGesture(clickSteps(child(button), std::move(effect)));
    }
    // The entry of the menu of cascade in the menu bar, chosen by clicks:
    // the one on the cascade posts the menu; done once dialog is up.
    bool fromMenu(const char *cascade, const char *entry, const char *dialog)
    {
        // The project's windows open at the screen's corner, over the menu
        // bar: the main window comes to the front first, as a user brings it.
        XRaiseWindow(display, XtWindow(window->getPopupShell()));
        processPending();
        Widget menu = nullptr;
        XtVaGetValues(child(cascade), XmNsubMenuId, &menu, nullptr);
        return playGesture(joined({clickSteps(child(cascade), [=] { return viewable(menu); }),
                                   clickSteps(child(entry), [=] { return viewable(child(dialog)); })}));
    }
    // The steps of the parts, one part after the other.
    static std::vector<Step> joined(std::initializer_list<std::vector<Step>> parts)
    {
        std::vector<Step> all;
        for (const std::vector<Step> &part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
    size_t count(const std::string &text)
    {
        std::string all = output();
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            n++;
        return n;
    }
};

// The same loaded, with xmkmf and make as stubs, the built program "./shop"
// too.
class BuildConsoleTest : public BuildConsoleRoadTest {
protected:
    void SetUp() override
    {
        BuildConsoleRoadTest::SetUp();
        fileBoxOk("loadProjectDialog", work.file("shop.prj"));
        ASSERT_EQ(project()->getInterfaces()->getSize(), 2u);
        ASSERT_EQ(mkdir(bin.file("bin").c_str(), 0755), 0);
        stub(bin.file("bin/xmkmf"), "echo \"xmkmf in $PWD\"");
        stub(bin.file("bin/make"), "echo \"make $*\"; exit ${MAKE_STATUS:-0}");
        stub(bin.file("bin/shop"), "echo 'shop from the search path'");
        stub(work.file("shop"), "echo 'shop ran'; sleep ${SHOP_SLEEP:-0}");
    }

    TempDir bin;
    ScopedEnv path{"PATH", (bin.file("bin") + ":" + getenv("PATH")).c_str()};
};

TEST_F(BuildConsoleTest, OverwriteRowsLineUpAndWriteTheSelected)
{
    activate("PGOk");
    ASSERT_TRUE(XtIsManaged(child("overwriteDialog")));
    std::vector<std::string> listed = rows();
    ASSERT_GE(listed.size(), 3u);
    EXPECT_EQ(rows(true), listed);
    // Each remark starts two places after the longest path.
    size_t longest = 0;
    for (const std::string &row : listed)
        longest = std::max(longest, row.find(' '));
    std::string imakefile;
    for (const std::string &row : listed) {
        EXPECT_EQ(row.find('(', longest), longest + 2) << row;
        EXPECT_EQ(row.substr(longest + 2), "(should be written)") << row;
        std::string path = row.substr(0, row.find(' '));
        if (path.size() >= 9 && path.compare(path.size() - 9, 9, "Imakefile") == 0)
            imakefile = path;
    }
    ASSERT_FALSE(imakefile.empty());

    // One file that cannot be written: the others are written, one line
    // each, and one box follows.
    std::string blocked = listed[0].substr(0, listed[0].find(' '));
    ASSERT_NE(blocked, imakefile);
    ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
    XmToggleButtonSetState(child("makeToggleButton"), True, True);
    {
        Boxes boxes;
        activate("owOk");
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Error|Error seen. Look in the output window."});
    }
    EXPECT_FALSE(XtIsManaged(child("overwriteDialog")));
    EXPECT_TRUE(outputHas("'" + blocked + "': Is a directory\n"));
    for (size_t i = 1; i < listed.size(); i++) {
        std::string path = listed[i].substr(0, listed[i].find(' '));
        EXPECT_EQ(count("File '" + path + "' was successfully written.\n"), 1u) << path;
        EXPECT_FALSE(readText(path).empty()) << path;
    }
    EXPECT_EQ(selectedStep(), "xmkmfToggleButton");

    // Generated again, the user files that now exist are marked; with no
    // row selected nothing is written and make is preselected.
    rmdir(blocked.c_str());
    activate("PGOk");
    listed = rows();
    size_t marked = 0;
    for (const std::string &row : listed)
        marked += row.find("(may contain changes)") != std::string::npos;
    EXPECT_GT(marked, 0u);
    EXPECT_LT(marked, listed.size());
    XmListDeselectAllItems(child("overwriteFilesList"));
    std::string before = output();
    {
        Boxes boxes;
        activate("owOk");
        processPending();
        EXPECT_TRUE(boxes.seen.empty());
    }
    EXPECT_EQ(output(), before);
    EXPECT_EQ(selectedStep(), "makeToggleButton");
    struct stat s;
    EXPECT_NE(stat(blocked.c_str(), &s), 0);
}

TEST_F(BuildConsoleTest, StepsRunInTurnAndFailuresKeepTheSelection)
{
    // Start-up preselects xmkmf, idle.
    EXPECT_EQ(selectedStep(), "xmkmfToggleButton");
    EXPECT_FALSE(running());

    const struct {
        std::vector<std::string> childLines;
        const char *next;
    } steps[] = {
        {{"--- Starting: xmkmf \n", "xmkmf in " + work.path() + "\n"}, "makeDependToggleButton"},
        {{"--- Starting: make depend \n", "make depend\n"}, "makeToggleButton"},
        {{"--- Starting: make \n", "make \n"}, "execToggleButton"},
        // The program of the source folder, not the one on the search path.
        {{"--- Starting: ./shop \n", "shop ran\n"}, "xmkmfToggleButton"},
    };
    for (size_t i = 0; i < 4; i++) {
        activate("execOkButton");
        ASSERT_TRUE(runUntil([&] { return count("--- exit[0]\n") == i + 1; })) << output();
        EXPECT_TRUE(inOrder(steps[i].childLines)) << output();
        EXPECT_EQ(selectedStep(), steps[i].next);
        EXPECT_FALSE(running());
    }
    EXPECT_EQ(count("shop from the search path"), 0u);
    EXPECT_EQ(selectedStep(), "xmkmfToggleButton");

    ScopedEnv failing("MAKE_STATUS", "2");
    runStep("makeToggleButton", "--- exit[2]\n");
    EXPECT_EQ(selectedStep(), "makeToggleButton");

    // A program that is not there.
    unlink(work.file("shop").c_str());
    runStep("execToggleButton", "--- exit[1]\n");
    EXPECT_TRUE(outputHas("execvp: No such file or directory\n"));
    EXPECT_EQ(selectedStep(), "execToggleButton");
}

TEST_F(BuildConsoleTest, StopEndsALongStepAndOkWhileRunningStartsNothing)
{
    ScopedEnv longRun("SHOP_SLEEP", "100");
    XmToggleButtonSetState(child("execToggleButton"), True, True);
    activate("execOkButton");
    ASSERT_TRUE(outputHas("shop ran\n"));
    EXPECT_TRUE(running());
    // Closing and reopening the dialog shows the running state.
    activate("execCancelButton");
    XtManageChild(child("executeDialog"));
    EXPECT_TRUE(running());

    activate("execOkButton");
    EXPECT_TRUE(outputHas("Fatal error: current_pid != 0\n"));
    EXPECT_EQ(count("--- Starting"), 1u);

    activate("StopIcon");
    EXPECT_TRUE(outputHas("--- terminated by signal 9\n"));
    EXPECT_FALSE(running());
    EXPECT_EQ(selectedStep(), "execToggleButton");
    // Stop with nothing running does nothing.
    activate("StopIcon");
    processPending();
    EXPECT_EQ(count("--- terminated"), 1u);
}

TEST_F(BuildConsoleTest, EveryMainWindowShowsTheRunningStep)
{
    MainWindow *second = new MainWindow(application);
    Widget secondStop = XtNameToWidget(second->getPopupShell(), "*StopIcon");
    Widget secondOk = XtNameToWidget(second->getPopupShell(), "*execOkButton");
    ASSERT_TRUE(secondStop && secondOk);
    EXPECT_FALSE(XtIsSensitive(secondStop));
    activate("execOkButton");
    EXPECT_TRUE(XtIsSensitive(secondStop));
    EXPECT_FALSE(XtIsSensitive(secondOk));
    EXPECT_TRUE(runUntil([&] { return XtIsSensitive(secondOk); }));
    EXPECT_FALSE(XtIsSensitive(secondStop));
    // Both advanced from their own last step after the success.
    EXPECT_TRUE(XmToggleButtonGetState(XtNameToWidget(second->getPopupShell(), "*makeDependToggleButton")));
    EXPECT_EQ(selectedStep(), "makeDependToggleButton");
    delete second;
}

TEST_F(BuildConsoleTest, ForeignChildIsReapedSilently)
{
    pid_t foreign = fork();
    if (foreign == 0)
        _exit(3);
    // Reaped by the main loop: not even a zombie is left.
    EXPECT_TRUE(runUntil([&] { return kill(foreign, 0) != 0 && errno == ESRCH; }));
    EXPECT_EQ(count("--- exit"), 0u);
    EXPECT_EQ(selectedStep(), "xmkmfToggleButton");
}

TEST_F(BuildConsoleTest, SourceFolderThatCannotBeEnteredEndsTheStepWithOne)
{
    project()->setSourcePath(work.file("gone").c_str());
    runStep("xmkmfToggleButton", "--- exit[1]\n");
    EXPECT_TRUE(outputHas(work.file("gone") + ": No such file or directory\n"));
    EXPECT_EQ(count("xmkmf in"), 0u);
}

std::vector<unsigned int> helpAsked;

void recordHelp(unsigned int id)
{
    helpAsked.push_back(id);
}

TEST_F(BuildConsoleTest, HelpButtonsAskForTheirDialogsNode)
{
    KivView::setHelpHook(recordHelp);
    const struct {
        const char *button;
        unsigned int node;
    } cases[] = {{"PGHelp", 17}, {"owHelp", 19}, {"execHelpButton", 20}};
    for (const auto &c : cases) {
        helpAsked.clear();
        activate(c.button);
        EXPECT_EQ(helpAsked, std::vector<unsigned int>{c.node}) << c.button;
    }
    KivView::setHelpHook(nullptr);
}

// The whole road as a user takes it, with the real build programs: the
// project opened from the File menu, generated, every file written, then
// xmkmf, make depend, make and the program, whose window maps, and Stop.
TEST_F(BuildConsoleRoadTest, OpenGenerateWriteBuildAndRunFromTheMenus)
{
    ASSERT_TRUE(fromMenu("File", "FileOpen", "loadProjectDialog"));
    // The box opens on the working folder: the name is typed after it.
    Widget name = XmFileSelectionBoxGetChild(child("loadProjectDialog"), XmDIALOG_TEXT);
    ASSERT_EQ(boxText("loadProjectDialog"), work.path() + "/");
    auto typed = [&] { return boxText("loadProjectDialog") == work.file("shop.prj"); };
    ASSERT_TRUE(playGesture(joined({clickSteps(name), keySteps(name, {XK_End}), typeSteps(name, "shop.prj", typed)})))
        << boxText("loadProjectDialog");
    Widget ok = XmFileSelectionBoxGetChild(child("loadProjectDialog"), XmDIALOG_OK_BUTTON);
    ASSERT_TRUE(playGesture(clickSteps(ok, [&] { return project()->getInterfaces()->getSize() == 2; })));
    EXPECT_EQ(project()->getFilename(), work.file("shop.prj"));
    EXPECT_FALSE(XtIsManaged(child("loadProjectDialog")));

    ASSERT_TRUE(fromMenu("Project", "ProjectGenerate", "ProjectGenerateDialog"));
    ASSERT_TRUE(click("PGOk", [&] { return viewable(child("overwriteDialog")); }));
    // Every file is offered selected: Write writes them all.
    size_t files = rows().size();
    ASSERT_GE(files, 3u);
    EXPECT_EQ(rows(true).size(), files);
    {
        Boxes boxes;
        ASSERT_TRUE(click("owOk", [&] { return !viewable(child("overwriteDialog")); }));
        EXPECT_TRUE(outputHas("Imakefile' was successfully written.\n"));
        EXPECT_EQ(count("' was successfully written.\n"), files);
        EXPECT_TRUE(boxes.seen.empty());
    }

    const struct {
        const char *toggle, *command;
    } steps[] = {{"xmkmfToggleButton", "xmkmf "},
                 {"makeDependToggleButton", "make depend "},
                 {"makeToggleButton", "make "}};
    for (size_t i = 0; i < 3; i++) {
        ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
        EXPECT_EQ(selectedStep(), steps[i].toggle);
        ASSERT_TRUE(click("execOkButton", [&] { return !viewable(child("executeDialog")); }));
        EXPECT_TRUE(outputHas("--- Starting: " + std::string(steps[i].command) + "\n"));
        ASSERT_TRUE(runUntil([&] { return count("--- exit[") == i + 1; }, 180000)) << output();
        ASSERT_EQ(count("--- exit[0]"), i + 1) << output();
    }

    ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
    EXPECT_EQ(selectedStep(), "execToggleButton");
    ASSERT_TRUE(click("execOkButton", [&] { return !viewable(child("executeDialog")); }));
    EXPECT_TRUE(outputHas("--- Starting: ./shop \n"));
    EXPECT_TRUE(runUntil([&] { return viewableWindow(display, "orders") != 0; }, 20000)) << output();

    // Opened again, the dialog offers Stop.
    ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
    EXPECT_TRUE(running());
    ASSERT_TRUE(click("StopIcon", [&] { return !running(); }));
    EXPECT_TRUE(outputHas("--- terminated by signal 9\n"));
}

}  // namespace
