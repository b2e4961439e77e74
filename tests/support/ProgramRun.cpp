/*
 * Builds generated code and runs programs in a folder, and finds their windows on the display.
 * runIn runs a shell command in a folder, sends its output to a log, reads the log back and
 * removes it. compileDriver and buildAndRunUntilWindowMaps both use runIn. The latter forks the
 * built program and polls viewableWindow until a window with the title is viewable or 20 seconds
 * pass, then terminates the child.
 */
#include "tests/support/ProgramRun.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <X11/Xutil.h>

#include "tests/support/TempDir.h"

namespace {

// Installed only while viewableWindow looks at windows of other clients, which may vanish
// meanwhile.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

// Whether w's WM_CLASS names applicationClass.
bool ofClass(Display *display, Window w, const char *applicationClass)
{
    XClassHint hint{};
    // With no WM_CLASS the window does not match.
    if (!XGetClassHint(display, w, &hint))
        return false;
    bool same = hint.res_class && std::string(hint.res_class) == applicationClass;
    // Both strings are freed whatever the comparison gave.
    XFree(hint.res_name);
    XFree(hint.res_class);
    return same;
}

}  // namespace

// The C entry compiles with gcc as C89, adds TqSupport.c and takes the startup header as
// <startup>_base.h. The C++ entry uses .C sources, TqView.C and <startup>.h.
const GeneratedLanguage generatedLanguages[2] = {
    {"c", "c", "gcc -std=c89", "TqSupport.c", "_base.h"},
    {"c++", "C", "g++ -std=c++11", "TqView.C", ".h"},
};

std::string languageTestName(const GeneratedLanguage &language)
{
    // "cxx" for the entry whose extension is "C", "c" for any other.
    return std::string(language.extension) == "C" ? "cxx" : "c";
}

int compileDriver(const std::string &folder, const GeneratedLanguage &l, const std::string &driverFolder,
                  const std::vector<std::string> &interfaces, const std::string &startup, std::string &output)
{
    // For interfaces {"orders", "stock"} in C, sources becomes " orders.c orders_base.c stock.c
    // stock_base.c" and resourceFiles becomes " orders.rf stock.rf".
    std::string x = l.extension, sources, resourceFiles;
    for (const std::string &name : interfaces) {
        sources += " " + name + "." + x + " " + name + "_base." + x;
        resourceFiles += " " + name + ".rf";
    }
    // The single quotes keep the inner double quotes through the shell, so the two macros expand
    // to string literals.
    std::string driver = "-DSTARTUP=" + startup + " '-DSTARTUP_HEADER=\"" + startup + l.createHeader +
                         "\"' '-DRESOURCE_FILES=\"" + resourceFiles + "\"'";
    // walk.c is always compiled by gcc as C, and the driver by the language's own compiler.
    // Warnings fail both, and the link adds Motif, Xpm, Xt and X11.
    std::string compile = "gcc -c -Wall -Wextra -Werror -I. " + driverFolder + "/walk.c && " + l.compiler +
                          " -Wall -Wextra -Werror -I. -I" + driverFolder + " " + driver + " -o driver " +
                          driverFolder + "/driver." + x + sources + " " + l.support + " walk.o -lXm -lXpm -lXt -lX11";
    // 0 when the whole chain succeeded, else the shell's exit status.
    return runIn(folder, compile, output);
}

Window viewableWindow(Display *display, const char *title, const char *applicationClass)
{
    // Windows of other clients may go between the query and the look at
    // them: their errors are not this caller's.
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(ignoreError);
    Window root, parent, *children = nullptr, found = 0;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    // Only the root's direct children are checked, and the first viewable one with exactly this
    // title and, if given, this class wins.
    for (unsigned i = 0; i < count && !found; i++) {
        XWindowAttributes a;
        char *name = nullptr;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable &&
            XFetchName(display, children[i], &name) && std::string(name) == title &&
            (!applicationClass || ofClass(display, children[i], applicationClass)))
            found = children[i];
        XFree(name);
    }
    XFree(children);
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

int runIn(const std::string &folder, const std::string &command, std::string &output)
{
    std::string log = folder + "/.log";
    // The parentheses send the whole chain's output to the log. A shell that does not exit
    // normally gives -1.
    int status = std::system(("cd '" + folder + "' && (" + command + ") >'" + log + "' 2>&1").c_str());
    output = readText(log);
    std::remove(log.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string buildAndRunUntilWindowMaps(Display *display, const std::string &folder, const char *program,
                                       const char *title, const char *applicationClass,
                                       XWindowAttributes &attributes)
{
    std::string output;
    // Any nonzero status of the imake build stops here with its output.
    if (runIn(folder, "xmkmf && make depend && make", output))
        return "the build failed:\n" + output;
    pid_t child = fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        // A failed chdir or exec ends the child with status 127.
        if (chdir(folder.c_str()) == 0)
            execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    Window window = 0;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Polls every 50 ms until the window shows or 20 seconds pass.
    while (!window && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window = viewableWindow(display, title, applicationClass);
    }
    if (window)
        XGetWindowAttributes(display, window, &attributes);
    // The child is ended either way. attributes is filled only when the window was found.
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return window ? "" : "the program's window did not map";
}
