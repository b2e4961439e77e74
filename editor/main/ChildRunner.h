#ifndef QUORVEL_CHILDRUNNER_H
#define QUORVEL_CHILDRUNNER_H

#include <string>
#include <sys/types.h>
#include <vector>

// Runs the build steps as child processes, one at a time, and reaps the
// children that ended. No X: the main loop watches notifyFd() and calls
// reap() when it becomes readable.
//
// SIGCHLD only writes one byte to a pipe (the handler may interrupt anything,
// so it does no other work). Each step runs in its own process group, so
// that stopping it also stops what it started (make's compilers, a program's
// children).
class ChildRunner {
public:
    // Installs the SIGCHLD handler (empty mask) and its pipe, once per
    // process. false after reporting a failure with perror.
    static bool installHandler();
    // The pipe's read end, readable after a child changed its state; -1
    // before installHandler().
    static int notifyFd();

    // The running step's process id, 0 when none runs.
    pid_t current() const { return pid; }
    // Starts arguments[0] with arguments in folder. The child reads
    // /dev/null, prints startLine on standard output, enters folder and
    // execs; a folder it cannot enter or a program it cannot run is
    // reported with perror and the child ends with status 1. The process id,
    // or -1 after perror("fork"). Starts nothing while a step runs or
    // without arguments: -1 then.
    pid_t start(const std::vector<std::string> &arguments, const char *folder, const char *startLine);
    // Ends the running step's whole process group with SIGKILL; nothing
    // when none runs. The end is reaped like any other.
    void stop();
    // Empties the pipe and reaps every ended child without blocking. Other
    // children (the autosave's) are reaped silently. true when the running
    // step ended, with its status word in status; current() is then 0.
    bool reap(int &status);

private:
    static void handler(int);
    [[noreturn]] static void runChild(const std::vector<std::string> &arguments, const char *folder,
                                      const char *startLine);
    pid_t pid = 0;
};

#endif
