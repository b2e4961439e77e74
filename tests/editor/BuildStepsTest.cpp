/*
 * Unit tests of the build console's pure helpers. OverwriteList pads each path so the remarks line
 * up and recognises an Imakefile by its suffix. BuildSteps maps step numbers to argument vectors
 * and command lines, picks the next step, and turns a wait status into a message key and number.
 */
#include "editor/main/BuildSteps.h"
#include "editor/main/OverwriteList.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The built-in message texts of the two remarks.
std::string format(const char *key, const char *path, const char *blanks)
{
    // Builds a row from the path, the padding blanks and the remark that key selects, which is the
    // shape text() expects of its formatter.
    char row[512];
    snprintf(row, sizeof row, std::string(key) == "CARE_OVERWRITE" ? "%s%s(may contain changes)" : "%s%s(should be written)",
             path, blanks);
    return row;
}

TEST(OverwriteListTest, RemarksStartTwoPlacesAfterTheLongestPath)
{
    OverwriteList list;
    list.add("src/a.c", false);
    list.add("src/main.cpp", true);
    list.add("Imakefile", false);
    ASSERT_EQ(3u, list.size());
    // The longest path, src/main.cpp, has 12 characters, so every remark starts at column 14:
    // src/a.c gets 7 blanks and Imakefile gets 5.
    EXPECT_EQ("src/a.c       (should be written)", list.text(0, format));
    EXPECT_EQ("src/main.cpp  (may contain changes)", list.text(1, format));
    EXPECT_EQ("Imakefile     (should be written)", list.text(2, format));
    // The flag given to add chooses the key: true gives CARE_OVERWRITE, false gives
    // SHOULD_BE_WRITTEN.
    EXPECT_STREQ("CARE_OVERWRITE", list.key(1));
    EXPECT_STREQ("SHOULD_BE_WRITTEN", list.key(2));
}

TEST(OverwriteListTest, ImakefileIsRecognisedByItsLastNineCharacters)
{
    const struct {
        const char *path;
        bool imakefile;
    } cases[] = {
        {"/work/demo/Imakefile", true}, {"Imakefile", true}, {"makefile", false},
        {"Imakefile.bak", false},       {"", false},          {"/src/XImakefile", true},
    };
    // Only the last nine characters count, so XImakefile matches while Imakefile.bak and the empty
    // path do not.
    for (const auto &c : cases)
        EXPECT_EQ(c.imakefile, OverwriteList::isImakefile(c.path)) << c.path;
}

TEST(BuildStepsTest, ArgumentVectorPerStep)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(V{"xmkmf"}, BuildSteps::arguments(1, "/work/demo.prj"));
    EXPECT_EQ((V{"make", "depend"}), BuildSteps::arguments(2, "/work/demo.prj"));
    EXPECT_EQ(V{"make"}, BuildSteps::arguments(3, "/work/demo.prj"));
    // The built program, never a command of that name on the search path.
    EXPECT_EQ(V{"./demo"}, BuildSteps::arguments(4, "/work/demo.prj"));
    EXPECT_EQ(V{"./test"}, BuildSteps::arguments(4, "test.prj"));
    // Step 4 drops the folder and only the final .prj, so /a/b/my.app.prj gives ./my.app.
    EXPECT_EQ(V{"./my.app"}, BuildSteps::arguments(4, "/a/b/my.app.prj"));
    EXPECT_EQ(V{"./demo"}, BuildSteps::arguments(4, "/demo.prj"));
    EXPECT_TRUE(BuildSteps::arguments(4, "").empty());
    // Step numbers outside 1 to 4 give an empty vector, as does an empty project path for step 4.
    EXPECT_TRUE(BuildSteps::arguments(0, "demo.prj").empty());
    EXPECT_TRUE(BuildSteps::arguments(5, "demo.prj").empty());
}

TEST(BuildStepsTest, CommandLineEndsWithABlank)
{
    // Each argument is followed by a blank, the form seen in the console's Starting lines.
    EXPECT_EQ("make depend ", BuildSteps::commandLine({"make", "depend"}));
    EXPECT_EQ("xmkmf ", BuildSteps::commandLine({"xmkmf"}));
}

TEST(BuildStepsTest, NextStepAfterSuccessAndAfterWriting)
{
    // Steps 0 to 3 move on by one, step 4 wraps to 1, and values outside the range, such as -3 and
    // 9, also go to 1.
    const int after[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {-3, 1}, {9, 1}};
    for (const auto &c : after)
        EXPECT_EQ(c[1], BuildSteps::next(c[0])) << c[0];
    EXPECT_EQ(BuildSteps::XMKMF, BuildSteps::afterWrite(true));
    EXPECT_EQ(BuildSteps::MAKE, BuildSteps::afterWrite(false));
}

// Status words made by real processes, so the decoding follows the system.
int statusOf(void (*body)())
{
    // The child runs body, which ends by _exit or by a signal; waitpid then hands the parent the
    // real status word.
    pid_t child = fork();
    if (child == 0)
        body();
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST(BuildStepsTest, StatusWordToItsLine)
{
    BuildSteps::End end = BuildSteps::describe(statusOf([] { _exit(3); }));
    EXPECT_STREQ("CHILD_RETURNED", end.key);
    EXPECT_EQ(3, end.number);
    end = BuildSteps::describe(statusOf([] { _exit(0); }));
    EXPECT_STREQ("CHILD_RETURNED", end.key);
    EXPECT_EQ(0, end.number);
    end = BuildSteps::describe(statusOf([] {
        signal(SIGKILL, SIG_DFL);
        // SIGKILL ends the child, so _exit is not reached and the status reports signal 9.
        raise(SIGKILL);
        _exit(0);
    }));
    EXPECT_STREQ("CHILD_GET_SIGNAL", end.key);
    EXPECT_EQ(9, end.number);
    end = BuildSteps::describe(0x137f);  // stopped by signal 19
    EXPECT_STREQ("CHILD_STOPPED", end.key);
    EXPECT_EQ(19, end.number);
}

}  // namespace
