#ifndef QUORVEL_CANVASGEOMETRY_H
#define QUORVEL_CANVASGEOMETRY_H

#include "framework/core/CanvasRec.h"

// The arithmetic of the item canvases, apart from X so that it can be
// checked without a display.
namespace CanvasGeometry {

// Two presses at most this many milliseconds apart make a double click.
constexpr unsigned long doubleClickTime = 299;

// Whether a press at now joins the one at last. Server times are 32-bit
// milliseconds that wrap round, so the difference is taken in 32 bits.
bool isDoubleClick(unsigned long now, unsigned long last);

// The rubber band from the anchor to (x, y). While the point is on the
// anchor's row or column the band keeps its previous rectangle.
void bandRec(CanvasRec &band, int anchorX, int anchorY, int x, int y);

// How to scroll so that item shows in the viewport (the part of the
// canvas in view): a new offset is applied only when set is true. The
// canvas is areaWidth by areaHeight.
struct Scroll {
    bool setH = false;
    int h = 0;
    bool setV = false;
    int v = 0;
};
Scroll scrollToShow(const CanvasRec &viewport, const CanvasRec &item, unsigned areaWidth, unsigned areaHeight);

// The scroll offset kept within a canvas of extent pixels seen through a
// view of view pixels: 0 up to extent - view.
int clampOffset(int offset, unsigned extent, unsigned view);

// A scroll bar over a canvas of extent pixels seen through view pixels at
// offset: its values run from 0 to maximum, the slider is the view.
struct Bar {
    int maximum = 1;
    int sliderSize = 1;
    int value = 0;
    int pageIncrement = 1;
};
Bar bar(unsigned extent, unsigned view, int offset);

// Which scroll bars a canvas of areaWidth by areaHeight needs in a place
// of fullWidth by fullHeight (the view without bars), where a vertical bar
// takes barWidth of the width and a horizontal one barHeight of the
// height: a bar only where the canvas is larger than what is left of the view.
struct Bars {
    bool horizontal = false;
    bool vertical = false;
};
Bars barsNeeded(unsigned areaWidth, unsigned areaHeight, unsigned fullWidth, unsigned fullHeight, unsigned barWidth,
                unsigned barHeight);

// A canvas coordinate in the window that shows the canvas from offset on.
// What lies far outside the window is drawn at its edge at most, so that
// lines across the view keep their place within the 16 bits of X.
short onWindow(int coordinate, int offset);

// The offset that centres inner in outer, the halves truncated apart.
inline short centre(unsigned short outer, unsigned short inner) { return (short)(outer / 2 - inner / 2); }

}  // namespace CanvasGeometry

#endif
