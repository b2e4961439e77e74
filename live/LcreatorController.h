#ifndef QUORVEL_LCREATORCONTROLLER_H
#define QUORVEL_LCREATORCONTROLLER_H

#include "framework/Controller.h"

class Lcreator;
class Lwidget;

// The popup menu of one catalogue entry: "LcreatorCreate" places a new
// widget of the class.
class LcreatorController : public Controller {
public:
    LcreatorController(Lcreator *c, View *v);

    // The interactive creation of a widget of entry: the user drags out (or
    // clicks) a place on the test display (PlacementEngine), the entry creates
    // the widget there (Lcreator::createLwidget).
    static Lwidget *create(Lcreator *entry);

    void createMenuEntries() override;
    void actOnce(MenuEntry *) override {}
    // "LcreatorCreate": the entry's interactive creation.
    void act(MenuEntry *e) override;

private:
    Lcreator *entry;
};

#endif
