#ifndef QUORVEL_PLACEMENTGESTURE_H
#define QUORVEL_PLACEMENTGESTURE_H

// The gesture of a placement, apart from X so that it can be checked without
// a display: a Button1 press (without size the placement ends there), the
// rubber band dragged out from it on the grid, the release, and Button3 that
// cancels. The polling loop feeds it in passes: the button events that the
// grab reported, in order, while the gesture goes on, then the pointer query
// that began the pass.
class PlacementGesture {
public:
    // A pointer query on the root window.
    struct Sample {
        int x = 0, y = 0;
        bool button1 = false, button3 = false;
    };
    // A press or release that the grab reported: the button by its number
    // (1 to 5), the point in root coordinates.
    struct ButtonEvent {
        bool press = false;
        unsigned button = 0;
        int x = 0, y = 0;
    };
    // The rubber band from the press to the last snapped point; shown once
    // the pointer moved it.
    struct Band {
        int x0 = 0, y0 = 0, x = 0, y = 0;
        bool shown = false;
    };
    // The placed rectangle in root coordinates: its top-left corner and, for
    // a sized placement, its size on the grid (else 0 x 0).
    struct Placed {
        int x = 0, y = 0;
        unsigned short width = 0, height = 0;
    };
    // What a step did that the loop shows: the press (the loop looks for
    // the window under the pointer then) or a new point of the band.
    enum Step { NONE, PRESSED, DRAGGED };

    PlacementGesture(bool sized, unsigned grid) : sized(sized), grid(grid) {}

    // One button event of the pass. The events come after the pass's query
    // was answered, so a press or release taken from them is newer than
    // the query, which then waits for the next pass.
    Step event(const ButtonEvent &e);
    // The query that began the pass, given last: it acts when no event of
    // the pass pressed or released, and Button3 down in it or pressed in an
    // event of the pass cancels. Ends the pass.
    Step sample(const Sample &s);

    // No more input is taken: the press without size, the release, or a
    // cancel.
    bool isDone() const { return stop; }
    bool isCancelled() const { return cancelled; }
    const Band &getBand() const { return band; }
    // Meaningful once done and not cancelled.
    Placed getPlaced() const;

private:
    void press(int x, int y);
    void release(int x, int y);

    const bool sized;
    const unsigned grid;
    bool pressed = false, stop = false, cancelled = false;
    // Within a pass: an event pressed or released, or pressed Button3.
    bool newer = false, button3 = false;
    Band band;
    int endX = 0, endY = 0;
};

#endif
