/*
 * Each catalogue entry's popup menu gets one push entry, and choosing it starts that entry's
 * interactive widget creation.
 */
#include "model/LcreatorController.h"

#include "model/Lcreator.h"

LcreatorController::LcreatorController(Lcreator *c, View *v) : Controller(c, v), entry(c) {}

void LcreatorController::createMenuEntries()
{
    entries.add(new MenuEntry(this, MENU_PUSH, "LcreatorCreate", 0));
}

void LcreatorController::act(MenuEntry *e)
{
    if (e->match("LcreatorCreate"))
        entry->createLwidget(nullptr);
}
