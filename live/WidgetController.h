#ifndef QUORVEL_WIDGETCONTROLLER_H
#define QUORVEL_WIDGETCONTROLLER_H

#include "framework/Controller.h"

class Lwidget;
class WidgetView;

// The popup menu and double-click action of a widget, wherever it is shown:
// its live widget (view "WidgetView"), a node of a widget tree
// ("TreeNodeView") or an icon ("IconView"). It opens the resource editor,
// the tree browser and the menu editor, renames the item it was raised on,
// aligns the selected live widgets on the first of them, runs the clipboard
// commands, shows or hides a live dialog, rebuilds the live widget and
// deletes the widget (asking first when it has children).
class WidgetController : public Controller {
public:
    // The editor's windows for a widget live in a higher layer: the
    // application installs them here. Until then the resource and menu
    // editors open nothing and no widget is offered to the menu editor.
    class Editors {
    public:
        Editors() = default;
        Editors(const Editors &) = delete;
        Editors &operator=(const Editors &) = delete;
        virtual ~Editors() = default;

        virtual void showResourceEditor(Lwidget *) {}
        // Whether the menu editor edits widgets of w's class.
        virtual char isMenuEditable(Lwidget *) { return 0; }
        virtual void showMenuEditor(Lwidget *) {}

        // Installs editors (not owned; null: the defaults again).
        static void install(Editors *editors);
        static Editors &get();
    };

    // A widget's values as the Align commands read them.
    struct Box {
        long x = 0, y = 0, width = 0, height = 0;
    };

    // view: where the menu was raised; its name chooses the entries.
    WidgetController(Lwidget *w, View *view);
    // The controller of a live widget's gestures.
    static Controller *create(Lwidget *w, WidgetView *view);

    // The entries for the current selection (set by popupMenu).
    void createMenuEntries() override;
    // Rename, the Align entries, Cut and Copy.
    void actOnce(MenuEntry *e) override;
    // Edit, Browse, MenuEdit, Paste, Visibility, Refresh, Delete.
    void act(MenuEntry *e) override;
    // The resource editor of the widget.
    void defaultAction() override;

    // The resource an Align entry sets; null for another entry.
    static const char *alignResource(const char *entry);
    // The value an Align entry gives a widget w against the reference r:
    // positions in signed and sizes in unsigned 16 bits, the halving
    // truncated towards zero.
    static long alignedValue(const char *entry, const Box &r, const Box &w);

private:
    // Null once the widget is gone.
    Lwidget *getLwidget();
    // The widgets of the selection's controllers, in selection order.
    void selectedWidgets(RefArray<Lwidget> &out);
    MenuEntry *addEntry(MenuType type, const char *name, char once, MenuEntry *parentEntry = nullptr);
    void rename();
    void align(const char *entry);
    void setVisibility(char on);
    void askDelete();
};

#endif
