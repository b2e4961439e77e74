#ifndef QUORVEL_TEST_STACKING_H
#define QUORVEL_TEST_STACKING_H

#include <X11/Intrinsic.h>

// Whether shell's window is in front of under's: with no window manager
// the shells are the root's children, listed bottom first.
inline bool inFront(Widget shell, Widget under)
{
    Display *d = XtDisplay(shell);
    Window root, parent, *kids = nullptr;
    unsigned n = 0;
    if (!XtWindow(shell) || !XtWindow(under) || !XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n))
        return false;
    int at = -1, underAt = -1;
    for (unsigned k = 0; k < n; k++) {
        if (kids[k] == XtWindow(shell))
            at = (int)k;
        if (kids[k] == XtWindow(under))
            underAt = (int)k;
    }
    XFree(kids);
    return at >= 0 && underAt >= 0 && at > underAt;
}

#endif
