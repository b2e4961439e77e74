/*
 * Tests the drop rules on the model alone. `WidgetDrop::targetFor` picks which widget takes a
 * dropped one, and `WidgetDrop::place` moves or copies it at once, filling a `Notify` that
 * `WidgetDrop::announce` later sends to the views. A refused placement returns false and reports a
 * fault through `hooks`.
 */
#include "tests/live/LiveFixture.h"

#include <string>
#include <vector>

#include "designfile/YRecords.h"
#include "live/WidgetDrop.h"
#include "model/Lproperty.h"

namespace {

using WidgetDropTest = LiveFixture;

// Which widget takes a dropped one, by the classes and the tree.
TEST_F(WidgetDropTest, TheTakerIsTheTargetItsParentOrNone)
{
    Linterface *ifc = newInterface();
    Lwidget *shell = ifc->getShell();
    Lwidget *form = add(shell, "XmForm", "form", 0, 0);
    Lwidget *radio = add(form, "XmCreateRadioBox", "radio", 0, 0);
    Lwidget *toggle = add(radio, "XmToggleButton", "toggle", 0, 0);
    Lwidget *inner = add(form, "XmForm", "inner", 0, 0);
    Lwidget *button = add(inner, "XmPushButton", "button", 0, 0);
    // Made with no parent, outside any interface, so the test deletes it itself.
    Lwidget *loose = new Lwidget(Lcreator::getClass("XmPushButton"), "loose", Lwhere());
    struct Case {
        const char *what;
        Lwidget *target, *dragged;
        bool move;
        Lwidget *taker;
    } cases[] = {
        {"a container", form, button, false, form},
        {"a button: its parent", button, toggle, false, inner},
        {"itself, moved: its parent", inner, inner, true, form},
        {"itself, copied: inside", inner, inner, false, inner},
        {"its own subtree, moved", inner, form, true, nullptr},
        {"its own subtree, copied", inner, form, false, inner},
        {"a radio box takes toggles", radio, toggle, true, radio},
        {"a radio box refuses buttons: its parent", radio, button, true, form},
        {"the shell takes a form", shell, inner, true, shell},
        {"a shell goes nowhere", form, shell, false, nullptr},
        {"a button without parent", loose, button, false, nullptr},
    };
    // Each case gives target, dragged widget and move flag; `nullptr` as taker means the drop is
    // refused.
    for (const Case &c : cases)
        EXPECT_EQ(WidgetDrop::targetFor(c.target, c.dragged, c.move), c.taker) << c.what;
    delete loose;
}

// A placement changes the tree at once and names what the end of the drop
// tells; an invalid drop is refused before it (WidgetView::isDropValid).
TEST_F(WidgetDropTest, PlacingMovesOrCopiesAndNamesTheWidgetsToTell)
{
    Linterface *ifc = newInterface();
    Lwidget *form = add(ifc->getShell(), "XmForm", "form", 0, 0);
    Lwidget *left = add(form, "XmForm", "left", 0, 0);
    Lwidget *right = add(form, "XmForm", "right", 0, 0);
    Lwidget *button = add(left, "XmPushButton", "button", 0, 0);
    auto names = [](WidgetDrop::Notify &n) {
        std::string s;
        // The three `Notify` fields are printed in the order newParent, moved, oldParent, with "-"
        // for an empty one. Each is cast through its own type to `Model` and named through
        // `Iconable`.
        for (Model *m : {(Model *)(Lwidget *)n.newParent, (Model *)(Lwidget *)n.moved,
                         (Model *)(TreeNodeBase *)n.oldParent})
            s += std::string(s.empty() ? "" : " ") + (m ? dynamic_cast<Iconable *>(m)->getName() : "-");
        return s;
    };
    WidgetDrop::Notify notify;

    // A copy into an empty form: only the new parent is noted, and the copy takes a fresh name.
    ASSERT_TRUE(WidgetDrop::place(right, button, false, 5, 6, notify));
    EXPECT_EQ(names(notify), "right - -");
    // `right` had no children, so its first child is the copy.
    Lwidget *copy = (*right)[0];
    EXPECT_STREQ(copy->getName(), "button_1");
    EXPECT_EQ(copy->getProperties()->getResource("x"), 5);
    // A copy leaves the original in `left`.
    EXPECT_EQ(left->getSize(), 1u);

    // A move within the same parent changes only the position, so only the moved widget is noted.
    ASSERT_TRUE(WidgetDrop::place(left, button, true, 7, 8, notify));
    EXPECT_EQ(names(notify), "- button -");
    EXPECT_EQ(button->getProperties()->getResource("y"), 8);

    // A move to another parent notes both parents and no moved widget.
    ASSERT_TRUE(WidgetDrop::place(right, button, true, 9, 10, notify));
    EXPECT_EQ(names(notify), "right - left");
    EXPECT_EQ(button->getParent(), right);
    EXPECT_EQ(left->getSize(), 0u);

    // The end of the drop tells them; the views rebuild.
    show(ifc);
    // `notify` is reused: `announce` sends it and leaves all three fields empty.
    WidgetDrop::place(left, copy, true, 0, 0, notify);
    WidgetDrop::announce(notify);
    processPending();
    EXPECT_EQ(names(notify), "- - -");
    EXPECT_EQ(XtParent(live(copy)), live(left));
    // After the copy moved back to `left`, `right`'s view holds only `button`.
    EXPECT_EQ(WidgetView::findWidget(right)->getChildren().getSize(), 1u);
}

// A drop that would nest widgets deeper than a file may hold is refused with
// a message and leaves the tree as it was.
TEST_F(WidgetDropTest, NoDropNestsWidgetsTooDeep)
{
    Linterface *ifc = newInterface();
    Lwidget *form = add(ifc->getShell(), "XmForm", "form", 0, 0);
    Lwidget *first = add(form, "XmPushButton", "first", 0, 0);
    add(form, "XmPushButton", "second", 0, 0);
    Lwidget *deepest = form;
    // Levels are counted from 3, so `form` is level 2 and `deepest` sits at level `Y_MAX_DEPTH`.
    // Anything placed inside it would be one level deeper.
    for (unsigned level = 3; level <= Y_MAX_DEPTH; level++)
        deepest = add(deepest, "XmForm", ("f" + std::to_string(level)).c_str(), 0, 0);
    const std::string refusal = "Cannot place widgets inside 'f" + std::to_string(Y_MAX_DEPTH) +
                                "': they would nest deeper than " + std::to_string(Y_MAX_DEPTH) + " levels.";
    for (bool move : {false, true}) {
        // Cleared each pass so that only this placement's message is compared.
        hooks.faults.clear();
        WidgetDrop::Notify notify;
        EXPECT_FALSE(WidgetDrop::place(deepest, first, move, 0, 0, notify)) << "move " << move;
        EXPECT_EQ(hooks.faults, std::vector<std::string>{refusal}) << "move " << move;
        EXPECT_EQ(deepest->getSize(), 0u) << "move " << move;
        // The tree is unchanged: `first` is still first, and `form` keeps `first`, `second` and
        // `f3`.
        EXPECT_EQ((*form)[0], first) << "move " << move;
        EXPECT_EQ(form->getSize(), 3u) << "move " << move;
    }
}

}  // namespace
