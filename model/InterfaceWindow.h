#ifndef QUORVEL_INTERFACEWINDOW_H
#define QUORVEL_INTERFACEWINDOW_H

#include "framework/KivView.h"

// The window of an interface on the test display, as the interface sees it.
// The live views make it (LiveHooks::makeWindow) as a view of the interface;
// the interface owns it, opens, closes, moves and sizes it, and forgets it
// when the window dies first.
class InterfaceWindow : public KivView {
public:
    using KivView::KivView;

    // Moves the window's shell to (x, y) of the screen.
    virtual void moveTo(short x, short y) = 0;
    virtual void setSize(unsigned short width, unsigned short height) = 0;
    // Puts the open window in front of every other window, and its
    // dialogs in front of it: no window manager may be there to do so.
    virtual void toFront() = 0;
};

#endif
