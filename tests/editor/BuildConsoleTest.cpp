// Code generation, the overwrite list and the Execute dialog of the main
// window, with stub build programs on the search path.
#include "tests/editor/BuildConsoleFixture.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <Xm/List.h>

#include "tests/support/Boxes.h"

namespace {

void stub(const std::string &path, const std::string &body)
{
    writeText(path, "#!/bin/sh\n" + body + "\n");
    chmod(path.c_str(), 0755);
}

// The same loaded, with xmkmf and make as stubs, the built program "./shop"
// too.
class BuildConsoleTest : public BuildConsoleFixture {
protected:
    void SetUp() override
    {
        BuildConsoleFixture::SetUp();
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

// A refused project (an interface named like the project: its stub would
// be the main program) is told in the output pane, and no empty list opens.
TEST_F(BuildConsoleTest, ARefusedGenerationOpensNoOverwriteList)
{
    ASSERT_TRUE(project()->getInterface("orders")->setName("shop"));
    activate("PGOk");
    EXPECT_TRUE(outputHas("shop.c: written for the interface shop and for the main program; rename one of them.\n"));
    Widget list = child("overwriteDialog");  // made when first needed
    EXPECT_FALSE(list && XtIsManaged(list));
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

    // A program that is not there. Its lines come before the step's end,
    // even when the main loop hears of the end before it reads them.
    unlink(work.file("shop").c_str());
    XmToggleButtonSetState(child("execToggleButton"), True, True);
    std::string before = output();
    activate("execOkButton");
    usleep(500000);
    EXPECT_TRUE(outputHas("--- exit[1]\n")) << output();
    processPending();
    EXPECT_EQ(output().substr(before.size()),
              "--- Starting: ./shop \nexecvp: No such file or directory\n--- exit[1]\n");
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
    second->makeExecuteDialog();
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

}  // namespace
