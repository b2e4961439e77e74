#ifndef QUORVEL_LIVEHOOKS_H
#define QUORVEL_LIVEHOOKS_H

#include <X11/Intrinsic.h>

class InterfaceWindow;
class Linterface;

// What the domain asks of the live views, which live in a higher layer: the
// window that shows an interface, and the live widget a callback manages in
// test mode. The live views install their hooks at start-up; until then the
// defaults below answer.
class LiveHooks {
public:
    LiveHooks() = default;
    LiveHooks(const LiveHooks &) = delete;
    LiveHooks &operator=(const LiveHooks &) = delete;
    virtual ~LiveHooks() = default;

    // A new window of interface (not opened) on parent's display, showing
    // the interface's live widgets. Default: null, no window.
    virtual InterfaceWindow *makeWindow(Widget parent, Linterface *interface);
    // Manages the live widget named name in the interface of the live
    // widget caller (a button that opens a dialog); what is not found is
    // reported on standard error. Default: caller is reported as having no
    // live view.
    virtual void manageNamed(Widget caller, const char *name);

    // Installs hooks (not owned; null: the defaults again).
    static void install(LiveHooks *hooks);
    // The hooks in force.
    static LiveHooks &get();
};

#endif
