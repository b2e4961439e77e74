/*
 * Builds and serves the popup menu of one help section. createMenuEntries always adds ShowText and
 * adds the five editing commands only when a window is set and reports itself editable at the
 * moment the menu is built. act turns the model back into a HelpNode and does nothing without it
 * or without a window. It hands each command to the window, except Subsection, which it carries
 * out here by adding a child section and announcing the change.
 */
#include "editor/help/HelpNodeController.h"

#include "editor/help/HelpTreeView.h"
#include "editor/help/RyvHelp.h"
#include "framework/MsgCat.h"
#include "help/HelpNode.h"
#include "model/AppHooks.h"

HelpNodeController::HelpNodeController(HelpNode *node, View *view, RyvHelp *window)
    : Controller(node, view), window(window)
{
}

void HelpNodeController::createMenuEntries()
{
    static const char *const editing[] = {"EditTitle", "EditIdent", "Subsection", "Link", "Delete"};
    entries.add(new MenuEntry(this, MENU_PUSH, "ShowText", 0));
    if (window && window->isEditable())
        for (const char *name : editing)
            entries.add(new MenuEntry(this, MENU_PUSH, name, 0));
}

void HelpNodeController::act(MenuEntry *entry)
{
    // The cast yields null when the model is not a HelpNode, and then no command runs.
    HelpNode *node = dynamic_cast<HelpNode *>(getModel());
    if (!node || !window)
        return;
    if (entry->match("ShowText")) {
        window->setSelectedHelpNode(node, nullptr, 0);
    } else if (entry->match("EditTitle")) {
        window->editTitle(node);
    } else if (entry->match("EditIdent")) {
        window->editIdent(node);
    } else if (entry->match("Subsection")) {
        if (!node->canAddSection()) {
            // The buffer starts empty, so when there is no message catalogue showError still gets
            // a valid, empty string.
            char message[256] = "";
            if (msgCat)
                msgCat->getMsg(message, "HELP_NO_ID_LEFT");
            AppHooks::get().showError(message);
            return;
        }
        HelpNode *added = new HelpNode(node, 0);
        node->add(added);
        // The change is announced only after add, so anything reacting to it already finds the new
        // child in place.
        node->changed(CHANGE_CHILDREN);
        // A collapsed section opens to show its new one, whose row the
        // tree makes when the command is through.
        if (HelpTreeView *tree = window->getTreeView())
            tree->expand(node);
    } else if (entry->match("Link")) {
        window->insertLink(node);
    } else if (entry->match("Delete")) {
        window->deleteSection(node);
    }
}
