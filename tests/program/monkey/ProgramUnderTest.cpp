/*
 * Runs the program as a child of /bin/sh with exec, under gdb when asked, in a scratch folder with
 * its own work, home and tmp. It runs as nobody when the monkey is root, and its output and errors
 * are appended to two files there. running and stop reap the child, and noteStatus records how it
 * ended, reading gdb's output when gdb sits in between. The error file is searched for sanitizer
 * lines. readsDisplay copies the program's X server sockets to see whether it reads what the
 * server sent, and takes a gdb backtrace when it does not.
 */
#include "tests/program/monkey/ProgramUnderTest.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <grp.h>
#include <sstream>
#include <dirent.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The user and group the child runs as when the monkey runs as root.
const uid_t nobody = 65534;

// What a file holds from offset on.
std::string readFrom(const std::string &path, long offset)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

long sizeOf(const std::string &path)
{
    struct stat st;
    // 0 when stat fails, so a file not yet made reads as empty.
    return stat(path.c_str(), &st) == 0 ? (long)st.st_size : 0;
}

// Hands the folders the program writes into to nobody.
void giveToNobody(const std::string &folder)
{
    // FTW_PHYS with lchown changes links themselves without following them; up to 16 descriptors
    // stay open; a failed lchown is ignored and the walk goes on.
    nftw(folder.c_str(),
         [](const char *path, const struct stat *, int, struct FTW *) {
             lchown(path, nobody, nobody);
             return 0;
         },
         16, FTW_PHYS);
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(const std::string &scratch, const std::string &home, bool debugger)
    : scratch(scratch), home(home), debugger(debugger)
{
    // An existing folder is left as it is; the mkdir error is ignored.
    for (const char *folder : {"/work", "/home", "/tmp"})
        mkdir((scratch + folder).c_str(), 0755);
}

ProgramUnderTest::~ProgramUnderTest()
{
    stop();
}

// Returns false only when fork fails; a setup failure in the child shows later through running()
// as exit status 97, 98 or 96. With exec the shell is replaced, so child is the program or gdb
// itself; args are pasted unquoted, and the shell splits them.
bool ProgramUnderTest::start(const std::string &args)
{
    how.clear();
    endedCleanly = false;
    bool root = geteuid() == 0;
    if (root)
        for (const char *folder : {"/work", "/home", "/tmp"})
            giveToNobody(scratch + folder);
    std::string out = scratch + "/quorvel.out", err = scratch + "/quorvel.err";
    // The output file's size now marks where this run's gdb output begins.
    outStart = sizeOf(out);
    std::string program = home + "/bin/quorvel";
    std::string command = (debugger ? "exec gdb -q -batch -ex run -ex bt --args '" : "exec '") + program + "' " + args;
    child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The streams stay open across runs: each start appends.
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (o < 0 || e < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0 || chdir(work().c_str()) != 0)
            _exit(97);
        setenv("TARNU_HOME", home.c_str(), 1);
        setenv("HOME", (scratch + "/home").c_str(), 1);
        setenv("TMPDIR", (scratch + "/tmp").c_str(), 1);
        setenv("XFILESEARCHPATH", (home + "/lib/X11/%T/%N%S").c_str(), 1);
        // Leaks are not looked for: the toolkit keeps caches for the life of
        // the process.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
        // Like ASAN_OPTIONS, set only when the variable is not already in the environment.
        setenv("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1", 0);
        // Groups, then group, then user: once the user is nobody, changing the group would be
        // refused.
        if (root && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(98);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char *>(nullptr));
        _exit(96);
    }
    return true;
}

void ProgramUnderTest::noteStatus(int status)
{
    // Cleared first so that running() and stop() treat the run as over.
    child = -1;
    if (WIFEXITED(status)) {
        how = "exit status " + std::to_string(WEXITSTATUS(status));
        endedCleanly = WEXITSTATUS(status) == 0;
    } else {
        int s = WTERMSIG(status);
        how = "signal " + std::to_string(s) + " (" + strsignal(s) + ")";
    }
    // Under gdb, how the program ended shows only in what gdb printed: gdb
    // itself ends with status 1 after any exit, its "bt" finding no stack.
    if (!debugger)
        return;
    std::string printed = readFrom(scratch + "/quorvel.out", outStart);
    // 17 is the length of "exited with code ", so the digits after it are read as octal: "exited
    // with code 11" gives exit status 9.
    size_t code = printed.find("exited with code ");
    if (printed.find("received signal") != std::string::npos) {
        how = "a signal, caught by gdb";
        endedCleanly = false;
    } else if (printed.find("exited normally") != std::string::npos) {
        how = "exit status 0";
        endedCleanly = true;
    } else if (code != std::string::npos) {
        // gdb gives the status in octal.
        how = "exit status " + std::to_string(strtol(printed.c_str() + code + 17, nullptr, 8));
        endedCleanly = false;
    }
}

// With WNOHANG, waitpid returns 0 while the child runs, and any result other than its pid counts
// as running; the status is recorded once, when the child is reaped.
bool ProgramUnderTest::running()
{
    if (child < 0)
        return false;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child)
        return true;
    noteStatus(status);
    return false;
}

std::string ProgramUnderTest::sanitizerReport() const
{
    // Reads the whole error file, which holds the output of every start, and returns the first
    // matching line.
    std::istringstream printed(readFrom(scratch + "/quorvel.err", 0));
    std::string line;
    while (std::getline(printed, line))
        for (const char *mark : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer",
                                 "WARNING: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer"})
            if (line.find(mark) != std::string::npos)
                return line;
    return "";
}

// Walks back lines+1 newlines so that the trailing one is passed over: "a\nb\nc\n" with lines=2
// stops at the first newline and keeps "b\nc\n"; with fewer lines the whole text is kept. Each
// file contributes at most its last 20000 bytes.
std::string ProgramUnderTest::printedTail(int lines) const
{
    std::string all;
    for (const char *stream : {"/quorvel.err", "/quorvel.out"}) {
        std::string path = scratch + stream;
        long size = sizeOf(path);
        std::string text = readFrom(path, size > 20000 ? size - 20000 : 0);
        size_t at = text.size();
        for (int n = 0; n <= lines && at != std::string::npos && at > 0; n++)
            at = text.rfind('\n', at - 1);
        all += "--- " + std::string(stream + 1) + " (end) ---\n" +
               (at == std::string::npos || at == 0 ? text : text.substr(at + 1));
    }
    return all;
}

// SIGTERM, then up to 100 checks 50 ms apart (five seconds), then SIGKILL and a blocking wait;
// child is still positive only if running() never saw the end.
void ProgramUnderTest::stop()
{
    if (!running())
        return;
    kill(child, SIGTERM);
    for (int i = 0; i < 100 && running(); i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (child > 0) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        noteStatus(status);
    }
}

// Under gdb the program is gdb's child: the first pid in gdb's children list, or -1 when there is
// none yet.
pid_t ProgramUnderTest::programProcess() const
{
    if (!debugger)
        return child;
    std::ifstream children("/proc/" + std::to_string(child) + "/task/" + std::to_string(child) + "/children");
    pid_t inferior = -1;
    children >> inferior;
    return inferior;
}

// pidfd_getfd copies each socket descriptor of the process into this one; the copies share the
// same sockets, so FIONREAD on them counts the bytes waiting for the program. Copies of non-X
// sockets are closed; the caller closes the ones returned.
std::vector<int> ProgramUnderTest::displaySockets(pid_t process) const
{
    std::vector<int> sockets;
    int pidfd = (int)syscall(SYS_pidfd_open, process, 0);
    if (pidfd < 0)
        return sockets;
    std::string folder = "/proc/" + std::to_string(process) + "/fd";
    if (DIR *d = opendir(folder.c_str())) {
        while (dirent *e = readdir(d)) {
            char target[64] = {};
            std::string link = folder + "/" + e->d_name;
            if (readlink(link.c_str(), target, sizeof target - 1) <= 0 || strncmp(target, "socket:", 7) != 0)
                continue;
            int copy = (int)syscall(SYS_pidfd_getfd, pidfd, atoi(e->d_name), 0);
            if (copy < 0)
                continue;
            // The server's sockets are named (abstract or in the file system)
            // after .X11-unix.
            sockaddr_un peer{};
            socklen_t size = sizeof peer;
            // An abstract address begins with a NUL byte, so the name is read from sun_path + 1,
            // and its length is the size less the family field and that byte.
            bool x = getpeername(copy, (sockaddr *)&peer, &size) == 0 && peer.sun_family == AF_UNIX &&
                     size > sizeof(sa_family_t) + 1 &&
                     std::string(peer.sun_path + 1, size - sizeof(sa_family_t) - 1).find(".X11-unix") !=
                         std::string::npos;
            if (x)
                sockets.push_back(copy);
            else
                close(copy);
        }
        closedir(d);
    }
    close(pidfd);
    return sockets;
}

// Attaches gdb to the running process, writes its backtrace to stack.txt, and keeps only the lines
// starting with '#'.
std::string ProgramUnderTest::stackOf(pid_t process) const
{
    std::string file = scratch + "/stack.txt";
    std::string command = "gdb -q -batch -p " + std::to_string(process) + " -ex bt >'" + file + "' 2>&1";
    if (std::system(command.c_str()) != 0)
        return "(gdb could not attach)\n";
    // gdb's own chatter goes; the frames stay.
    std::istringstream printed(readFrom(file, 0));
    std::string frames;
    for (std::string line; std::getline(printed, line);)
        if (line.rfind("#", 0) == 0)
            frames += line + "\n";
    return frames;
}

// Returns true when there is nothing to judge: no process, or no X sockets. After the poke it
// polls every 10 ms until nothing is unread, the timeout passes or the program ends, and fails
// only when bytes remain and the program still runs.
bool ProgramUnderTest::readsDisplay(const std::function<void()> &poke, int timeoutMs, std::string &why)
{
    pid_t process = programProcess();
    if (process <= 0)
        return true;
    std::vector<int> sockets = displaySockets(process);
    if (sockets.empty())
        return true;
    poke();
    auto start = std::chrono::steady_clock::now();
    int unread = 0;
    for (;;) {
        unread = 0;
        for (int s : sockets) {
            int n = 0;
            if (ioctl(s, FIONREAD, &n) == 0)
                unread += n;
        }
        auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (!unread || waited > timeoutMs || !running())
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int s : sockets)
        close(s);
    if (unread && running()) {
        why = "the program left " + std::to_string(unread) + " bytes from the X server unread for " +
              std::to_string(timeoutMs / 1000) + " seconds; where it is:\n" + stackOf(process);
        return false;
    }
    return true;
}
