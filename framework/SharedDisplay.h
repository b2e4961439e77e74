#ifndef QUORVEL_SHAREDDISPLAY_H
#define QUORVEL_SHAREDDISPLAY_H

#include <X11/Intrinsic.h>

// Connections that one user after another takes over, one per display and
// application class, opened by the first user and kept for the rest of the
// run: a connection once closed may not be opened anew, as the toolkit keeps
// each display's default fonts by the display's address and never forgets
// them. Each user starts from the resources the connection had when it was
// opened; what an earlier user added to them is gone.
class SharedDisplay {
public:
    // A new application shell named appName of class appClass on the
    // connection to displayName (null or empty: DISPLAY), opened as
    // KivView::init opens one when there is none yet, with fallback merged
    // without overriding the user's resources. The connection's resource
    // database is a fresh copy of those it had then; the shell of the user
    // before must be destroyed by its user.
    static Widget open(const char *appName, const char *appClass, const char *displayName, const char *fallback);
};

#endif
