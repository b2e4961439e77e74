#ifndef QUORVEL_WIDGETCLIPBOARD_H
#define QUORVEL_WIDGETCLIPBOARD_H

#include "framework/core/Container.h"
#include "framework/core/RefArray.h"

class Lwidget;

// The widgets of Copy and Cut, and Paste of them: deep copies without
// parent, deleted when the clipboard is refilled.
class WidgetClipboard {
public:
    // The copies made by Copy and Cut.
    static Container<Lwidget> &contents();
    // Copy and Cut of the given widgets (selection order) into the clipboard.
    static void copy(RefArray<Lwidget> &widgets, char cut);
    // Whether there is a clipboard widget and target takes them all
    // (Lwidget::mayHold: a dialog shell takes one).
    static char canPaste(Lwidget *target);
    // A new copy of each clipboard widget added to target, then
    // CHANGE_CHILDREN on target; nothing when target does not take them
    // (canPaste) or has no room for the deepest of them (Lwidget::roomBelow).
    static void paste(Lwidget *target);
};

#endif
