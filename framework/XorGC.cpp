#include "framework/XorGC.h"

#include <Xm/Xm.h>

unsigned long XorGC::pixel(Widget w)
{
    Pixel foreground = 0, background = 0;
    XtVaGetValues(w, XmNforeground, &foreground, XmNbackground, &background, nullptr);
    return foreground ^ background;
}

GC XorGC::create(Widget w)
{
    XGCValues values;
    values.function = GXxor;
    values.foreground = pixel(w);
    return XCreateGC(XtDisplay(w), RootWindowOfScreen(XtScreen(w)), GCFunction | GCForeground, &values);
}
