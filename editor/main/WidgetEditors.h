#ifndef QUORVEL_WIDGETEDITORS_H
#define QUORVEL_WIDGETEDITORS_H

#include "live/WidgetController.h"

// The editor's windows that a widget's popup menu and double click open,
// installed into the live views by main.
class WidgetEditors : public WidgetController::Editors {
public:
    // The resource editor of w (LresEditor::showEditor).
    void showResourceEditor(Lwidget *w) override;
    // The menu editor takes the menu-like classes.
    char isMenuEditable(Lwidget *w) override;
    void showMenuEditor(Lwidget *w) override;
};

#endif
