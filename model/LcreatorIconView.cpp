/*
 * Each icon of a catalogue entry gets a new controller bound to that entry and icon.
 */
#include "model/LcreatorIconView.h"

#include "model/Lcreator.h"
#include "model/LcreatorController.h"

Controller *LcreatorIconView::getController(SensitiveRec *item)
{
    return new LcreatorController(static_cast<Lcreator *>(item->getModel()), item);
}
