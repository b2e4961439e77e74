#ifndef QUORVEL_PLACEMENTENGINE_H
#define QUORVEL_PLACEMENTENGINE_H

#include <X11/Intrinsic.h>

#include "framework/core/Rec.h"
#include "live/PlacementGesture.h"
#include "model/Lwhere.h"

// The interactive placement on the test display: it asks the user for a
// place (Lwhere) with the pointer grabbed on the test display's screen,
// drawing its feedback in XOR over every window there and snapping to the
// grid, and blocks until the gesture ends (Button3 cancels it).
class PlacementEngine {
public:
    // Placement on the current project's test display. Waits for a Button1
    // press there; sized: the rectangle dragged out until the release, else
    // the pressed point. parent is the nearest live container under the
    // press (never a link, never a widget that cannot hold children), x and
    // y are in its window, on the grid; a press outside every container
    // gives no parent and root coordinates. No project, a failed grab or a
    // pointer off the screen cancel.
    static Lwhere place(char sized);
    // Move or resize of the live widget just pressed with Button1: a press
    // in its middle third, or a release within 200 ms, is a click
    // (noChange). Otherwise the pressed edge or corner (mode) follows the
    // pointer on the grid until the release; x, y are then the new position
    // in the parent's window and width, height the new size.
    static Lwhere track(Widget widget);
    // The move or resize of a pressed live widget on the current project's
    // test display; a click without a project.
    static Lwhere moveOrResize(Widget widget);

    // The grid step in pixels (10 at start); below 1 counts as 1.
    static void setGrid(unsigned grid);
    static unsigned getGrid() { return grid; }
    // Makes the cursors and the XOR graphics context (with the placement
    // font) on display's screen, once per display connection.
    static void initClass(Display *display);
    // The placement font on display: the application's setting, else
    // "fixed"; null when neither loads. The caller frees it.
    static XFontStruct *loadFont(Display *display);

private:
    struct Pointer {
        int rootX = 0, rootY = 0, x = 0, y = 0;
        unsigned mask = 0;
        Window child = 0;
    };
    static bool query(Window w, Pointer &p);
    static bool grab(Window root, Cursor cursor);
    // Takes the next queued button press or release that the server made
    // after request number since; false when there is none.
    static bool nextButtonEvent(unsigned long since, XButtonEvent &event);
    // The deepest shown window at (x, y) of root, from root down.
    static Window windowAt(Window root, int x, int y);
    // 0 when the window is gone.
    static Window parentWindow(Window w);

    // Sets mode from the zone of (px, py) (w3, h3: a third of the width and
    // height) and answers the cursor of that zone.
    Cursor setMode(int px, int py, int w3, int h3);
    // Applies one pointer step to the edges of mode; a step that would make
    // a size negative is dropped for that edge.
    void calculate(int dx, int dy, int &x, int &y, unsigned short &width, unsigned short &height);
    // Snaps the edges of mode to the grid.
    void doGrid(Rec &r);
    // The outline of the rectangle (in window w's coordinates) with its nine
    // zones and its size, in XOR on the root window: drawn twice it is gone.
    void drawConfigure(Window w, int x, int y, int width, int height);
    // The text "<width>x<height>" centred on the rectangle, in XOR on w.
    void drawSize(Window w, int x, int y, int width, int height);
    // The end of one pass of a polling loop: Button3 cancels. Whether the
    // loop stops.
    bool passEnds(const Pointer &p, bool stop);
    // Sends the pass's requests and, unless the loop stops, pauses.
    static void flushPass(bool stop);
    // The rubber band from the start to (x, y): sides, diagonals and size.
    void drawBand(Window root, int x0, int y0, int x, int y);
    // The band moved: the cursor follows its direction from the start, the
    // band shown before is erased and the new one drawn.
    void moveBand(Window root, const PlacementGesture::Band &from, const PlacementGesture::Band &to);
    // The container for a press on window pressed: sets parent and answers
    // its window, or root when there is none.
    Window findContainer(Window pressed, Window root);
    void askPlace(char sized);
    // Feeds gesture from the pointer on root and the grab's button events
    // since request number grabbed, with its feedback, until it is done or
    // a query fails. Answers the window pressed (root before a press).
    Window feed(PlacementGesture &gesture, Window root, unsigned long grabbed);
    void follow(Widget widget);
    static void forget();
    static int closeDisplay(Display *display, XExtCodes *codes);

    Lwhere where;  // the answer being made

    static unsigned grid;
    // Made on the display below; that connection's end forgets them.
    static Display *display;
    static GC gc;
    static XFontStruct *font;
    static Cursor cross, mv, t, b, l, r, tl, tr, bl, br;
};

#endif
