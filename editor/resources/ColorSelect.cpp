/*
 * Runs the colour chooser. start reads the sample's display and colour map, tries for one private
 * writable cell, takes the client's text or black, and brings scales and text in line. Scale moves
 * reach valueChanged and Return in the text reaches textValueChanged, and both recolour the sample
 * through showColor. Scales run 0 to 255 against the intensities of the screen's white.
 */
#include "editor/resources/ColorSelect.h"

#include <cstdio>

#include <Xm/Scale.h>
#include <Xm/Text.h>

namespace {

enum { HELP_NODE = 10, SCALE_MAX = 255 };

int scaleValue(Widget scale)
{
    int v = 0;
    XmScaleGetValue(scale, &v);
    return v;
}

}  // namespace

ColorSelect::ColorSelect(ChooserClient *row) : Chooser(row)
{
    // The temporary string lives until start returns, which is as long as takeName needs it.
    start(clientText().c_str());
}

ColorSelect::ColorSelect(Widget parent, ArgList args, Cardinal n) : Chooser(nullptr, parent, args, n)
{
    start("");
}

ColorSelect::~ColorSelect()
{
    // Both paths keep the sample's pixel in color.pixel, so one free covers either.
    if (privateCell || sharedCell)
        XFreeColors(display, colormap, &color.pixel, 1, 0);
}

void ColorSelect::start(const char *text)
{
    setQuickHelpLabel(quickHelp);
    display = XtDisplay(sampleColor);
    XtVaGetValues(sampleColor, XmNcolormap, &colormap, nullptr);
    color.flags = DoRed | DoGreen | DoBlue;
    unsigned long pixel = 0;
    // This fails where the map is read-only, as on TrueColor, and then the shared path is used.
    privateCell = XAllocColorCells(display, colormap, False, nullptr, 0, &pixel, 1) != 0;
    if (privateCell) {
        color.pixel = pixel;
        XtVaSetValues(sampleColor, XmNbackground, pixel, nullptr);
    }
    // Black until the text names a colour: the sample never shows a cell
    // that holds nothing.
    showColor();
    takeName(*text ? text : "black");

    XColor white = {};
    white.pixel = WhitePixelOfScreen(XtScreen(sampleColor));
    XQueryColor(display, colormap, &white);
    // A zero intensity would be a divisor in setScales and valueChanged, so the 65535 defaults
    // stay in that case.
    if (white.red && white.green && white.blue) {
        maxRed = white.red;
        maxGreen = white.green;
        maxBlue = white.blue;
    }
    for (Widget scale : {redScale, greenScale, blueScale})
        XtVaSetValues(scale, XmNmaximum, SCALE_MAX, nullptr);
    setScales();
    // With the scales set, this rewrites color from them and fills the text as #rrggbb.
    valueChanged(nullptr, nullptr);
}

bool ColorSelect::takeName(const char *text)
{
    XColor named = {};
    if (!XParseColor(display, colormap, text, &named)) {
        std::printf("Can't convert color %s.\n", text);
        std::fflush(stdout);
        return false;
    }
    color.red = named.red;
    color.green = named.green;
    color.blue = named.blue;
    showColor();
    return true;
}

void ColorSelect::showColor()
{
    if (privateCell) {
        XStoreColor(display, colormap, &color);
        // Reads back what the server stored, so the scales show the cell's real values.
        XQueryColor(display, colormap, &color);
        return;
    }
    XColor shared = color;
    // On failure color keeps the new intensities, but the sample and the old cell stay as they
    // were.
    if (!XAllocColor(display, colormap, &shared))
        return;
    // The new colour first: freeing the old one before could drop a cell
    // that both share.
    if (sharedCell)
        XFreeColors(display, colormap, &color.pixel, 1, 0);
    sharedCell = true;
    color = shared;
    color.flags = DoRed | DoGreen | DoBlue;
    XtVaSetValues(sampleColor, XmNbackground, color.pixel, nullptr);
}

void ColorSelect::setScales()
{
    // Example with maxRed 65535: red 32768 gives 32768 * 255 / 65535 = 127.
    XmScaleSetValue(redScale, int(color.red * SCALE_MAX / maxRed));
    XmScaleSetValue(greenScale, int(color.green * SCALE_MAX / maxGreen));
    XmScaleSetValue(blueScale, int(color.blue * SCALE_MAX / maxBlue));
}

void ColorSelect::valueChanged(Widget, XtPointer)
{
    int r = scaleValue(redScale), g = scaleValue(greenScale), b = scaleValue(blueScale);
    // The way back: 127 * 65535 / 255 = 32639, a little below the 32768 first taken.
    color.red = (unsigned short)(r * maxRed / SCALE_MAX);
    color.green = (unsigned short)(g * maxGreen / SCALE_MAX);
    color.blue = (unsigned short)(b * maxBlue / SCALE_MAX);
    showColor();
    char text[8];
    // text holds #, six hex digits and the terminator; & 0xff keeps each field at two digits.
    std::snprintf(text, sizeof text, "#%02x%02x%02x", r & 0xff, g & 0xff, b & 0xff);
    XmTextSetString(colorText, text);
}

void ColorSelect::textValueChanged(Widget, XtPointer)
{
    char *text = XmTextGetString(colorText);
    takeName(text);
    XtFree(text);
    setScales();
}

void ColorSelect::colorSelectOk(Widget, XtPointer)
{
    // answer deletes the window, so nothing may follow it here.
    answer(colorText);
}

void ColorSelect::colorSelectCancel(Widget, XtPointer)
{
    dismiss();
}

void ColorSelect::colorSelectHelp(Widget, XtPointer)
{
    getHelp(HELP_NODE);
}
