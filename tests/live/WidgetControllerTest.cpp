/*
 * Tests the popup menu of widgets: which entries it shows on a live widget, a tree item or an
 * icon, for one or several selected widgets. It also tests what Copy, Cut, Paste, Align, Delete,
 * Visibility, Edit, MenuEdit, Browse and Rename do. TestEditors records the editor requests
 * instead of opening editors. popup builds one controller per widget, pops up the first with all
 * of them as the selection and takes the menu down at once; describe flattens the entries into a
 * string and choose runs an entry's callback. The fixture builds a form with three buttons, a row
 * column and a form dialog, shows it and empties the clipboard.
 */
#include "tests/live/LiveFixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <X11/Shell.h>
#include <Xm/ToggleB.h>

#include "framework/MenuEntry.h"
#include "framework/TreeView.h"
#include "live/WidgetController.h"
#include "live/WidgetIconView.h"
#include "live/WidgetTreeView.h"
#include "model/Lproperty.h"
#include "model/WidgetClipboard.h"
#include "tests/support/Boxes.h"

namespace {

// Editors that note what they were asked for; the menu editor takes row
// columns.
class TestEditors : public WidgetController::Editors {
public:
    void showResourceEditor(Lwidget *w) override { log.push_back(std::string("resources:") + w->getName()); }
    // Only XmRowColumn widgets count as menu-editable, which is what adds MenuEdit to the rows
    // widget's menu.
    char isMenuEditable(Lwidget *w) override { return std::strcmp(w->getClass()->getName(), "XmRowColumn") == 0; }
    void showMenuEditor(Lwidget *w) override { log.push_back(std::string("menu:") + w->getName()); }
    std::vector<std::string> log;
};

// Sizes kept as given: a push button's live size never flows back.
class WidgetControllerTest : public LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        // Installed before any controller exists, and removed in TearDown only after every
        // controller is deleted.
        WidgetController::Editors::install(&editors);
        ifc = newInterface();
        // The shell's own width and height resources are set to the form's 400 x 300.
        ifc->getShell()->getProperties()->setResource("width", 400L);
        ifc->getShell()->getProperties()->setResource("height", 300L);
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 400, 300);
        b1 = add(form, "XmPushButton", "b1", 10, 10, 100, 30);
        b2 = add(form, "XmPushButton", "b2", 50, 60, 60, 20);
        b3 = add(form, "XmPushButton", "b3", 5, 100, 150, 40);
        rows = add(form, "XmRowColumn", "rows", 200, 10);
        dialog = add(form, "XmCreateFormDialog", "dialog", 0, 0, 100, 80);
        show(ifc);
        RefArray<Lwidget> none;
        WidgetClipboard::copy(none, 0);  // empties the clipboard
    }
    void TearDown() override
    {
        deleteControllers();
        WidgetController::Editors::install(nullptr);
        LiveFixture::TearDown();
    }

    void deleteControllers()
    {
        // Each pass deletes the first controller, so the loop ends only as each deletion takes
        // that controller out of the array.
        while (controllers.getSize())
            delete (Controller *)controllers[0];
    }

    // Builds the menu of widgets (the first one's menu) raised on views,
    // over parent, as the views do.
    Controller *popup(std::vector<Lwidget *> widgets, std::vector<View *> views, Widget parent)
    {
        // The earlier menu's controllers go first, so controllers holds just this selection.
        deleteControllers();
        for (size_t i = 0; i < widgets.size(); i++)
            controllers.add(new WidgetController(widgets[i], views[i]));
        // The whole array is passed as the selection, which is what lets menus of several widgets
        // enable Align.
        controllers[0]->popupMenu(parent, 5, 5, controllers);
        // Taken down at once: a posted menu grabs the pointer and keyboard.
        Widget menu = controllers[0]->getMenuWidget();
        XtUnmanageChild(menu);
        // XSync sends the unmap to the server before the pending events are processed.
        XSync(XtDisplay(menu), False);
        processPending();
        return controllers[0];
    }
    Controller *popupLive(std::vector<Lwidget *> widgets)
    {
        std::vector<View *> views;
        // Each widget's own live view, on which the live widget's menu is raised.
        for (Lwidget *w : widgets)
            views.push_back(WidgetView::findWidget(w));
        return popup(widgets, views, live(ifc->getShell()));
    }

    // The shown entries in order: name, "-" when insensitive, "=on" or
    // "=off" for a toggle.
    static std::string describe(Controller *c)
    {
        std::string text;
        RefArray<MenuEntry> &entries = c->getEntries();
        for (unsigned i = 0; i < entries.getSize(); i++) {
            MenuEntry *e = entries[i];
            // Hidden entries are left out, so an entry that one widget of the selection lacks does
            // not appear.
            if (!e->getVisible())
                continue;
            text += text.empty() ? "" : " ";
            text += e->getName();
            if (!e->getSensitive())
                text += "-";
            // A toggle also shows its button's state, as in Visibility=on.
            if (e->getType() == MENU_TOGGLE)
                text += e->getToggleButtonValue() ? "=on" : "=off";
        }
        return text;
    }

    // Chooses the entry as its button would; a toggle is set to on first.
    void choose(Controller *c, const char *name, char on = 0)
    {
        RefArray<MenuEntry> &entries = c->getEntries();
        for (unsigned i = 0; i < entries.getSize(); i++) {
            MenuEntry *e = entries[i];
            // Only the first entry that matches name is chosen.
            if (!e->match(name))
                continue;
            if (e->getType() == MENU_TOGGLE)
                XmToggleButtonSetState(e->getWidget(), on, False);
            MenuEntry::menuEntryCB(e->getWidget(), e, nullptr);
            return;
        }
        ADD_FAILURE() << "no entry " << name;
    }

    static std::vector<std::string> childNames(Lwidget *w)
    {
        std::vector<std::string> names;
        for (unsigned i = 0; i < w->getSize(); i++)
            names.push_back((*w)[i]->getName());
        return names;
    }

    // Reads the model's stored resource, not the live widget, so sizes are those given to add.
    static long resource(Lwidget *w, const char *name) { return w->getProperties()->getResource(name); }

    TestEditors editors;
    RefArray<Controller> controllers;
    Linterface *ifc = nullptr;
    Lwidget *form = nullptr, *b1 = nullptr, *b2 = nullptr, *b3 = nullptr, *rows = nullptr, *dialog = nullptr;
};

// With one widget only the Align header is sensitive; each Align entry needs a second widget to
// align against.
const char *const aligns = "Align AlignLeft- AlignRight- AlignTop- AlignBottom- AlignHCenter- AlignVCenter- "
                           "AlignWidth- AlignHeight-";

TEST_F(WidgetControllerTest, EntriesFollowTheViewTheWidgetAndTheSelection)
{
    std::string live = std::string("Edit Browse ") + aligns + " Sep Cut Copy Paste- Sep Refresh Sep Delete";
    EXPECT_EQ(describe(popupLive({form})), live);
    // A form dialog adds the Visibility toggle, on while the dialog is shown.
    EXPECT_EQ(describe(popupLive({dialog})), std::string("Edit Browse ") + aligns +
                                                 " Sep Cut Copy Paste- Sep Visibility=on Refresh Sep Delete");
    EXPECT_EQ(describe(popupLive({rows})), std::string("Edit Browse MenuEdit ") + aligns +
                                               " Sep Cut Copy Paste- Sep Refresh Sep Delete");
    // Several widgets: the Align entries work; an entry one of them lacks
    // is not shown.
    EXPECT_EQ(describe(popupLive({rows, b1, b2})),
              "Edit Browse Align AlignLeft AlignRight AlignTop AlignBottom AlignHCenter AlignVCenter AlignWidth "
              "AlignHeight Sep Cut Copy Paste- Sep Refresh Sep Delete");

    // In a tree: Rename, no Align.
    Widget shell = canvasShell();
    // A tree of the whole interface, on a separate canvas shell; its item for form is found by its
    // model.
    WidgetTreeView tree(ifc->getShell(), shell, nullptr);
    XtManageChild(tree.getTop());
    showShell(shell);
    SensitiveRec *formItem = nullptr;
    for (unsigned i = 0; i < tree.getItems().getSize(); i++)
        if (tree.getItems()[i]->getModel() == form)
            formItem = tree.getItems()[i];
    ASSERT_TRUE(formItem);
    EXPECT_EQ(describe(popup({form}, {formItem}, tree.getWidget())),
              "Edit Browse Rename Sep Cut Copy Paste- Sep Refresh Sep Delete");

    // An icon of a widget that has no live widget.
    Lwidget *loose = new Lwidget(Lcreator::getClass("XmForm"), "loose", Lwhere());
    add(loose, "XmPushButton", "inside", 0, 0);
    {
        WidgetIconView icons(loose, shell, nullptr);
        XtManageChild(icons.getTop());
        ASSERT_EQ(icons.getItems().getSize(), 1u);
        // A widget without a live widget gets no Refresh, but its icon still gets Rename.
        EXPECT_EQ(describe(popup({(*loose)[0]}, {icons.getItems()[0]}, icons.getWidget())),
                  "Edit Browse Rename Sep Cut Copy Paste- Sep Delete");
        // The controllers are deleted while the icon view and its items still exist.
        deleteControllers();
    }
    delete loose;
    deleteControllers();
    // The tree's shell goes last, after the controllers raised on its items.
    XtDestroyWidget(shell);
}

TEST_F(WidgetControllerTest, PasteIsOfferedWhereTheClipboardsWidgetsMayGo)
{
    choose(popupLive({b1}), "Copy");
    // The trailing space tells a sensitive Paste from Paste-.
    EXPECT_TRUE(describe(popupLive({form})).find("Paste ") != std::string::npos);
    // A push button cannot take the copied push button as a child.
    EXPECT_TRUE(describe(popupLive({b2})).find("Paste- ") != std::string::npos);
    // A form and a push button selected: one of them cannot take it.
    EXPECT_TRUE(describe(popupLive({form, b2})).find("Paste- ") != std::string::npos);
}

TEST_F(WidgetControllerTest, CopyThenPasteTwiceAddsTwoCopiesWithDistinctNames)
{
    choose(popupLive({b1}), "Copy");
    Controller *menu = popupLive({form});
    choose(menu, "Paste");
    choose(popupLive({form}), "Paste");
    std::vector<std::string> names = childNames(form);
    // Five children at the start plus the two pasted copies.
    ASSERT_EQ(names.size(), 7u);
    std::sort(names.begin(), names.end());
    // After sorting, any name held twice would sit next to itself.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a name twice";
    // Cut takes the originals of every selected widget.
    choose(popupLive({b2, b3}), "Cut");
    EXPECT_EQ(WidgetClipboard::contents().getSize(), 2u);
    // The seven children less the two that were cut.
    EXPECT_EQ(form->getSize(), 5u);
}

TEST_F(WidgetControllerTest, AlignSetsEveryWidgetAgainstTheFirstOfTheSelection)
{
    // b1 is first, so its right edge at 10 + 100 is where every other selected widget's right edge
    // moves.
    choose(popupLive({b1, b2, b3}), "AlignRight");
    EXPECT_EQ(resource(b1, "x"), 10);
    EXPECT_EQ(resource(b2, "x"), 10 + 100 - 60);
    EXPECT_EQ(resource(b3, "x"), 10 + 100 - 150);
    // Now b3, 40 high, is the reference for b1.
    choose(popupLive({b3, b1}), "AlignHeight");
    EXPECT_EQ(resource(b1, "height"), 40);
    EXPECT_EQ(resource(b2, "height"), 20);  // not selected
}

TEST(WidgetControllerAlign, PositionsInSigned16BitsSizesUnsignedHalvesTowardsZero)
{
    using Box = WidgetController::Box;
    struct {
        const char *entry;
        Box r, w;
        long expected;
    } cases[] = {
        {"AlignLeft", {10, 20, 100, 50}, {0, 0, 30, 30}, 10},
        {"AlignTop", {10, 20, 100, 50}, {0, 0, 30, 30}, 20},
        {"AlignRight", {10, 20, 100, 50}, {0, 0, 30, 30}, 80},
        {"AlignBottom", {10, 20, 100, 50}, {0, 0, 30, 30}, 40},
        {"AlignHCenter", {10, 0, 100, 0}, {0, 0, 51, 0}, 34},
        {"AlignVCenter", {0, 0, 0, 10}, {0, 0, 0, 5}, 2},  // -5 / 2 is -2, not -3
        {"AlignWidth", {0, 0, 65535, 0}, {0, 0, 3, 0}, 65535},
        {"AlignHeight", {0, 0, 0, 7}, {0, 0, 0, 3}, 7},
        {"AlignLeft", {65526, 0, 0, 0}, {0, 0, 0, 0}, -10},      // x read as 16 bits
        {"AlignRight", {32000, 0, 1000, 0}, {0, 0, 0, 0}, -32536},  // 33000 cut to 16 bits
        {"AlignWidth", {0, 0, 65536 + 40, 0}, {0, 0, 0, 0}, 40},
    };
    for (auto &c : cases) {
        // alignedValue takes the entry, the reference box, then the aligned widget's box.
        // AlignRight gives 10 + 100 - 30 = 80, and AlignHCenter gives 10 + (100 - 51) / 2 = 34.
        EXPECT_EQ(WidgetController::alignedValue(c.entry, c.r, c.w), c.expected) << c.entry;
        // Every align entry names a resource to set.
        EXPECT_TRUE(WidgetController::alignResource(c.entry)) << c.entry;
    }
    EXPECT_STREQ(WidgetController::alignResource("AlignVCenter"), "y");
    EXPECT_STREQ(WidgetController::alignResource("AlignWidth"), "width");
    // Any other entry names none.
    EXPECT_EQ(WidgetController::alignResource("Delete"), nullptr);
}

TEST_F(WidgetControllerTest, DeleteAsksFirstForAWidgetWithChildren)
{
    Ref<Lwidget> held(form);
    {
        // The box answers No, and what it showed is recorded as title|message.
        Boxes no({false});
        choose(popupLive({form}), "Delete");
        EXPECT_EQ(no.seen, std::vector<std::string>{
                               "Quorvel - Delete widget|Widget 'form' has children.\nDo you really want to delete it."});
    }
    // Answering No leaves the widget in place.
    ASSERT_FALSE(held.isNil()) << "No deleted it";

    // Without children at once: a box would get No.
    {
        Boxes none({false});
        Ref<Lwidget> leaf(b1);
        choose(popupLive({b1}), "Delete");
        EXPECT_TRUE(leaf.isNil());
        // The predicate never holds, so events keep running until the 200 timeout, and a late box
        // would still be seen.
        runUntil([] { return false; }, 200);
        EXPECT_TRUE(none.seen.empty());
    }

    Boxes yes({true});
    choose(popupLive({form}), "Delete");
    EXPECT_EQ(yes.seen.size(), 1u);
    EXPECT_TRUE(held.isNil());
    // Answering Yes removes the form from the shell, leaving it no children.
    EXPECT_EQ(ifc->getShell()->getSize(), 0u);
}

// The boxes take no grab: while "has children" waits, the user may pop up
// another menu, of a canvas (every canvas's popups share one list) or of a
// live widget. Yes still deletes the widget that asked.
TEST_F(WidgetControllerTest, APopupWhileTheQuestionWaitsLeavesTheDeleteItsWidget)
{
    for (bool onCanvas : {true, false}) {
        SCOPED_TRACE(onCanvas ? "a tree's menu" : "a live widget's menu");
        Linterface *i = newInterface();
        Lwidget *box = add(i->getShell(), "XmForm", "box", 0, 0, 200, 100);
        Lwidget *inside = add(box, "XmPushButton", "inside", 10, 10, 80, 30);
        show(i);
        Widget shell = canvasShell();
        WidgetTreeView tree(i->getShell(), shell, nullptr);
        XtManageChild(tree.getTop());
        showShell(shell);
        // Raises the menu either on the tree item or on the live widget, depending on the pass.
        auto popupOn = [&](Lwidget *w) { return onCanvas ? popupOnItem(&tree, w) : popupOnLive(w); };

        Ref<Lwidget> held(box);
        Controller *asking = popupOn(box);
        ASSERT_TRUE(asking);
        Boxes yes({true});
        // Runs while the Delete question waits, popping up a second menu, for inside.
        later([&] { popupOn(inside); }, 0);
        choose(asking, "Delete");
        EXPECT_EQ(yes.seen.size(), 1u);
        // The asking menu's widget, box, is the one deleted, not inside.
        EXPECT_TRUE(held.isNil());
        XtDestroyWidget(shell);
    }
}

TEST_F(WidgetControllerTest, VisibilityStoresTheSettingAndShowsOrHidesTheLiveDialog)
{
    ASSERT_TRUE(XtIsManaged(live(dialog)));
    // Turning the toggle off both stores showDialog as 0 for the live view and unmanages the live
    // dialog.
    choose(popupLive({dialog}), "Visibility", 0);
    processPending();
    char shown = 1;
    EXPECT_TRUE(dialog->getVDBoolean(WidgetView::findWidget(dialog), "showDialog", shown));
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(XtIsManaged(live(dialog)));
    // A new menu reads the stored setting back.
    EXPECT_NE(describe(popupLive({dialog})).find("Visibility=off"), std::string::npos);
    choose(popupLive({dialog}), "Visibility", 1);
    processPending();
    EXPECT_TRUE(XtIsManaged(live(dialog)));
}

TEST_F(WidgetControllerTest, EditorsAndRenamingAreReachedFromTheMenuAndTheDoubleClick)
{
    // Edit asks for the resource editor of every selected widget, in order.
    choose(popupLive({b1, rows}), "Edit");
    choose(popupLive({rows}), "MenuEdit");
    // A default action with no view also opens the resource editor.
    WidgetController(b2, nullptr).defaultAction();
    EXPECT_EQ(editors.log, (std::vector<std::string>{"resources:b1", "resources:rows", "menu:rows", "resources:b2"}));
    unsigned windows = KivView::getViews().getSize();
    choose(popupLive({b1, b2}), "Browse");
    // Browse opens one browser window per selected widget.
    EXPECT_EQ(KivView::getViews().getSize(), windows + 2);
    delete b1;  // its browser goes with it
    delete b2;

    Widget shell = canvasShell();
    WidgetTreeView tree(form, shell, nullptr);
    XtManageChild(tree.getTop());
    showShell(shell);
    SensitiveRec *item = tree.getItems()[1];
    choose(popup({(Lwidget *)item->getModel()}, {item}, tree.getWidget()), "Rename");
    // Rename puts the tree into editing that item.
    EXPECT_EQ(tree.getEditedItem(), item);
    deleteControllers();
    XtDestroyWidget(shell);
}

TEST_F(WidgetControllerTest, Button3OnALiveWidgetPostsTheWidgetMenu)
{
    RefArray<Controller> &made = WidgetGestures::getControllers();
    // Moves the pointer onto b1, presses Button3 until a controller appears in the shared list,
    // then releases the button.
    ASSERT_TRUE(playGesture({pointerStep(live(b1), 20, 10, 0),
                             {[&] { pointerButton(display, 3, true); }, [&] { return made.getSize() > 0; }},
                             {[&] { pointerButton(display, 3, false); }, nullptr}}));
    ASSERT_EQ(made.getSize(), 1u);
    EXPECT_EQ(made[0]->getModel(), b1);
    EXPECT_EQ(describe(made[0]), std::string("Edit Browse ") + aligns + " Sep Cut Copy Paste- Sep Refresh Sep Delete");
    Widget menu = made[0]->getMenuWidget();
    // Unmanaged and synced at once, as in popup, to end the posted menu's grab.
    XtUnmanageChild(menu);
    XSync(XtDisplay(menu), False);
    // The same loop as deleteControllers, run on the gestures' list.
    while (made.getSize())
        delete (Controller *)made[0];
}

}  // namespace
