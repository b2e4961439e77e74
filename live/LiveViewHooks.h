#ifndef QUORVEL_LIVEVIEWHOOKS_H
#define QUORVEL_LIVEVIEWHOOKS_H

#include "model/LiveHooks.h"

// The live views' answers to the domain (LiveHooks): an interface's window
// is an InterfaceView, and a callback in test mode manages a widget through
// the live view of the widget that called it. The application installs them
// at start-up (LiveHooks::install).
class LiveViewHooks : public LiveHooks {
public:
    InterfaceWindow *makeWindow(Widget parent, Linterface *interface) override;
    void manageNamed(Widget caller, const char *name) override;
};

#endif
