/*
 * Gives each interface icon an InterfaceController over that icon's interface model.
 */
#include "live/InterfaceIconView.h"

#include "live/InterfaceController.h"
#include "model/Linterface.h"

Controller *InterfaceIconView::getController(SensitiveRec *item)
{
    return new InterfaceController(dynamic_cast<Linterface *>(item->getModel()), item);
}
