#ifndef QUORVEL_MONKEY_DESK_H
#define QUORVEL_MONKEY_DESK_H

#include <string>
#include <vector>

#include <X11/Xlib.h>

// The monkey's view of the display and its hands on it: the top-level
// windows shown (no window manager runs, so they are the root's children),
// and real input through XTest, which grabs and pointer queries see.
class Desk {
public:
    struct TopWindow {
        Window id;
        int x, y, width, height;
        bool overrideRedirect;  // a menu, a drag icon, a quick help
        std::string title;      // WM_NAME
        std::string name;       // the instance name of WM_CLASS: the shell widget's name
        std::string className;  // the class of WM_CLASS
    };

    // Opens $DISPLAY; ok() tells whether it opened and has XTest.
    Desk();
    ~Desk();
    Desk(const Desk &) = delete;
    Desk &operator=(const Desk &) = delete;
    bool ok() const { return display != nullptr; }
    int width() const;
    int height() const;

    // The viewable top-level windows, lowest first.
    std::vector<TopWindow> windows();
    // The windows inside w, each with its place on the screen (name and
    // title empty).
    std::vector<TopWindow> descendants(Window w);

    void moveTo(int x, int y);
    void button(unsigned number, bool press);
    // Presses and lets go of the key of sym, with Shift when the symbol
    // needs it, and with the modifiers of mods (ShiftMask, ControlMask).
    void key(KeySym sym, unsigned mods = 0);
    // Holds the key of sym down, or lets it go.
    void hold(KeySym sym, bool press);
    // The keys of text's characters.
    void type(const std::string &text);
    // Lets go of every button and modifier key that is down.
    void releaseAll();
    // Moves the top-level window w to (x, y), as a window manager does.
    void move(Window w, int x, int y);
    // Sends what a window manager sends when the user closes w.
    void requestClose(Window w);

    // Waits until the server has handled every request, then ms more for
    // the clients to answer.
    void settle(int ms);

    // Whether a client holds the pointer grabbed (a menu, a drag, a
    // placement waiting for its click).
    bool pointerHeld();

    // Sends the client that made w a client message it has no use for, so
    // that it has something to read.
    void poke(Window w);

    Display *raw() const { return display; }

private:
    Display *display = nullptr;
};

#endif
