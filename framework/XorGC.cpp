/*
 * Builds XOR graphics contexts for feedback that a second drawing erases. The widget form takes
 * its pixel from the widget's foreground and background, while the screen form takes a given pixel
 * and adds a one-pixel line width, drawing over inferior windows and an optional font. Both put
 * GXxor in a GC made on the screen's root window.
 */
#include "framework/XorGC.h"

#include <Xm/Xm.h>

unsigned long XorGC::pixel(Widget w)
{
    Pixel foreground = BlackPixelOfScreen(XtScreen(w)), background = 0;
    XtVaGetValues(w, XmNforeground, &foreground, XmNbackground, &background, nullptr);
    // With foreground 5 and background 3 this gives 6: drawing it over 3 shows 5, and drawing it
    // again over 5 brings back 3.
    return foreground ^ background;
}

unsigned long XorGC::pixel(Screen *screen)
{
    return BlackPixelOfScreen(screen) ^ WhitePixelOfScreen(screen);
}

GC XorGC::create(Widget w)
{
    XGCValues values;
    values.function = GXxor;
    values.foreground = pixel(w);
    // Made on the root window, the GC serves any window of that screen with the root's depth, not
    // only w's own window.
    return XCreateGC(XtDisplay(w), RootWindowOfScreen(XtScreen(w)), GCFunction | GCForeground, &values);
}

GC XorGC::create(Screen *screen, unsigned long pixel, Font font)
{
    XGCValues values;
    values.function = GXxor;
    values.foreground = pixel;
    values.line_width = 1;
    values.subwindow_mode = IncludeInferiors;
    unsigned long mask = GCFunction | GCForeground | GCLineWidth | GCSubwindowMode;
    if (font) {
        values.font = font;
        mask |= GCFont;
    }
    return XCreateGC(DisplayOfScreen(screen), RootWindowOfScreen(screen), mask, &values);
}
