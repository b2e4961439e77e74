#ifndef QUORVEL_INTERFACECONTROLLER_H
#define QUORVEL_INTERFACECONTROLLER_H

#include "framework/Controller.h"
#include "framework/core/RefArray.h"

class Lfile;
class Linterface;

// The popup menu of an interface's icon: browse, save, save as, link,
// generate, show, hide and delete, each run on every selected interface. A
// double click shows the interface.
class InterfaceController : public Controller {
public:
    InterfaceController(Linterface *interface, View *view);

    void createMenuEntries() override;
    void actOnce(MenuEntry *) override {}
    void act(MenuEntry *e) override;
    void defaultAction() override;

    // Writes each generated file in order, printing a line for each on
    // standard output (written, or the system error); when any failed, one
    // error box follows. The number of failures.
    static int writeGenerated(RefArray<Lfile> &files);

private:
    Linterface *getInterface();
    void save();
    void saveAs();
    // The tree of the interface's widgets in its browser window.
    void browse();
    // A click into a container of another interface places a link to this
    // one there.
    void createLink();
    // Writes the interface's generated files in the project's language,
    // the files the user edits left out.
    void generate();
    void askDelete();
};

#endif
