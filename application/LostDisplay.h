#ifndef QUORVEL_LOSTDISPLAY_H
#define QUORVEL_LOSTDISPLAY_H

#include <X11/Xlib.h>

// What the program does when a connection to the X server breaks (the server
// ended, or the connection was killed): no call to the server can be made
// any more, and standard output and standard error lead into the output
// pane, which went with the display. A changed project is saved into the
// autosave folder, the standard error that the program was started with
// says what happened, and the program ends with status 1.
class LostDisplay {
public:
    // Keeps a copy of standard error as it is now (before the output pane
    // takes the descriptor) and becomes Xlib's I/O error handler.
    static void install();

private:
    // Xlib's I/O error handler for every connection; never returns.
    static int handler(Display *display);

    static int firstStderr;  // -1: none kept
};

#endif
