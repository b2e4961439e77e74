#ifndef QUORVEL_WIDGETICONVIEW_H
#define QUORVEL_WIDGETICONVIEW_H

#include "framework/IconView.h"

// The icons of a container of widgets (the templates of a palette): each
// icon's popup menu and double click are those of a WidgetController.
class WidgetIconView : public IconView {
public:
    // A null prototype means plain icons.
    WidgetIconView(ContainerBase *widgets, Widget parent, Icon *prototype) : IconView(widgets, parent, prototype) {}

    Controller *getController(SensitiveRec *item) override;
};

#endif
