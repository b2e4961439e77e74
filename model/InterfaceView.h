#ifndef QUORVEL_INTERFACEVIEW_H
#define QUORVEL_INTERFACEVIEW_H

#include "framework/KivView.h"

class Linterface;

// The window of an interface on the test display: the live shell of the
// interface's top widget, wrapped as a window. The window manager's close
// hides the interface; the window dies with the interface.
class InterfaceView : public KivView {
public:
    // Makes the shell: a popup shell of the top widget's class on the test
    // display (parent's connection), named after the top widget and set up
    // from its resources. A shell that would have no size gets 100 x 100, so
    // that it can be shown. A top widget whose class makes no shell leaves
    // the window without one: it then never opens.
    InterfaceView(Widget parent, Linterface *interface);

    void update(unsigned long) override {}
    void act(const char *) override {}
    const char *getName() override { return "InterfaceView"; }
    void wmDelete() override;

    void moveTo(short x, short y);
    void setSize(unsigned short width, unsigned short height);
    Linterface *getInterface() { return linterface; }

private:
    Linterface *linterface;
};

#endif
