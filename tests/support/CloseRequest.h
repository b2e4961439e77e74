#ifndef QUORVEL_TEST_CLOSEREQUEST_H
#define QUORVEL_TEST_CLOSEREQUEST_H

#include <X11/Xlib.h>

// What a window manager sends when the user closes the window w.
inline void requestClose(Display *display, Window w)
{
    XEvent e = {};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, w, False, NoEventMask, &e);
    XFlush(display);
}

#endif
