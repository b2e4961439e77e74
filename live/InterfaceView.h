#ifndef QUORVEL_INTERFACEVIEW_H
#define QUORVEL_INTERFACEVIEW_H

#include "framework/core/Ref.h"
#include "model/InterfaceWindow.h"

class Linterface;
class WidgetView;

// The window of an interface on the test display: the live shell of the
// interface's top widget, wrapped as a window. The window manager's close
// hides the interface; the window dies with the interface or with the top
// widget's live view.
class InterfaceView : public InterfaceWindow {
public:
    // Makes the top widget's live view, which builds the interface's live
    // widgets on the test display (parent's connection), applies their
    // widget-valued resources and shows their dialogs, and takes its shell
    // as the window's. A top widget whose class makes no shell leaves the
    // window without one: it then never opens.
    InterfaceView(Widget parent, Linterface *interface);
    // Deletes the top view, which destroys the live widgets.
    ~InterfaceView() override;

    // The top view's death deletes the window.
    void delNotify(BaseRef *ref) override;
    void update(unsigned long) override {}
    void act(const char *) override {}
    const char *getName() override { return "InterfaceView"; }
    void wmDelete() override;

    void moveTo(short x, short y) override;
    void setSize(unsigned short width, unsigned short height) override;
    void toFront() override;
    Linterface *getInterface() { return linterface; }
    // The top widget's live view; null without top widget.
    WidgetView *getShell() { return topView; }
    // Makes s the window's shell: the top view made its live widgets anew.
    // A shell without managed child and without size gets 100 x 100, so
    // that it can be shown.
    void newPopupShell(Widget s);

private:
    Linterface *linterface;
    Ref<WidgetView> topView;  // owned
};

#endif
