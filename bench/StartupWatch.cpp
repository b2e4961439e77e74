// Times a program's start-up to its mapped main window:
//
//   bench_startup_watch <title prefix> <program> [argument ...]
//
// Watches the top-level windows of DISPLAY, starts the program, and when a
// window whose title begins with the prefix is mapped, prints the
// milliseconds since the start on standard output and kills the program
// (with WATCH_LINGER_MS set, that many milliseconds later: the program may
// still be on its way to its main loop). Exits 1 when the program ends
// first or nothing is mapped within 30 s.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

namespace {

bool titled(Display *display, Window w, const char *prefix)
{
    char *name = nullptr;
    bool match = XFetchName(display, w, &name) && name && std::strncmp(name, prefix, std::strlen(prefix)) == 0;
    if (name)
        XFree(name);
    return match;
}

int finish(pid_t child, int status)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return status;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fputs("usage: bench_startup_watch <title prefix> <program> [argument ...]\n", stderr);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("bench_startup_watch: cannot open the display\n", stderr);
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    const auto limit = start + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limit) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "bench_startup_watch: %s ended before its window was mapped\n", argv[2]);
            return 1;
        }
        if (!XPending(display)) {
            pollfd p = {ConnectionNumber(display), POLLIN, 0};
            poll(&p, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        auto mapped = std::chrono::steady_clock::now();
        if (!titled(display, event.xmap.window, argv[1]))
            continue;
        std::printf("%.2f\n", std::chrono::duration<double, std::milli>(mapped - start).count());
        if (const char *linger = std::getenv("WATCH_LINGER_MS"))
            usleep(useconds_t(std::atoi(linger)) * 1000);
        return finish(child, 0);
    }
    std::fprintf(stderr, "bench_startup_watch: no window titled %s... within 30 s\n", argv[1]);
    return finish(child, 1);
}
