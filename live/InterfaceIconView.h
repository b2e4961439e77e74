#ifndef QUORVEL_INTERFACEICONVIEW_H
#define QUORVEL_INTERFACEICONVIEW_H

#include "framework/IconView.h"

// The icons of a project's interfaces: each icon's popup menu and double
// click are those of an InterfaceController.
class InterfaceIconView : public IconView {
public:
    InterfaceIconView(ContainerBase *interfaces, Widget parent, Icon *prototype)
        : IconView(interfaces, parent, prototype)
    {
    }

    Controller *getController(SensitiveRec *item) override;
};

#endif
