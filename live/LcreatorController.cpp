/*
 * Popup menu of one catalogue entry. Its single command runs the same interactive creation as a
 * click on the entry's icon.
 */
#include "live/LcreatorController.h"

#include "live/PlacementEngine.h"
#include "model/Lcreator.h"

LcreatorController::LcreatorController(Lcreator *c, View *v) : Controller(c, v), entry(c) {}

Lwidget *LcreatorController::create(Lcreator *entry)
{
    return entry->createLwidget(PlacementEngine::place(1));
}

void LcreatorController::createMenuEntries()
{
    entries.add(new MenuEntry(this, MENU_PUSH, "LcreatorCreate", 0));
}

void LcreatorController::act(MenuEntry *e)
{
    if (e->match("LcreatorCreate"))
        create(entry);
}
