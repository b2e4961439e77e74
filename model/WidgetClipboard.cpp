#include "model/WidgetClipboard.h"

#include <algorithm>

#include "model/Lcreator.h"
#include "model/Lwidget.h"

Container<Lwidget> &WidgetClipboard::contents()
{
    // Lives as long as the process: widgets dying at exit still leave it.
    static Container<Lwidget> *board = new Container<Lwidget>;
    return *board;
}

void WidgetClipboard::copy(RefArray<Lwidget> &widgets, char cut)
{
    Container<Lwidget> &board = contents();
    while (board.getSize() > 0) {
        if (Lwidget *w = board[0])
            delete w;
        else
            board.remove(nullptr);
    }
    // Entries stay while their widgets die, so that a widget cut with an
    // ancestor selected before it is seen dead and skipped.
    RefArray<Lwidget> selection;
    selection.setRemoveOnDelete(0);
    for (unsigned i = 0; i < widgets.getSize(); i++)
        selection.add(widgets[i]);
    for (unsigned i = 0; i < selection.getSize(); i++) {
        Lwidget *w = selection[i];
        if (!w)
            continue;
        board.add(w->copy());
        if (cut)
            delete w;  // its parent announces the loss
    }
}

char WidgetClipboard::canPaste(Lwidget *target)
{
    Container<Lwidget> &board = contents();
    if (!target || board.getSize() == 0)
        return 0;
    for (unsigned i = 0; i < board.getSize(); i++)
        if (!board[i] || !target->asChildOk(board[i]))
            return 0;
    // Each alone may fit where two do not.
    return board.getSize() == 1 || !target->getClass() || !target->getClass()->holdsOneChild();
}

void WidgetClipboard::paste(Lwidget *target)
{
    if (!canPaste(target))
        return;
    Container<Lwidget> &board = contents();
    unsigned levels = 0;
    for (unsigned i = 0; i < board.getSize(); i++)
        if (Lwidget *w = board[i])
            levels = std::max(levels, w->countLevels());
    if (!Lwidget::roomBelow(target, levels))
        return;
    for (unsigned i = 0; i < board.getSize(); i++)
        if (Lwidget *w = board[i])
            target->add(w->copy());
    target->changed(CHANGE_CHILDREN);
}
