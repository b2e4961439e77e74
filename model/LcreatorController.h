#ifndef QUORVEL_LCREATORCONTROLLER_H
#define QUORVEL_LCREATORCONTROLLER_H

#include "framework/Controller.h"

class Lcreator;

// The popup menu of one catalogue entry: "LcreatorCreate" places a new
// widget of the class.
class LcreatorController : public Controller {
public:
    LcreatorController(Lcreator *c, View *v);

    void createMenuEntries() override;
    void actOnce(MenuEntry *) override {}
    // "LcreatorCreate": the entry's interactive creation.
    void act(MenuEntry *e) override;

private:
    Lcreator *entry;
};

#endif
