#ifndef QUORVEL_HELPHOOKS_H
#define QUORVEL_HELPHOOKS_H

#include <X11/Intrinsic.h>

class HelpNode;
class KivView;

// What the domain asks of the help window, which lives in the editor's
// layer: the window that shows and edits a project's help. The editor
// installs its hooks at start-up; until then the defaults below answer.
class HelpHooks {
public:
    HelpHooks() = default;
    HelpHooks(const HelpHooks &) = delete;
    HelpHooks &operator=(const HelpHooks &) = delete;
    virtual ~HelpHooks() = default;

    // A new editable help window (not opened) that saves to helpFile, made
    // under parent and showing the document root, which stays the caller's;
    // with fileUnread (the file is there but did not read as help) it asks
    // before it replaces the file. Default: null, no window.
    virtual KivView *makeWindow(const char *helpFile, Widget parent, HelpNode *root, bool fileUnread);
    // Opens window, made by makeWindow, at the section with id. Default:
    // nothing.
    virtual void show(KivView *window, unsigned int id);

    // Installs hooks (not owned; null: the defaults again).
    static void install(HelpHooks *hooks);
    // The hooks in force.
    static HelpHooks &get();
};

#endif
