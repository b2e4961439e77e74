/*
 * Icon view whose items each get a new WidgetController for their Lwidget.
 */
#include "model/WidgetIconView.h"

#include "model/Lwidget.h"
#include "model/WidgetController.h"

Controller *WidgetIconView::getController(SensitiveRec *item)
{
    return new WidgetController(dynamic_cast<Lwidget *>(item->getModel()), item);
}
