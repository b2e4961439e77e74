#ifndef QUORVEL_MONKEY_MONKEY_H
#define QUORVEL_MONKEY_MONKEY_H

#include <csignal>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/program/monkey/ProgramUnderTest.h"
#include "tests/program/monkey/Desk.h"

// Random but plausible use of the program: menus and their entries, clicks,
// placing widgets from the palette, drags with each button, popup menus,
// keys and typing, and answers to its boxes. Every action draws the same
// count of random numbers from the seed, whatever it finds on the screen, so
// a seed plays the same actions again as long as the program shows the same
// windows. Each action is written to the log before it is played.
class Monkey {
public:
    Monkey(Desk &screen, ProgramUnderTest &program, uint64_t seed, std::ostream &log);

    // Plays until seconds have passed or the program fails; "" or why it
    // failed (a sanitizer's report, a crash, a window that stopped
    // answering).
    std::string play(double seconds);
    // Ends play after the action under way; safe in a signal handler.
    static void stopSoon() { stopping = 1; }
    long actions() const { return count; }
    long restarts() const { return starts - 1; }

    // Starts the program with args and waits for its main window; "" or
    // why it did not come.
    std::string startProgram(const std::string &args);

private:
    using Win = Desk::TopWindow;
    static volatile sig_atomic_t stopping;
    static const int draws = 10;  // random numbers per action
    Desk &screen;
    ProgramUnderTest &program;
    uint64_t state;
    std::ostream &log;
    long count = 0;
    long starts = 0;
    double elapsed = 0;
    long long heldSince = 0;  // when the pointer was first seen held, or 0
    double r[draws];

    double unit();
    void draw();
    void note(const std::string &what);

    // The windows the monkey may aim at: no box of files (its lists lead
    // out of the scratch folder), no menu.
    std::vector<Win> targets(const std::vector<Win> &all) const;
    // The top window under (x, y), or null.
    static const Win *under(const std::vector<Win> &all, int x, int y);
    static bool isFileBox(const Win &w);
    static bool isMessageBox(const Win &w) { return w.name == "MessageBoxShell"; }
    // A point of w from two fractions; false when a box of files covers it.
    bool pointIn(const std::vector<Win> &all, const Win &w, double fx, double fy, int &x, int &y) const;
    // A point on no window, or false.
    bool emptyPoint(const std::vector<Win> &all, int &x, int &y) const;

    // Places the top-level windows that came up since the last action where
    // a window manager would: apart, each at a point of its own on the
    // screen, rather than all in the top left corner.
    void placeNewWindows(std::vector<Win> &all);
    std::vector<Window> placed;

    void act();
    void answerFileBox(const Win &box);
    void answerMessageBox(const Win &box);
    void menuBar(const std::vector<Win> &all);
    void click(const std::vector<Win> &all, unsigned button, int times);
    void drag(const std::vector<Win> &all, unsigned button, bool toEmpty);
    void place(const std::vector<Win> &all);
    void keys();
    void typing(const std::vector<Win> &all);
    void close(const std::vector<Win> &all);
    // Clicks an entry of the menu posted last, when one came up since
    // before; else lets it be.
    void pickEntry(const std::vector<Win> &before, double fx, double fy);

    void press(unsigned button, int x, int y);
    void release(unsigned button, int x, int y);
    void glide(int fromX, int fromY, int toX, int toY, int steps);

    // "" or why the program failed; restarts it when it ended as a user
    // ends it.
    std::string check(bool probe);
};

#endif
