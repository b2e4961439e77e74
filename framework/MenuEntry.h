#ifndef QUORVEL_MENUENTRY_H
#define QUORVEL_MENUENTRY_H

#include <X11/Intrinsic.h>

#include "framework/core/Ref.h"

class Controller;

enum MenuType { MENU_PUSH = 0, MENU_SEPARATOR = 1, MENU_TOGGLE = 2, MENU_CASCADE = 3, MENU_RADIO = 4 };

// One entry of a controller's popup menu. Its name is also its widget name,
// so its label comes from the resources ("*Popupmenu*<name>.labelString").
class MenuEntry : public Lobject {
public:
    MenuEntry(Controller *c, MenuType type, const char *name, char once, MenuEntry *parentEntry = nullptr);
    MenuEntry(const MenuEntry &) = delete;
    MenuEntry &operator=(const MenuEntry &) = delete;
    // The widget belongs to the menu, which the controller destroys.
    ~MenuEntry() override;

    // Whether this entry stands for the shown one of another controller:
    // a separator always does; a nameless shown entry never; a nameless
    // entry here stands for any. The type is not compared.
    char match(MenuEntry *shown);
    char match(const char *name);

    void setVisible(char v);
    void setSensitive(char s);
    void setToggleButtonValue(char v);
    // The toggle widget's state; false without a widget or for another type.
    char getToggleButtonValue();

    Widget getWidget() { return widget; }
    Widget getSubMenu() { return subMenu; }
    char getSensitive() { return sensitive; }
    char getVisible() { return visible; }
    MenuType getType() { return type; }
    const char *getName() { return name; }
    Controller *getController() { return controller; }

    // Creates the entry's widget in the controller's menu, or in the
    // pulldown of its parent entry (made first when needed). Once only.
    virtual void createWidget();

    static void menuEntryCB(Widget, XtPointer entry, XtPointer);

private:
    Widget widget = nullptr;
    Widget subMenu = nullptr;
    Controller *controller;
    MenuType type;
    char *name;
    char once;
    Ref<MenuEntry> parentEntry;
    char visible = 1;
    char toggleValue = 0;
    char sensitive = 1;
};

#endif
