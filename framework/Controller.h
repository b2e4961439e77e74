#ifndef QUORVEL_CONTROLLER_H
#define QUORVEL_CONTROLLER_H

#include <X11/Intrinsic.h>

#include "framework/core/Iconable.h"
#include "framework/MenuEntry.h"
#include "framework/core/RefArray.h"
#include "framework/WidgetRef.h"

// The popup menu and default action of one model clicked in one view. One
// popup serves a whole selection: it offers the entries that every selected
// object's controller offers and runs the chosen command on each of them
// (or once), inside one update transaction.
class Controller : public Lobject {
public:
    Controller(Iconable *model, View *view);
    Controller(const Controller &) = delete;
    Controller &operator=(const Controller &) = delete;
    // Destroys the menu, then deletes the entries.
    ~Controller() override;

    // Appends this controller's entries; the default offers "Delete".
    virtual void createMenuEntries();
    // A command of a once entry, run on the controller that built the menu.
    virtual void actOnce(MenuEntry *e);
    // A command run on every controller of the selection; e is always an
    // entry of the controller that built the menu. Default: "Delete".
    virtual void act(MenuEntry *e);
    // The double-click action; default nothing.
    virtual void defaultAction();

    // Builds and shows the menu of all controllers; called on the first of
    // them. (x, y) is the pointer position in parent's window.
    void popupMenu(Widget parent, short x, short y, RefArray<Controller> controllers);
    // Hides the entries of shown that this controller lacks and greys
    // those that it has disabled.
    void maskMenuEntries(RefArray<MenuEntry> &shown);

    // Deletes the controllers of list and leaves it empty, as the next
    // popup does with the last one's. A controller whose command still runs
    // (its box waits for an answer, and boxes take no grab) goes when the
    // command returns instead.
    static void discard(RefArray<Controller> &list);

    // Keeps controllers alive while a command of theirs runs (see discard).
    class Running {
    public:
        explicit Running(const RefArray<Controller> &controllers);
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

    private:
        RefArray<Controller> held;
    };

    Iconable *getModel() { return model; }
    View *getView() { return view; }
    Widget getMenuWidget() { return menu; }
    Widget getLabel() { return label; }
    RefArray<Controller> &getSelection() { return selection; }
    RefArray<MenuEntry> &getEntries() { return entries; }

protected:
    void deleteEntries();

    WidgetRef menu;
    Widget label = nullptr;
    Widget separator = nullptr;
    Ref<Iconable> model;
    Ref<View> view;
    RefArray<Controller> selection;
    RefArray<MenuEntry> entries;  // owned

private:
    unsigned running = 0;    // commands of this controller under way
    bool discarded = false;  // deleted when the last of them returns
};

#endif
