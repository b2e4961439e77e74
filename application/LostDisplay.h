#ifndef QUORVEL_LOSTDISPLAY_H
#define QUORVEL_LOSTDISPLAY_H

#include <X11/Intrinsic.h>

// What the program does when it cannot go on: a connection to the X server
// broke (the server ended, or the connection was killed), the toolkit met
// a fatal error, or SIGTERM or SIGHUP came (a logout, a closed terminal).
// Standard output and standard error lead into the output
// pane, which goes with the program. A changed project is saved into the
// autosave folder, the standard error that the program was started with
// says what happened, and the program ends with status 1.
class LostDisplay {
public:
    // Keeps a copy of standard error as it is now (before the output pane
    // takes the descriptor) and becomes Xlib's I/O error handler, the
    // fatal error handler of the toolkit's context and the handler of
    // SIGTERM and SIGHUP, which ends the program from the context's loop.
    static void install(XtAppContext context);

private:
    // The signal handler: only hands the signal to the loop, through a
    // pipe (a save is no work for a handler). In a child process of the
    // program the signal does what it would have done.
    static void signalled(int signal);
    // The loop's side of the pipe: ends the program.
    static void signalArrived(XtPointer, int *fd, XtInputId *);
    // Xlib's I/O error handler for every connection; never returns.
    static int handler(Display *display);
    // The toolkit's fatal error handler; never returns.
    static void toolkitError(String message);
    // Says why on the first standard error, saves a changed project without
    // a call to the server and ends the process.
    [[noreturn]] static void end(const char *why);

    static int firstStderr;  // -1: none kept
    static int signalPipe[2];
    static pid_t program;  // the process that installed the handlers
};

#endif
