/*
 * Tests a runner that starts one build step at a time as a child process in a given folder, prints
 * a start banner, and hands back the child's wait status through reap. The fixture installs the
 * runner's handler and writes shell stubs into a temporary bin folder placed first on PATH. Each
 * test calls start, then waits on notifyFd and calls reap until the status arrives. The cases
 * cover exit codes, lookup of a relative program, steps that fail before running, stop killing the
 * step's whole process group, reaping while another child ends, and stop with no step running.
 */
#include "editor/main/ChildRunner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/ScopedEnv.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

// Whether pid has ended (a zombie counts).
bool gone(pid_t pid)
{
    // /proc/<pid>/stat begins with the pid, the name in parentheses and a one-letter state.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidText, name, state;
    // If the three fields cannot be read, as when the process has been reaped and its file is
    // gone, the pid counts as ended; so does state Z.
    return !(stat >> pidText >> name >> state) || state == "Z";
}

// A source folder and a folder of stub programs put first on the search path.
class ChildRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The handler must be installed before any step starts, because waitForEnd waits on
        // notifyFd to learn that a child has ended.
        ASSERT_TRUE(ChildRunner::installHandler());
        mkdir(bin().c_str(), 0755);
        mkdir(source().c_str(), 0755);
        // xmkmf prints its working folder so the test can check where the step ran; make echoes
        // its arguments and exits 2 so the test can check a nonzero status.
        stub(bin() + "/xmkmf", "echo \"xmkmf in $PWD\"");
        stub(bin() + "/make", "echo \"make $*\"; exit 2");
        // Two stubs named test, one on the search path and one in the source folder, show which of
        // the two was run.
        stub(bin() + "/test", "echo 'system test'");
        stub(source() + "/test", "echo 'own test'");
        // long starts a sleep of its own, writes that pid to the file named by $1 and waits, so
        // the step has a child of its own that stop must also end.
        stub(bin() + "/long", "sleep 100 &\necho $! > \"$1\"\nwait");
    }

    std::string bin() const { return dir.file("bin"); }
    std::string source() const { return dir.file("src"); }
    static void stub(const std::string &path, const std::string &body)
    {
        writeText(path, "#!/bin/sh\n" + body + "\n");
        chmod(path.c_str(), 0755);
    }

    // Waits on the notification pipe until the running step is reaped; its
    // status word, or -1 after five seconds.
    int waitForEnd()
    {
        // 50 rounds of a 100 ms poll give the five-second limit. reap is tried every round
        // whatever poll returned, so a missed wakeup costs at most one round.
        for (int round = 0; round < 50; round++) {
            pollfd fd = {ChildRunner::notifyFd(), POLLIN, 0};
            poll(&fd, 1, 100);
            int status = 0;
            if (runner.reap(status))
                return status;
        }
        return -1;
    }

    // Runs arguments in folder and waits for the end; its status word.
    int run(const std::vector<std::string> &arguments, const std::string &folder, Captured &output)
    {
        int status = -1;
        output = capture([&] {
            // start answers the step's pid when it runs and -1 when a step is already running; in
            // any other case status stays -1.
            if (runner.start(arguments, folder.c_str(), "--- Starting: step ") > 0)
                status = waitForEnd();
        });
        return status;
    }

    TempDir dir;
    // Members are built in declaration order, so dir exists before its bin folder is put at the
    // front of PATH.
    ScopedEnv path{"PATH", (dir.file("bin") + ":" + getenv("PATH")).c_str()};
    ChildRunner runner;
};

TEST_F(ChildRunnerTest, StepsRunInTheSourceFolderAndReportTheirExit)
{
    Captured out;
    int status = run({"xmkmf"}, source(), out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ("--- Starting: step \nxmkmf in " + source() + "\n", out.out);
    // Once reaped, the runner has no current step.
    EXPECT_EQ(0, runner.current());

    status = run({"make", "depend"}, source(), out);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(2, WEXITSTATUS(status));
    EXPECT_NE(std::string::npos, out.out.find("make depend\n"));
}

TEST_F(ChildRunnerTest, ProgramRunsFromTheSourceFolderNotTheSearchPath)
{
    Captured out;
    // A program name containing a slash makes execvp skip PATH, so the source folder's stub runs.
    int status = run({"./test"}, source(), out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(std::string::npos, out.out.find("own test"));
    EXPECT_EQ(std::string::npos, out.out.find("system test"));
}

TEST_F(ChildRunnerTest, StepsThatCannotStartEndWithStatusOne)
{
    const struct {
        const char *program;
        std::string folder;
        std::string error;
    } cases[] = {
        {"xmkmf", dir.file("missing"), dir.file("missing") + ": No such file or directory"},
        {"./nothing", source(), "execvp: No such file or directory"},
    };
    // A missing folder and a program that does not exist both fail before the program runs. Each
    // still ends with exit status 1 and an error on stderr, and prints only the banner on stdout.
    for (const auto &c : cases) {
        Captured out;
        int status = run({c.program}, c.folder, out);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.program << " " << status;
        EXPECT_NE(std::string::npos, out.err.find(c.error)) << out.err;
        EXPECT_EQ("--- Starting: step \n", out.out);
    }
}

TEST_F(ChildRunnerTest, StopEndsTheWholeProcessGroup)
{
    std::string pidFile = dir.file("grandchild");
    int status = -1;
    pid_t grandchild = 0;
    capture([&] {
        ASSERT_GT(runner.start({"long", pidFile}, source().c_str(), "start"), 0);
        // Only one step at a time.
        EXPECT_EQ(-1, runner.start({"xmkmf"}, source().c_str(), "again"));
        // Waits up to 100 × 50 ms for long to write its child's pid.
        for (int round = 0; round < 100 && !grandchild; round++) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::ifstream(pidFile) >> grandchild;
        }
        runner.stop();
        status = waitForEnd();
    });
    ASSERT_GT(grandchild, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SIGKILL, WTERMSIG(status));
    bool ended = false;
    // The grandchild is not this process's child, so it cannot be waited on; /proc is checked for
    // up to 50 × 50 ms instead.
    for (int round = 0; round < 50 && !ended; round++) {
        ended = gone(grandchild);
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(ended) << "the step's own child still runs";
}

TEST_F(ChildRunnerTest, ForeignChildAndStepEndingInOneTurnAreBothReaped)
{
    capture([&] {
        pid_t foreign = fork();
        if (foreign == 0)
            _exit(0);
        pid_t step = runner.start({"xmkmf"}, source().c_str(), "start");
        ASSERT_GT(step, 0);
        // Both end before the main loop looks.
        for (int round = 0; round < 100 && !(gone(foreign) && gone(step)); round++)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int status = -1;
        // Even though another child ended in the same turn, reap still answers the step's status.
        EXPECT_TRUE(runner.reap(status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // ECHILD shows that the other child was reaped as well and left no zombie.
        EXPECT_EQ(-1, waitpid(foreign, nullptr, WNOHANG));
        EXPECT_EQ(ECHILD, errno);
    });
}

TEST_F(ChildRunnerTest, StopWithoutAStepDoesNothing)
{
    runner.stop();
    int status = 0;
    EXPECT_FALSE(runner.reap(status));
    EXPECT_EQ(0, runner.current());
}

}  // namespace
