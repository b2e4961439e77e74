/*
 * Turns pointer samples and button events into one placement gesture: a Button1 press fixes the
 * start, and for a sized gesture the drag grows a grid-snapped band until the release. An event
 * from the grab takes precedence over the sample of the same pass, which is ignored, as it was
 * queried before those events. Button3, in either, cancels. getPlaced then gives the start, or the
 * band normalised to its top left corner.
 */
#include "live/PlacementGesture.h"

#include <algorithm>
#include <cstdlib>

#include "live/PlacementGeometry.h"

using namespace PlacementGeometry;

PlacementGesture::Step PlacementGesture::event(const ButtonEvent &e)
{
    if (stop)
        return NONE;
    // A Button3 press is kept until the pass's sample, which turns it into the cancel.
    if (e.button == 3 && e.press) {
        button3 = true;
    } else if (e.button == 1 && e.press && !pressed) {
        press(e.x, e.y);
        newer = true;
        return PRESSED;
    } else if (e.button == 1 && !e.press && pressed) {
        release(e.x, e.y);
        newer = true;
    }
    return NONE;
}

PlacementGesture::Step PlacementGesture::sample(const Sample &s)
{
    Step step = NONE;
    // newer marks events of this pass; the sample queried before them would undo them.
    if (stop || newer) {
        // The pass's events ended the gesture or are ahead of the query.
    } else if (!pressed) {
        if (s.button1) {
            press(s.x, s.y);
            step = PRESSED;
        }
    } else if (!s.button1) {
        release(s.x, s.y);
    } else {
        // E.g. start 100 and pointer 127 with grid 10 give 120.
        int px = towards(s.x, band.x0, grid), py = towards(s.y, band.y0, grid);
        if (px != band.x || py != band.y) {
            band.x = px;
            band.y = py;
            band.shown = true;
            step = DRAGGED;
        }
    }
    if (s.button3 || button3) {
        cancelled = true;
        stop = true;
    }
    newer = button3 = false;
    return step;
}

PlacementGesture::Placed PlacementGesture::getPlaced() const
{
    Placed placed;
    placed.x = band.x0;
    placed.y = band.y0;
    // E.g. start 100 and end 73 give towards 80, so x 80 and width 20.
    if (sized) {
        int x = towards(endX, band.x0, grid), y = towards(endY, band.y0, grid);
        placed.x = std::min(x, band.x0);
        placed.y = std::min(y, band.y0);
        placed.width = toSize(abs(band.x0 - x));
        placed.height = toSize(abs(band.y0 - y));
    }
    return placed;
}

void PlacementGesture::press(int x, int y)
{
    pressed = true;
    band.x0 = band.x = x;
    band.y0 = band.y = y;
    // A point placement ends at its press.
    stop = !sized;
}

void PlacementGesture::release(int x, int y)
{
    stop = true;
    endX = x;
    endY = y;
}
