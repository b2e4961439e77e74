// The installed program, started as a user starts it: with a project on the
// display, on a display named by -display, without a display and without
// TARNU_HOME, and losing its display.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "application/AutosaveFolder.h"
#include "tests/support/CloseRequest.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::string fixtures = QUORVEL_SOURCE_DIR "/tests/fixtures/main";

// The program installed once per process into its own TARNU_HOME tree.
const std::string &installed()
{
    static TempDir *home = new TempDir;
    static std::string prefix = [] {
        std::string log;
        int status = runIn(home->path(), "cmake --install '" QUORVEL_BINARY_DIR "' --prefix '" + home->path() + "'", log);
        EXPECT_EQ(status, 0) << log;
        return home->path();
    }();
    return prefix;
}

// A started program: its process and the files its standard output and
// standard error go to.
struct Started {
    pid_t pid;
    std::string out, err;
    // Both, for a failure's message.
    std::string printed() const { return readText(out) + readText(err); }
};

// Starts the installed program in folder with the variables of env (name, value;
// a null value unsets it) and the arguments args.
Started start(const std::string &folder, const std::vector<std::pair<const char *, const char *>> &env,
              const std::vector<std::string> &args)
{
    Started s{-1, folder + "/quorvel.out", folder + "/quorvel.err"};
    std::string program = installed() + "/bin/quorvel";
    s.pid = fork();
    if (s.pid == 0) {
        if (chdir(folder.c_str()) != 0 || !freopen(s.out.c_str(), "w", stdout) || !freopen(s.err.c_str(), "w", stderr))
            _exit(97);
        for (const auto &e : env)
            e.second ? setenv(e.first, e.second, 1) : unsetenv(e.first);
        std::vector<char *> argv{(char *)program.c_str()};
        for (const std::string &a : args)
            argv.push_back((char *)a.c_str());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(96);
    }
    return s;
}

// The project of two interfaces, copied into work.
void copyShop(const TempDir &work)
{
    for (const char *name : {"shop.prj", "orders.i", "stock.i"})
        writeText(work.file(name), readText(fixtures + "/" + name));
}

// The exit status, or -1 when the program did not exit within seconds.
int waitForExit(pid_t pid, int seconds)
{
    for (int i = 0; i < seconds * 20; i++) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// The viewable top-level window titled title, waiting up to 20 seconds; 0
// when none maps.
Window waitForWindow(Display *display, const std::string &title)
{
    for (int i = 0; i < 400; i++) {
        if (Window found = viewableWindow(display, title.c_str()))
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

// The place of w among the root's children, bottom first (no window
// manager reparents them); -1 when it is none of them.
int stackingPlace(Display *display, Window w)
{
    Window root, parent, *kids = nullptr;
    unsigned n = 0;
    int place = -1;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &kids, &n))
        for (unsigned k = 0; k < n; k++)
            if (kids[k] == w)
                place = (int)k;
    if (kids)
        XFree(kids);
    return place;
}

}  // namespace

TEST(QuorvelRun, StartsWithAProjectAndEndsOnCloseRequest)
{
    Display *display = XOpenDisplay(nullptr);
    ASSERT_TRUE(display);
    // Windows of other programs on the display may go while they are looked at.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    TempDir work, home, tmp;
    // A project of its own folder: the window title names it alone.
    copyShop(work);
    std::string project = work.file("shop.prj");
    std::string xfilesearchpath = installed() + "/lib/X11/%T/%N%S";
    // A toolkit option before the file: the file is still the one opened.
    std::string displayName = DisplayString(display);
    Started s = start(work.path(),
                      {{"TARNU_HOME", installed().c_str()}, {"HOME", home.path().c_str()},
                       {"TMPDIR", tmp.path().c_str()}, {"XFILESEARCHPATH", xfilesearchpath.c_str()}},
                      {"-display", displayName, project});
    Window w = waitForWindow(display, "Quorvel - " + project);
    ASSERT_TRUE(w) << s.printed();
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(display, w, &a));
    EXPECT_GE(a.width, 300);
    // The project's interfaces in front of the main window.
    for (const char *interface : {"orders", "stock"}) {
        Window i = waitForWindow(display, interface);
        ASSERT_TRUE(i) << interface << s.printed();
        EXPECT_GT(stackingPlace(display, i), stackingPlace(display, w)) << interface;
    }
    requestClose(display, w);
    EXPECT_EQ(waitForExit(s.pid, 20), 0) << s.printed();
    XCloseDisplay(display);
}

TEST(QuorvelRun, WithoutDisplayOrTarnuHomeEndsWithStatusOne)
{
    TempDir work, home;
    struct Case {
        const char *unset;
        const char *printed;
    } cases[] = {{"DISPLAY", "Error: Can't open display.\n"}, {"TARNU_HOME", "Error: TARNU_HOME not set.\n"}};
    for (const Case &c : cases) {
        std::vector<std::pair<const char *, const char *>> env{{"TARNU_HOME", installed().c_str()},
                                                               {"HOME", home.path().c_str()}};
        env.push_back({c.unset, nullptr});
        Started s = start(work.path(), env, {});
        EXPECT_EQ(waitForExit(s.pid, 20), 1) << c.unset;
        EXPECT_EQ(readText(s.err), c.printed);
        EXPECT_EQ(readText(s.out), "");
    }
}

TEST(QuorvelRun, TestDisplayOpensOnTheDisplayOfTheCommandLine)
{
    // DISPLAY names another server, or none: the project's widgets still go
    // where -display says.
    Display *other = XOpenDisplay(nullptr);
    ASSERT_TRUE(other);
    const std::string otherName = DisplayString(other);
    XCloseDisplay(other);
    for (const char *displayVariable : {otherName.c_str(), (const char *)nullptr}) {
        SCOPED_TRACE(displayVariable ? displayVariable : "DISPLAY unset");
        PrivateXServer server;
        ASSERT_FALSE(server.name().empty());
        Display *own = XOpenDisplay(server.name().c_str());
        ASSERT_TRUE(own);
        TempDir work, home, tmp;
        copyShop(work);
        Started s = start(work.path(),
                          {{"TARNU_HOME", installed().c_str()}, {"HOME", home.path().c_str()},
                           {"TMPDIR", tmp.path().c_str()}, {"DISPLAY", displayVariable}},
                          {"-display", server.name(), "shop.prj"});
        Window main = waitForWindow(own, "Quorvel - " + work.file("shop.prj"));
        EXPECT_TRUE(main) << s.printed();
        EXPECT_TRUE(waitForWindow(own, "orders"));
        EXPECT_TRUE(waitForWindow(own, "stock"));
        if (main)
            requestClose(own, main);
        EXPECT_EQ(waitForExit(s.pid, 20), 0) << s.printed();
        XCloseDisplay(own);
    }
}

// On a server without fonts of the Asian charsets of the locale, the
// program says once, in one line, which charsets its text cannot show;
// every widget's font set lacks them.
TEST(QuorvelRun, ACharsetNoFontDrawsIsSaidOnce)
{
    PrivateXServer server;
    ASSERT_FALSE(server.name().empty());
    Display *own = XOpenDisplay(server.name().c_str());
    ASSERT_TRUE(own);
    char *latinOnly[] = {(char *)"/usr/share/fonts/X11/75dpi", (char *)"built-ins"};
    XSetFontPath(own, latinOnly, 2);
    XSync(own, False);
    TempDir work, home, tmp;
    copyShop(work);
    Started s = start(work.path(),
                      {{"TARNU_HOME", installed().c_str()}, {"HOME", home.path().c_str()},
                       {"TMPDIR", tmp.path().c_str()}, {"DISPLAY", server.name().c_str()},
                       {"LC_ALL", "ja_JP.UTF-8"}},
                      {"shop.prj"});
    Window main = waitForWindow(own, "Quorvel - " + work.file("shop.prj"));
    EXPECT_TRUE(main && waitForWindow(own, "orders") && waitForWindow(own, "stock")) << s.printed();
    if (main)
        requestClose(own, main);
    EXPECT_EQ(waitForExit(s.pid, 20), 0) << s.printed();
    std::istringstream lines(readText(s.err));
    std::vector<std::string> told;
    for (std::string line; std::getline(lines, line);)
        if (line.find("charset") != std::string::npos)
            told.push_back(line);
    EXPECT_EQ(told, std::vector<std::string>{"Warning: the X server has no font for the charsets JISX0208.1983-0 "
                                             "KSC5601.1987-0 GB2312.1980-0 JISX0201.1976-0 of the locale: their "
                                             "characters do not show."})
        << s.printed();
    XCloseDisplay(own);
}

// The editor's windows are wired into the live widgets: a double click on a
// widget of an interface opens the widget's resource editor.
TEST(QuorvelRun, ADoubleClickOnAWidgetOpensItsResourceEditor)
{
    PrivateXServer server;
    ASSERT_FALSE(server.name().empty());
    Display *own = XOpenDisplay(server.name().c_str());
    ASSERT_TRUE(own);
    TempDir work, home, tmp;
    copyShop(work);
    Started s = start(work.path(),
                      {{"TARNU_HOME", installed().c_str()}, {"HOME", home.path().c_str()},
                       {"TMPDIR", tmp.path().c_str()}, {"DISPLAY", server.name().c_str()}},
                      {"shop.prj"});
    Window main = waitForWindow(own, "Quorvel - " + work.file("shop.prj"));
    Window orders = waitForWindow(own, "orders");
    ASSERT_TRUE(main && orders) << s.printed();
    // Beside the main window: no window manager places it.
    XMoveWindow(own, orders, 500, 0);
    XSync(own, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(own, orders, &a));
    int x = 0, y = 0;
    Window under;
    XTranslateCoordinates(own, orders, a.root, a.width / 2, a.height / 2, &x, &y, &under);
    XTestFakeMotionEvent(own, -1, x, y, CurrentTime);
    for (int click = 0; click < 2; click++) {
        XTestFakeButtonEvent(own, 1, True, CurrentTime);
        XTestFakeButtonEvent(own, 1, False, CurrentTime);
    }
    XFlush(own);
    EXPECT_TRUE(waitForWindow(own, "Resources: ordersLabel (XmLabel)")) << s.printed();
    requestClose(own, main);
    EXPECT_EQ(waitForExit(s.pid, 20), 0) << s.printed();
    XCloseDisplay(own);
}

TEST(QuorvelRun, ProjectOnTheCommandLineOpensOneTestDisplay)
{
    TempDir work, home, tmp;
    copyShop(work);
    // The connections the program holds to a new server when its main window
    // shows (a passing one, through which Motif sets a new server up, is gone).
    auto connections = [&](const std::vector<std::string> &args, const std::string &title) {
        PrivateXServer server;
        Display *own = XOpenDisplay(server.name().c_str());
        EXPECT_TRUE(own);
        if (!own)
            return -1;
        Started s = start(work.path(),
                          {{"TARNU_HOME", installed().c_str()}, {"HOME", home.path().c_str()},
                           {"TMPDIR", tmp.path().c_str()}, {"DISPLAY", server.name().c_str()}},
                          args);
        Window main = waitForWindow(own, title);
        EXPECT_TRUE(main) << s.printed();
        int count = server.connectionsOf(s.pid);
        if (main)
            requestClose(own, main);
        EXPECT_EQ(waitForExit(s.pid, 20), 0) << s.printed();
        XCloseDisplay(own);
        return count;
    };
    // An empty project opens no test display until it is needed; a project
    // on the command line replaces the empty one and opens one.
    int empty = connections({}, "Quorvel - Untitled.prj");
    EXPECT_GE(empty, 1);
    EXPECT_EQ(connections({"shop.prj"}, "Quorvel - " + work.file("shop.prj")), empty + 1);
}

TEST(QuorvelRun, LostDisplaySavesAChangedProjectAndSaysSoOnTheFirstStandardError)
{
    const char *savedAs = "The unsaved changes of the project were saved as '%s' (its own autosave folder, named "
                          "after the project file's name and a hash of its path).\n";
    enum Loss { SERVER_ENDS, TEST_DISPLAY_KILLED };
    struct Case {
        const char *what;
        const char *file;  // an interface makes the empty project a changed one
        const char *project;  // the project's file name
        const char *window;  // the title of an interface's window
        Loss loss;
        bool blocked;  // a folder is in the way of the saved project file
        const char *outcome;  // %s: the saved project file
    } cases[] = {
        {"changed, the server ends", "kinds.i", "Untitled.prj", "Every kind", SERVER_ENDS, false, savedAs},
        {"changed, the test display is killed", "kinds.i", "Untitled.prj", "Every kind", TEST_DISPLAY_KILLED, false,
         savedAs},
        {"changed, the save fails", "kinds.i", "Untitled.prj", "Every kind", SERVER_ENDS, true,
         "System Error:\n%s: Is a directory\nThe unsaved changes of the project could not be saved: they are "
         "lost.\n"},
        {"unchanged", "shop.prj", "shop.prj", "orders", SERVER_ENDS, false,
         "The project had no unsaved changes: nothing was lost.\n"},
    };
    const std::string autosave = "qvl-" + std::to_string(getuid() & 0xffff);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PrivateXServer server;
        Display *own = XOpenDisplay(server.name().c_str());
        ASSERT_TRUE(own);
        TempDir work, home, tmp;
        copyShop(work);
        writeText(work.file("kinds.i"), readText(fixtures + "/kinds.i"));
        char folder[4096];
        snprintf(folder, sizeof folder, "%s", tmp.file(autosave.c_str()).c_str());
        const std::string userFolder = folder;
        ASSERT_TRUE(AutosaveFolder::addProjectFolder(folder, sizeof folder, work.file(c.project).c_str()));
        const std::string saved = std::string(folder) + "/" + c.project;
        if (c.blocked) {
            ASSERT_EQ(mkdir(userFolder.c_str(), 0700), 0);
            ASSERT_EQ(mkdir(folder, 0700), 0);
            ASSERT_EQ(mkdir(saved.c_str(), 0700), 0);
        }
        Started s = start(work.path(),
                          {{"TARNU_HOME", installed().c_str()}, {"HOME", home.path().c_str()},
                           {"TMPDIR", tmp.path().c_str()}, {"DISPLAY", server.name().c_str()}},
                          {c.file});
        Window interface = waitForWindow(own, c.window);
        EXPECT_TRUE(interface) << s.printed();
        // A project read from a file is named by its full path.
        const std::string title = strcmp(c.file, c.project) ? c.project : work.file(c.project);
        EXPECT_TRUE(waitForWindow(own, "Quorvel - " + title)) << s.printed();
        if (c.loss == TEST_DISPLAY_KILLED && interface) {
            XKillClient(own, interface);
            XSync(own, False);
        }
        XCloseDisplay(own);
        if (c.loss == SERVER_ENDS)
            server.stop();
        EXPECT_EQ(waitForExit(s.pid, 20), 1) << s.printed();
        char outcome[1024];
        snprintf(outcome, sizeof outcome, c.outcome, saved.c_str());
        EXPECT_EQ(readText(s.err),
                  "Error: the connection to the X display \"" + server.name() + "\" was lost; the program ends.\n" +
                      outcome);
        if (!strcmp(c.file, c.project)) {
            EXPECT_EQ(tmp.entries(), "");  // not even the autosave folder
            continue;
        }
        if (c.blocked)
            continue;
        // The interface as it was read: every kind of resource is saved
        // without the server.
        EXPECT_NE(readText(saved).find("INTERFACE \"kinds.i\"\n"), std::string::npos) << readText(saved);
        EXPECT_EQ(readText(std::string(folder) + "/kinds.i"), readText(fixtures + "/kinds.i"));
    }
}
