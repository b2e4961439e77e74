/*
 * Gives each palette icon an LcreatorController over that icon's catalogue entry.
 */
#include "live/LcreatorIconView.h"

#include "live/LcreatorController.h"
#include "model/Lcreator.h"

Controller *LcreatorIconView::getController(SensitiveRec *item)
{
    return new LcreatorController(static_cast<Lcreator *>(item->getModel()), item);
}
