#ifndef QUORVEL_MONKEY_PROGRAMUNDERTEST_H
#define QUORVEL_MONKEY_PROGRAMUNDERTEST_H

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// The installed program run by the monkey in a scratch folder of its own:
// its working folder, HOME and TMPDIR lie in the scratch folder, and when
// the monkey runs as root the program runs as "nobody", which can write
// nowhere else but the shared temporary folders.
class ProgramUnderTest {
public:
    // scratch must exist; home is the installation tree (TARNU_HOME). With
    // debugger, the program runs under gdb, which prints the stack of a
    // crash to the program's standard output.
    ProgramUnderTest(const std::string &scratch, const std::string &home, bool debugger);
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest &) = delete;
    ProgramUnderTest &operator=(const ProgramUnderTest &) = delete;

    // The folder the program works in, where its projects are.
    std::string work() const { return scratch + "/work"; }

    // Starts the program on $DISPLAY with args (after the program's name).
    bool start(const std::string &args);
    // Whether it still runs; once it ended, ended() says how.
    bool running();
    // "" while it runs; "exit status N" or "signal N (name)".
    const std::string &ended() const { return how; }
    // Whether it ended as a user ends it: status 0 and no crash under gdb.
    bool endedWell() const { return endedCleanly; }
    // The first line of a sanitizer's report in what the program printed
    // since its start, or "".
    std::string sanitizerReport() const;
    // The last lines it printed on both streams.
    std::string printedTail(int lines) const;
    // Whether the program still reads what the X server sends it: once poke
    // has given it something to read, its connections to the server are
    // read empty within timeoutMs. When it does not, why says so and gives
    // the program's stack; when the
    // system does not let the monkey look (no pidfd_getfd), true.
    bool readsDisplay(const std::function<void()> &poke, int timeoutMs, std::string &why);
    // Ends the program (SIGTERM, then SIGKILL) if it runs.
    void stop();
    pid_t pid() const { return child; }

private:
    std::string scratch, home;
    bool debugger;
    pid_t child = -1;
    std::string how;
    bool endedCleanly = false;
    long outStart = 0;  // where this run's output begins in quorvel.out
    void noteStatus(int status);
    // The process that runs the program: the child, or gdb's child.
    pid_t programProcess() const;
    // The stack of process, through gdb.
    std::string stackOf(pid_t process) const;
    // Copies of the program's sockets that lead to an X server.
    std::vector<int> displaySockets(pid_t process) const;
};

#endif
