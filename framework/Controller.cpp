/*
 * Builds the popup menu of a selection and manages the lifetime of its controllers. popupMenu,
 * called on the first controller, clears every controller's old menu and entries, gives each the
 * whole selection, has each create its entries, then narrows the caller's entries by every other
 * controller before making widgets for the caller's entries alone. discard and Running share the
 * running and discarded fields, so a controller whose command is under way is marked rather than
 * deleted, and the last Running holding it deletes it.
 */
#include "framework/Controller.h"

#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <Xm/Separator.h>

Controller::Controller(Iconable *model, View *view) : model(model), view(view) {}

Controller::~Controller()
{
    if (Widget m = menu)
        XtDestroyWidget(m);
    deleteEntries();
}

void Controller::discard(RefArray<Controller> &list)
{
    // Each pass takes the first cell out of list, so the loop ends after as many passes as list
    // had controllers.
    while (list.getSize()) {
        Controller *c = list[0];
        list.remove(c);
        if (c->running)
            c->discarded = true;
        else
            delete c;
    }
}

Controller::Running::Running(const RefArray<Controller> &controllers) : held(controllers)
{
    held.setRemoveOnDelete(0);  // indices stay put while controllers die
    for (unsigned i = 0; i < held.getSize(); i++)
        if (Controller *c = held[i])
            c->running++;
}

Controller::Running::~Running()
{
    // A cell may be null if its controller went meanwhile; a controller is deleted only when this
    // was its last running command and discard had marked it.
    for (unsigned i = 0; i < held.getSize(); i++) {
        Controller *c = held[i];
        if (c && --c->running == 0 && c->discarded)
            delete c;
    }
}

void Controller::deleteEntries()
{
    while (entries.getSize())
        delete (MenuEntry *)entries[0];  // the array drops the cell
}

void Controller::createMenuEntries()
{
    entries.add(new MenuEntry(this, MENU_PUSH, "Delete", 0, nullptr));
}

void Controller::actOnce(MenuEntry *) {}

void Controller::act(MenuEntry *e)
{
    // Only "Delete" is handled here; any other entry does nothing unless a subclass overrides act.
    if (e->match("Delete"))
        model.Delete();
}

void Controller::defaultAction() {}

void Controller::popupMenu(Widget parent, short x, short y, RefArray<Controller> controllers)
{
    // Cells now survive the deletion of their controller, so n and the indices stay fixed across
    // the loops below.
    controllers.setRemoveOnDelete(0);
    unsigned n = controllers.getSize();
    // An older menu of any of them goes with the entries its buttons call.
    for (unsigned i = 0; i < n; i++) {
        if (Controller *c = controllers[i]) {
            if (Widget old = c->menu)
                XtDestroyWidget(old);
            c->deleteEntries();
        }
    }
    // Every controller gets the selection before any of them creates entries, so createMenuEntries
    // sees the full selection.
    for (unsigned i = 0; i < n; i++)
        if (Controller *c = controllers[i])
            c->selection = controllers;
    for (unsigned i = 0; i < n; i++)
        if (Controller *c = controllers[i])
            c->createMenuEntries();
    // Only this controller's entries get widgets; the others only narrow them: with three
    // selected, an entry stays shown only if both others have a matching one, and greyed if either
    // has it disabled.
    for (unsigned i = 0; i < n; i++) {
        Controller *c = controllers[i];
        if (c && c != this)
            c->maskMenuEntries(entries);
    }

    menu = XmCreatePopupMenu(parent, (char *)"Popupmenu", nullptr, 0);
    label = XtVaCreateManagedWidget("PopupMenuLabel", xmLabelWidgetClass, menu, nullptr);
    const char *name = model ? model->getName() : nullptr;
    // The label names the model only for a single selection; for several it keeps the text its
    // resources give.
    if (n == 1 && name) {
        XmString s = XmStringCreateLtoR((char *)name, (char *)XmSTRING_DEFAULT_CHARSET);
        XtVaSetValues(label, XmNlabelString, s, nullptr);
        XmStringFree(s);
    }
    XtVaCreateManagedWidget("Separator", xmSeparatorWidgetClass, menu, nullptr);
    separator = XtVaCreateManagedWidget("Separator", xmSeparatorWidgetClass, menu, nullptr);
    for (unsigned i = 0; i < entries.getSize(); i++)
        entries[i]->createWidget();

    Display *display = XtDisplay(parent);
    int rootX = x, rootY = y;
    Window child;
    // An unrealized parent has no window, so (x, y) are then taken as root coordinates unchanged.
    if (XtWindow(parent))
        XTranslateCoordinates(display, XtWindow(parent), RootWindowOfScreen(XtScreen(parent)), x, y, &rootX,
                              &rootY, &child);
    // XmMenuPosition reads only the root coordinates, so a zeroed button press carrying them is
    // enough.
    XButtonPressedEvent event = {};
    event.type = ButtonPress;
    event.display = display;
    event.x_root = rootX;
    event.y_root = rootY;
    XmMenuPosition(menu, &event);
    XtManageChild(menu);
}

void Controller::maskMenuEntries(RefArray<MenuEntry> &shown)
{
    for (unsigned i = 0; i < shown.getSize(); i++) {
        MenuEntry *e = shown[i];
        if (!e || !e->getVisible())
            continue;
        MenuEntry *found = nullptr;
        for (unsigned j = 0; j < entries.getSize() && !found; j++)
            if (entries[j]->match(e))
                found = entries[j];
        if (!found)
            e->setVisible(0);
        else if (!found->getSensitive())
            e->setSensitive(0);
    }
}
