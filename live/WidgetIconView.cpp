/*
 * Icon view of widget templates whose items use widget controllers.
 */
#include "live/WidgetIconView.h"

#include "live/WidgetController.h"
#include "model/Lwidget.h"

Controller *WidgetIconView::getController(SensitiveRec *item)
{
    return new WidgetController(dynamic_cast<Lwidget *>(item->getModel()), item);
}
