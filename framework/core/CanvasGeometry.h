#ifndef QUORVEL_CANVASGEOMETRY_H
#define QUORVEL_CANVASGEOMETRY_H

#include "framework/core/Rec.h"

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
void bandRec(Rec &band, short anchorX, short anchorY, short x, short y);

// How to scroll so that item (in drawing-area coordinates) shows in the
// viewport: a scroll bar value is applied only when set is true.
struct Scroll {
    bool setH = false;
    int h = 0;
    bool setV = false;
    int v = 0;
};
// area is the drawing area's geometry in the clip window (x and y are
// 0 or negative when scrolled).
Scroll scrollToShow(const Rec &viewport, const Rec &item, const Rec &area);

// The offset that centres inner in outer, the halves truncated apart.
inline short centre(unsigned short outer, unsigned short inner) { return (short)(outer / 2 - inner / 2); }

}  // namespace CanvasGeometry

#endif
