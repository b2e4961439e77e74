#include <gtest/gtest.h>

#include <vector>

#include "live/PlacementGesture.h"

namespace {

using Event = PlacementGesture::ButtonEvent;
using Sample = PlacementGesture::Sample;

Event press(unsigned button, int x, int y)
{
    return Event{true, button, x, y};
}

Event release(unsigned button, int x, int y)
{
    return Event{false, button, x, y};
}

Sample up(int x, int y)
{
    return Sample{x, y, false, false};
}

Sample down(int x, int y)
{
    return Sample{x, y, true, false};
}

// One pass of the polling loop: the button events read after the query,
// then the query.
struct Pass {
    std::vector<Event> events;
    Sample sample;
};

TEST(PlacementGesture, PassesEndInAPlaceOrACancel)
{
    // Grid 10 throughout; placed is the corner in root coordinates and the
    // size.
    struct {
        const char *name;
        bool sized;
        std::vector<Pass> passes;
        size_t taken;  // the passes until the gesture is done
        bool cancelled;
        PlacementGesture::Placed placed;
    } cases[] = {
        {"click without size", false, {{{}, up(5, 5)}, {{}, down(123, 45)}, {{}, up(130, 50)}}, 2, false,
         {123, 45, 0, 0}},
        {"rectangle dragged out",
         true,
         {{{}, down(100, 100)}, {{}, down(117, 104)}, {{}, down(135, 128)}, {{}, up(141, 152)}},
         4,
         false,
         {100, 100, 40, 50}},
        // The release's distance is cut down towards the press.
        {"rectangle dragged up and left", true, {{{}, down(100, 100)}, {{}, up(73, 62)}}, 2, false, {80, 70, 20, 30}},
        // A tap presses and releases between two queries: neither query
        // sees the button down.
        {"tap with size",
         true,
         {{{press(1, 50, 60), release(1, 52, 61)}, up(40, 40)}},
         1,
         false,
         {50, 60, 0, 0}},
        {"tap without size", false, {{{press(1, 50, 60), release(1, 50, 60)}, up(40, 40)}}, 1, false, {50, 60, 0, 0}},
        // The query of the pass that read the press is older: it does not
        // release the button.
        {"press newer than the query",
         true,
         {{{press(1, 100, 100)}, up(90, 90)}, {{}, down(160, 150)}, {{}, up(163, 158)}},
         3,
         false,
         {100, 100, 60, 50}},
        {"release before the press and a second press are passed over",
         true,
         {{{release(1, 10, 10)}, up(0, 0)}, {{press(1, 100, 100), press(1, 200, 200), release(1, 130, 120)}, up(0, 0)}},
         2,
         false,
         {100, 100, 30, 20}},
        {"Button2 and Button3's release change nothing",
         true,
         {{{press(2, 10, 10), release(3, 10, 10)}, up(10, 10)},
          {{}, down(100, 100)},
          {{press(2, 110, 110), release(2, 110, 110)}, down(120, 120)},
          {{}, up(120, 120)}},
         4,
         false,
         {100, 100, 20, 20}},
        {"Button3 before the press", false, {{{}, {5, 5, false, true}}}, 1, true, {}},
        {"Button3 in the query while dragging",
         true,
         {{{}, down(100, 100)}, {{}, down(150, 150)}, {{}, {150, 150, true, true}}},
         3,
         true,
         {}},
        // The cancel holds for the whole pass, whatever else it brought.
        {"Button3 pressed in the pass that releases",
         true,
         {{{}, down(100, 100)}, {{press(3, 150, 150), release(1, 150, 150)}, down(150, 150)}},
         2,
         true,
         {}},
        {"Button3 in the query of the pass that releases",
         true,
         {{{}, down(100, 100)}, {{release(1, 150, 150)}, {150, 150, true, true}}},
         2,
         true,
         {}},
        // Once the gesture is done, later events of its pass count no more.
        {"Button3 pressed after the tap", true,
         {{{press(1, 50, 60), release(1, 50, 60), press(3, 50, 60)}, up(40, 40)}}, 1, false, {50, 60, 0, 0}},
        {"Button3 pressed after a press without size", false,
         {{{press(1, 50, 60), press(3, 50, 60)}, up(40, 40)}}, 1, false, {50, 60, 0, 0}},
    };
    for (auto &c : cases) {
        PlacementGesture gesture(c.sized, 10);
        size_t taken = 0;
        for (auto &pass : c.passes) {
            if (gesture.isDone())
                break;
            for (auto &e : pass.events)
                gesture.event(e);
            gesture.sample(pass.sample);
            taken++;
        }
        EXPECT_TRUE(gesture.isDone()) << c.name;
        EXPECT_EQ(taken, c.taken) << c.name;
        EXPECT_EQ(gesture.isCancelled(), c.cancelled) << c.name;
        if (c.cancelled)
            continue;
        PlacementGesture::Placed placed = gesture.getPlaced();
        EXPECT_EQ(placed.x, c.placed.x) << c.name;
        EXPECT_EQ(placed.y, c.placed.y) << c.name;
        EXPECT_EQ(placed.width, c.placed.width) << c.name;
        EXPECT_EQ(placed.height, c.placed.height) << c.name;
    }
}

TEST(PlacementGesture, BandMovesOnlyToNewPointsOnTheGridFromThePress)
{
    PlacementGesture gesture(true, 10);
    EXPECT_EQ(gesture.event(press(1, 100, 100)), PlacementGesture::PRESSED);
    EXPECT_EQ(gesture.sample(up(100, 100)), PlacementGesture::NONE);  // older than the press
    struct {
        Sample sample;
        PlacementGesture::Step step;
        int x, y;
        bool shown;
    } steps[] = {
        {down(105, 108), PlacementGesture::NONE, 100, 100, false},  // still on the press's point
        {down(117, 104), PlacementGesture::DRAGGED, 110, 100, true},
        {down(119, 109), PlacementGesture::NONE, 110, 100, true},
        {down(83, 131), PlacementGesture::DRAGGED, 90, 130, true},
        {down(100, 100), PlacementGesture::DRAGGED, 100, 100, true},  // drawn, so still shown
    };
    for (auto &s : steps) {
        EXPECT_EQ(gesture.sample(s.sample), s.step) << s.sample.x << "," << s.sample.y;
        const PlacementGesture::Band &band = gesture.getBand();
        EXPECT_EQ(band.x0, 100);
        EXPECT_EQ(band.y0, 100);
        EXPECT_EQ(band.x, s.x) << s.sample.x << "," << s.sample.y;
        EXPECT_EQ(band.y, s.y) << s.sample.x << "," << s.sample.y;
        EXPECT_EQ(band.shown, s.shown) << s.sample.x << "," << s.sample.y;
    }
    // A query may press too, but once.
    PlacementGesture byQuery(true, 10);
    EXPECT_EQ(byQuery.sample(down(7, 8)), PlacementGesture::PRESSED);
    EXPECT_EQ(byQuery.event(press(1, 9, 9)), PlacementGesture::NONE);
    EXPECT_EQ(byQuery.sample(down(9, 9)), PlacementGesture::NONE);
}

}  // namespace
