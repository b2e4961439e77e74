#ifndef QUORVEL_WIDGETEDITORS_H
#define QUORVEL_WIDGETEDITORS_H

#include "live/WidgetController.h"

// The editor windows that a widget's popup menu opens, as the program
// installs them for the live views.
class WidgetEditors : public WidgetController::Editors {
public:
    // The menu editor takes the menu-like classes.
    char isMenuEditable(Lwidget *w) override;
    void showMenuEditor(Lwidget *w) override;
};

#endif
