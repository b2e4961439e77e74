#ifndef QUORVEL_TEST_PROGRAMRUN_H
#define QUORVEL_TEST_PROGRAMRUN_H

#include <string>
#include <vector>

#include <X11/Xlib.h>

// Builds and runs generated programs for the tests.

// Runs a shell command in folder; what it prints on both streams goes to
// output. The exit status, or -1 when the command did not exit.
int runIn(const std::string &folder, const std::string &command, std::string &output);

// The viewable top-level window titled title on display, or 0; with
// applicationClass, only a window of that class (WM_CLASS).
Window viewableWindow(Display *display, const char *title, const char *applicationClass = nullptr);

// A language of the generated code as the tests build it: its name in the
// language list, the extension of its sources, its compiler, the support
// source that comes with the interfaces, and what follows an interface's
// name in the header that declares its create function. The compilers hold
// the code to the oldest standard it promises: C89, C++11.
struct GeneratedLanguage {
    const char *name;
    const char *extension;
    const char *compiler;
    const char *support;
    const char *createHeader;
};
// "c" and "c++".
extern const GeneratedLanguage generatedLanguages[2];
// The name of a test of the language: "c" or "cxx".
std::string languageTestName(const GeneratedLanguage &language);

// Compiles the interfaces generated in folder (the sources of each, with the
// language's support source) together with the test-only driver and walk.c
// of driverFolder, at -Wall -Wextra -Werror, into folder's "driver", which
// builds the interface startup with the resource files of every interface.
// The compilers' exit status; what they printed goes to output.
int compileDriver(const std::string &folder, const GeneratedLanguage &language, const std::string &driverFolder,
                  const std::vector<std::string> &interfaces, const std::string &startup, std::string &output);

// Builds the program in folder with xmkmf, make depend and make, starts it
// there (program is a path relative to folder) and waits up to 20 seconds
// for a viewable top-level window titled title of its applicationClass on
// display (another client may show a window of the same title); the program
// is then ended. "" with the window's attributes on success, else what
// failed.
std::string buildAndRunUntilWindowMaps(Display *display, const std::string &folder, const char *program,
                                       const char *title, const char *applicationClass,
                                       XWindowAttributes &attributes);

#endif
