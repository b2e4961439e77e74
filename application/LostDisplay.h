#ifndef QUORVEL_LOSTDISPLAY_H
#define QUORVEL_LOSTDISPLAY_H

#include <X11/Intrinsic.h>

// What the program does when it cannot go on: a connection to the X server
// broke (the server ended, or the connection was killed), or the toolkit met
// a fatal error. Standard output and standard error lead into the output
// pane, which goes with the program. A changed project is saved into the
// autosave folder, the standard error that the program was started with
// says what happened, and the program ends with status 1.
class LostDisplay {
public:
    // Keeps a copy of standard error as it is now (before the output pane
    // takes the descriptor) and becomes Xlib's I/O error handler and the
    // fatal error handler of the toolkit's context.
    static void install(XtAppContext context);

private:
    // Xlib's I/O error handler for every connection; never returns.
    static int handler(Display *display);
    // The toolkit's fatal error handler; never returns.
    static void toolkitError(String message);
    // Says why on the first standard error, saves a changed project without
    // a call to the server and ends the process.
    [[noreturn]] static void end(const char *why);

    static int firstStderr;  // -1: none kept
};

#endif
