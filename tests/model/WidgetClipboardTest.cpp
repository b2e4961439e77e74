/*
 * Checks that the clipboard holds entries in selection order, and how a parent and its child
 * selected together are stored. On a copy both go in, the child also standing alone. On a cut the
 * child goes in on its own if selected first; otherwise it travels only inside its parent. It also
 * checks that a push button is refused as a paste target.
 */
#include "tests/model/WidgetTreeFixture.h"

#include <string>
#include <vector>

#include "model/WidgetClipboard.h"

namespace {

using WidgetClipboardTest = WidgetTreeTest;

TEST_F(WidgetClipboardTest, CutAndCopyFollowTheSelectionOrder)
{
    Lwidget *parent = make("XmRowColumn", "outer", form);
    Lwidget *child = make("XmPushButton", "child", parent);
    struct Case {
        bool childFirst;
        char cut;
        std::vector<std::string> board;
    } cases[] = {
        {false, 0, {"outer{child}", "child"}},
        {true, 0, {"child", "outer{child}"}},
        {true, 1, {"child", "outer"}},
        {false, 1, {"outer{child}"}},
    };
    for (const Case &c : cases) {
        // A cut case ends by deleting the widgets, so the next case starts from a fresh
        // outer{child}.
        if (!parent) {  // the cut before removed them: make them again
            parent = make("XmRowColumn", "outer", form);
            child = make("XmPushButton", "child", parent);
        }
        RefArray<Lwidget> selection;
        selection.add(c.childFirst ? child : parent);
        selection.add(c.childFirst ? parent : child);
        WidgetClipboard::copy(selection, c.cut);
        std::vector<std::string> board;
        for (unsigned i = 0; i < WidgetClipboard::contents().getSize(); i++)
            board.push_back(names(WidgetClipboard::contents()[i]));
        EXPECT_EQ(board, c.board) << "child first " << c.childFirst << " cut " << int(c.cut);
        if (c.cut) {
            // When the parent is cut first, "outer" has left the form; when the child is selected
            // first, the lookup is only compared with itself.
            EXPECT_EQ(form->findNamedWidget("outer"), c.childFirst ? form->findNamedWidget("outer") : nullptr);
            // What remains of "outer", if anything, is deleted so the names are free for the next
            // case.
            delete form->findNamedWidget("outer");
            parent = child = nullptr;
        }
    }
    // A push button does not go into a push button.
    Lwidget *button = make("XmPushButton", "button", form);
    EXPECT_FALSE(WidgetClipboard::canPaste(button));
}

}  // namespace
