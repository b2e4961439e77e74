#ifndef QUORVEL_HELPNODECONTROLLER_H
#define QUORVEL_HELPNODECONTROLLER_H

#include "framework/Controller.h"

class HelpNode;
class RyvHelp;

// The popup menu of a section in a help window's contents tree: ShowText
// always; in an editable window also EditTitle, EditIdent, Subsection, Link
// (the text selection becomes a link to the section) and Delete.
class HelpNodeController : public Controller {
public:
    HelpNodeController(HelpNode *node, View *view, RyvHelp *window);

    void createMenuEntries() override;
    void actOnce(MenuEntry *) override {}
    void act(MenuEntry *entry) override;

private:
    RyvHelp *window;
};

#endif
