#ifndef QUORVEL_COLORSELECT_H
#define QUORVEL_COLORSELECT_H

#include <X11/Xlib.h>

#include "editor/resources/Chooser.h"
#include "editor/resources/ColorSelect_base.h"

// The colour chooser of a colour row of the resource editor: red, green and
// blue scales of 0 to 255 and a colour text, both showing the colour in a
// sample, and OK handing the text to the row. Where the colour map has a
// writable cell (PseudoColor) the sample is backed by a private cell that
// every change recolours; elsewhere (TrueColor) each colour is allocated
// shared and the previous one freed. The window dies with its row.
class ColorSelect : public Chooser<ColorSelect_base> {
public:
    // The chooser of a row, on the row's colour (black when the row is
    // empty; not opened).
    explicit ColorSelect(ChooserClient *row);
    // A chooser of no row on black, built under parent as the generated
    // windows are; its OK hands nothing on.
    ColorSelect(Widget parent, ArgList args, Cardinal n);
    ColorSelect(const ColorSelect &) = delete;
    ColorSelect &operator=(const ColorSelect &) = delete;
    // Frees the sample's colour.
    ~ColorSelect() override;

    const char *getName() override { return "ColorSelect"; }

    // Whether the sample has a private writable cell.
    bool hasPrivateCell() const { return privateCell; }

protected:
    // A scale moved: the colour and the text follow the three scales.
    void valueChanged(Widget w, XtPointer callData) override;
    // Return in the text: the colour it names, and the scales; the text
    // stays as typed.
    void textValueChanged(Widget w, XtPointer callData) override;
    void colorSelectOk(Widget w, XtPointer callData) override;
    void colorSelectCancel(Widget w, XtPointer callData) override;
    void colorSelectHelp(Widget w, XtPointer callData) override;

private:
    // What both constructors do once the widgets exist.
    void start(const char *text);
    // The colour named by text becomes the sample's; an unknown name says so
    // on standard output and changes nothing. False then.
    bool takeName(const char *text);
    // Shows the colour record's intensities in the sample.
    void showColor();
    void setScales();

    Display *display = nullptr;
    Colormap colormap = 0;
    // The sample's colour; black until a colour is taken.
    XColor color = {};
    bool privateCell = false;
    bool sharedCell = false;
    // The intensities of the screen's white, read once.
    unsigned long maxRed = 65535, maxGreen = 65535, maxBlue = 65535;
};

#endif
