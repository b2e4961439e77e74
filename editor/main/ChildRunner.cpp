/*
 * Runs one build step at a time as a forked child in its own process group, and turns SIGCHLD into
 * a byte on a pipe that every runner shares. installHandler must succeed before notifyFd gives a
 * descriptor the main loop can watch. start records the child's pid; when the pipe becomes
 * readable, reap drains it and collects every ended child, clearing pid only when the recorded
 * step ends. stop signals the whole group, and its end then comes back through reap.
 */
#include "editor/main/ChildRunner.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pipe's read end at [0] and write end at [1]; both stay -1 until installHandler succeeds.
int pipeFds[2] = {-1, -1};

bool setFlags(int fd)
{
    // Non-blocking, so the handler's write cannot hang and reap's draining loop stops once the
    // pipe is empty; close-on-exec, so exec'd steps do not inherit the pipe.
    return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) == 0 &&
           fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC) == 0;
}

}  // namespace

bool ChildRunner::installHandler()
{
    if (pipeFds[0] >= 0)
        return true;
    int fds[2];
    if (pipe(fds) != 0) {
        perror("pipe");
        return false;
    }
    if (!setFlags(fds[0]) || !setFlags(fds[1])) {
        perror("fcntl");
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    pipeFds[0] = fds[0];
    pipeFds[1] = fds[1];
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes interrupted system calls. SA_NOCLDSTOP means a stopped child does not
    // write a wake-up.
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    if (sigaction(SIGCHLD, &action, nullptr) != 0) {
        perror("sigaction");
        return false;
    }
    return true;
}

int ChildRunner::notifyFd()
{
    return pipeFds[0];
}

void ChildRunner::handler(int)
{
    // write may change errno, and the interrupted code may still be reading it.
    int saved = errno;
    char byte = 0;
    // A full pipe already holds a wake-up.
    ssize_t written = write(pipeFds[1], &byte, 1);
    (void)written;
    errno = saved;
}

pid_t ChildRunner::start(const std::vector<std::string> &arguments, const char *folder, const char *startLine)
{
    if (pid != 0 || arguments.empty())
        return -1;
    // Queued output would otherwise be written twice.
    fflush(stdout);
    fflush(stderr);
    pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return -1;
    }
    if (child == 0)
        runChild(arguments, folder, startLine);
    // Both sides set the group, so Stop finds it whichever runs first.
    setpgid(child, child);
    pid = child;
    return child;
}

void ChildRunner::runChild(const std::vector<std::string> &arguments, const char *folder, const char *startLine)
{
    // The child leads its own group. It then closes descriptor 0, so open returns 0 and /dev/null
    // becomes standard input.
    setpgid(0, 0);
    close(0);
    if (open("/dev/null", O_RDONLY) < 0)
        perror("/dev/null");
    puts(startLine);
    fflush(stdout);
    if (chdir(folder) != 0) {
        perror(folder);
        fflush(stderr);
        _exit(1);
    }
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    // execvp searches PATH only for names without a '/', so "./demo" runs from folder.
    execvp(argv[0], argv.data());
    perror("execvp");
    fflush(stderr);
    _exit(1);
}

void ChildRunner::stop()
{
    if (pid > 0)
        kill(-pid, SIGKILL);
}

bool ChildRunner::reap(int &status)
{
    char bytes[64];
    // The loop ends when read returns -1 with EAGAIN, because the pipe is non-blocking.
    while (pipeFds[0] >= 0 && read(pipeFds[0], bytes, sizeof bytes) > 0)
        continue;
    bool ended = false;
    for (;;) {
        int word = 0;
        // WNOHANG returns 0 while children still run and -1 with ECHILD when none are left. Any
        // pid other than the step's is reaped and dropped.
        pid_t child = waitpid(-1, &word, WNOHANG);
        if (child == 0)
            break;
        if (child < 0) {
            if (errno == EINTR)
                continue;
            if (errno != ECHILD)
                perror("wait");
            break;
        }
        if (child == pid) {
            pid = 0;
            status = word;
            ended = true;
        }
    }
    return ended;
}
