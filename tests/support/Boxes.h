#ifndef QUORVEL_TEST_BOXES_H
#define QUORVEL_TEST_BOXES_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <X11/Intrinsic.h>

#include "framework/WidgetRef.h"

// Answers every message box and file box that opens while it lives, from an
// Xt timer (so also inside a box's own loop, where the code under test
// waits), and keeps what each showed. The answers are taken in turn, one per
// box of either kind (true: OK or Yes; false: Cancel or No); the last one
// repeats. A file box gets typed into its field first, unless typed is
// empty. Only one answerer may live at a time.
class Boxes {
public:
    explicit Boxes(std::vector<bool> answers = {true}, std::string typed = "");
    ~Boxes();
    Boxes(const Boxes &) = delete;
    Boxes &operator=(const Boxes &) = delete;

    // "title|text" of each box, in order: a message box's message, a file
    // box's field as the box opened.
    std::vector<std::string> seen;
    // When set, called with each box's index in seen before that box is
    // answered: what the user does elsewhere while the box waits. A box
    // opened meanwhile is answered in turn, inside it.
    std::function<void(size_t)> meanwhile;

private:
    static void tick(XtPointer self, XtIntervalId *);
    // False for a box shell taken before (it may be waiting for meanwhile).
    bool take(Widget shell);
    // Whether the next box is answered with OK; records title and text.
    bool next(Widget shell, const std::string &text);

    std::vector<bool> answers;
    std::string typed;
    XtIntervalId timer;
    std::vector<std::unique_ptr<WidgetRef>> taken;
};

#endif
