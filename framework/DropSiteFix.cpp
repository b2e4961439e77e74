/*
 * Walks a widget tree and switches the drop sites of every Text and TextField in it, recursing
 * only through composite widgets; other widgets' drop sites are left as they are.
 */
#include "framework/DropSiteFix.h"

#include <Xm/DragDrop.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

void dropSiteFix(Widget widget, char on)
{
    if (!widget)
        return;
    if (XmIsText(widget) || XmIsTextField(widget)) {
        Arg args[3];
        Cardinal n = 0;
        if (on) {
            // The rectangle is in the field's own coordinates and takes the field's size at this
            // call, so it covers the whole field as it is now.
            Dimension width = 0, height = 0;
            XtVaGetValues(widget, XmNwidth, &width, XmNheight, &height, nullptr);
            XRectangle rect = {0, 0, width, height};
            XtSetArg(args[n], XmNdropSiteActivity, XmDROP_SITE_ACTIVE); n++;
            XtSetArg(args[n], XmNnumDropRectangles, 1); n++;
            XtSetArg(args[n], XmNdropRectangles, &rect); n++;
            XmDropSiteUpdate(widget, args, n);
        } else {
            XtSetArg(args[n], XmNdropSiteActivity, XmDROP_SITE_INACTIVE); n++;
            XtSetArg(args[n], XmNnumDropRectangles, 0); n++;
            XmDropSiteUpdate(widget, args, n);
        }
        return;
    }
    if (XtIsComposite(widget)) {
        WidgetList children = nullptr;
        Cardinal count = 0;
        XtVaGetValues(widget, XmNchildren, &children, XmNnumChildren, &count, nullptr);
        for (Cardinal i = 0; i < count; ++i)
            dropSiteFix(children[i], on);
    }
}
