#ifndef QUORVEL_TEST_PROGRAMRUN_H
#define QUORVEL_TEST_PROGRAMRUN_H

#include <string>

#include <X11/Xlib.h>

// Builds and runs generated programs for the tests.

// Runs a shell command in folder; what it prints on both streams goes to
// output. The exit status, or -1 when the command did not exit.
int runIn(const std::string &folder, const std::string &command, std::string &output);

// The viewable top-level window titled title, or 0.
Window viewableWindow(Display *display, const char *title);

// The viewable top-level window titled title on display, or 0.
Window viewableWindow(Display *display, const char *title);

// Builds the program in folder with xmkmf, make depend and make, starts it
// there (program is a path relative to folder) and waits up to 20 seconds
// for a viewable top-level window titled title on display; the program is
// then ended. "" with the window's attributes on success, else what failed.
std::string buildAndRunUntilWindowMaps(Display *display, const std::string &folder, const char *program,
                                       const char *title, XWindowAttributes &attributes);

#endif
