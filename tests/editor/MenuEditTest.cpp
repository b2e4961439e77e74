// The menu editor over menus of an interface shown on the test display: the
// classes it edits, its add buttons, its moves and its life beside its menu.
#include "tests/live/LiveFixture.h"

#include <string>
#include <vector>

#include <X11/IntrinsicP.h>  // the children of a live row column
#include <Xm/RowColumn.h>

#include "editor/menus/MenuEdit.h"
#include "editor/main/WidgetEditors.h"
#include "framework/IconView.h"
#include "framework/MenuEntry.h"
#include "live/WidgetController.h"
#include "model/Lproperty.h"
#include "tests/support/Boxes.h"

namespace {

// The one box a refused move must leave in boxes.seen; it is compared whole with the recorded
// entry, so title and message must match exactly.
const char *const errorBox = "Error while swaping widgets|Select only one widget.";

// Each test starts from a shown interface whose shell holds a 300 by 200 form with a row column
// "rows" at (10, 10) holding push buttons a, b and c in that order, which the move cases take as
// their starting order.
class MenuEditTest : public LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        ifc = newInterface();
        // The size goes into the shell's properties before show, so the interface is shown at the
        // form's size.
        ifc->getShell()->getProperties()->setResource("width", 300L);
        ifc->getShell()->getProperties()->setResource("height", 200L);
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
        rows = add(form, "XmRowColumn", "rows", 10, 10);
        for (const char *name : {"a", "b", "c"})
            add(rows, "XmPushButton", name, 0, 0);
        show(ifc);
    }
    void TearDown() override
    {
        // Every editor still alive is deleted, open or not, so none reaches into the next test.
        for (MenuEdit *e : editors())
            delete e;
        // The popup test installs a WidgetEditors that lives on its stack; clearing it here keeps
        // later controllers from reaching that object after it is gone.
        WidgetController::Editors::install(nullptr);
        LiveFixture::TearDown();
    }

    // The editors alive now.
    static std::vector<MenuEdit *> editors()
    {
        // Editors are found among all views, not only open ones, by dynamic_cast; a closed but
        // undeleted editor still counts, so an empty result means each one was deleted.
        std::vector<MenuEdit *> found;
        RefArray<KivView> views = KivView::getViews();
        for (unsigned i = 0; i < views.getSize(); i++)
            if (MenuEdit *e = dynamic_cast<MenuEdit *>((KivView *)views[i]))
                found.push_back(e);
        return found;
    }

    static Widget button(MenuEdit *editor, const char *name)
    {
        // The "*" pattern finds a descendant of that name at any depth under the popup shell; an
        // unknown name gives null.
        return XtNameToWidget(editor->getPopupShell(), (std::string("*") + name).c_str());
    }
    // A press of the button as its activation calls back.
    static void press(MenuEdit *editor, const char *name)
    {
        // The activate callbacks are called directly, with no pointer input, so this works on an
        // unmapped button and does not check its sensitivity.
        XmAnyCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        XtCallCallbacks(button(editor, name), XmNactivateCallback, &call);
    }

    // "name:class" of each child of w, in order.
    static std::vector<std::string> children(Lwidget *w)
    {
        // The class is the creator word from getName, so a pulldown reads "XmCreatePulldownMenu"
        // rather than the toolkit class it makes.
        std::vector<std::string> out;
        for (unsigned i = 0; i < w->getSize(); i++)
            out.push_back(std::string((*w)[i]->getName()) + ":" + (*w)[i]->getClass()->getName());
        return out;
    }
    static std::string names(Lwidget *w)
    {
        // The model's order, space separated; liveNames gives the same form so the two can be
        // compared to show model and display agree.
        std::string out;
        for (unsigned i = 0; i < w->getSize(); i++)
            out += (out.empty() ? "" : " ") + std::string((*w)[i]->getName());
        return out;
    }
    // The names of the live children of w, in their order on the display.
    static std::string liveNames(Lwidget *w)
    {
        // The toolkit's own children array is read through the private composite record, which
        // holds the order the row column lays them out in.
        CompositeWidget c = (CompositeWidget)live(w);
        std::string out;
        for (Cardinal i = 0; i < c->composite.num_children; i++)
            out += (out.empty() ? "" : " ") + std::string(XtName(c->composite.children[i]));
        return out;
    }

    static bool viewable(Widget w)
    {
        XWindowAttributes a;
        // XtWindow has no window before realization, so that is checked first; IsViewable also
        // needs every ancestor mapped.
        return XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) && a.map_state == IsViewable;
    }

    static Lwidget *child(Lwidget *w, const char *name)
    {
        for (unsigned i = 0; i < w->getSize(); i++)
            if (std::string((*w)[i]->getName()) == name)
                return (*w)[i];
        // No failure is added for a missing name; callers that need the child assert on it
        // themselves.
        return nullptr;
    }

    Linterface *ifc = nullptr;
    Lwidget *form = nullptr;
    Lwidget *rows = nullptr;
};

// A one-entry table per class word: every row column creator but the option menu is edited, while
// a form and a cascade are not.
TEST_F(MenuEditTest, EditsTheMenuLikeClassesOnly)
{
    const struct {
        const char *classWord;
        int edited;
    } cases[] = {
        {"XmRowColumn", 1},        {"XmCreatePulldownMenu", 1}, {"XmCreatePopupMenu", 1},
        {"XmCreateRadioBox", 1},   {"XmCreateMenuBar", 1},      {"XmCreateOptionMenu", 0},
        {"XmForm", 0},             {"XmCascadeButton", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.classWord);
        // The widget has no parent and is never shown; only its class decides.
        Lwidget w(Lcreator::getClass(c.classWord), "w", Lwhere());
        EXPECT_EQ(MenuEdit::isOfValidClass(&w), c.edited);
    }
    // A null widget gives 0 rather than failing.
    EXPECT_EQ(MenuEdit::isOfValidClass(nullptr), 0);
}

// The add buttons offer what the menu takes as a child.
TEST_F(MenuEditTest, AddButtonsAreSensitiveForWhatTheMenuTakes)
{
    const char *const buttons[] = {"addLabelButton", "addPushButtonLazy", "addToggleButtonButton",
                                   "addSeparatorButton", "addSubMenuButton"};
    const struct {
        const char *classWord;
        // One character per button; "00100" for the radio box means only ToggleButton is offered,
        // "00001" for the menu bar only SubMenu.
        std::string sensitive;  // of the buttons above, in order
    } cases[] = {
        {"XmRowColumn", "11111"},      {"XmCreatePulldownMenu", "11111"}, {"XmCreatePopupMenu", "11111"},
        {"XmCreateRadioBox", "00100"}, {"XmCreateMenuBar", "00001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.classWord);
        Lwidget *menu = add(form, c.classWord, "menu", 0, 0);
        MenuEdit *editor = MenuEdit::showEditor(menu);
        std::string sensitive;
        for (const char *b : buttons)
            sensitive += XtIsSensitive(button(editor, b)) ? "1" : "0";
        EXPECT_EQ(sensitive, c.sensitive);
        // The editor must go with its menu, and each case reuses the name "menu", so none may be
        // left for the next.
        delete menu;
        EXPECT_TRUE(editors().empty());
    }
}

// Each entry joins at the end under its base name, with no size of its own:
// the menu sizes it.
TEST_F(MenuEditTest, AddedEntriesComeLastWithTheirBaseNamesAndNoSize)
{
    MenuEdit *editor = MenuEdit::showEditor(rows);
    for (const char *b : {"addLabelButton", "addPushButtonLazy", "addToggleButtonButton", "addSeparatorButton",
                          "addPushButtonLazy"})
        press(editor, b);
    // Lets the new entries become live before their parents are checked.
    processPending();
    // The second push button takes the suffix _1, as pushButton is already taken.
    std::vector<std::string> expected = {"a:XmPushButton",         "b:XmPushButton",    "c:XmPushButton",
                                         "label:XmLabel",          "pushButton:XmPushButton",
                                         "toggleButton:XmToggleButton", "separator:XmSeparator",
                                         "pushButton_1:XmPushButton"};
    EXPECT_EQ(children(rows), expected);
    // Only the five added entries, from index 3 on, are checked for size and live parent.
    for (unsigned i = 3; i < rows->getSize(); i++) {
        Lwidget *entry = (*rows)[i];
        SCOPED_TRACE(entry->getName());
        EXPECT_FALSE(entry->getProperties()->hasSpecSize());
        ASSERT_NE(live(entry), nullptr);
        EXPECT_EQ(XtParent(live(entry)), live(rows));
    }
    // The editor's list shows one icon per child: eight here.
    EXPECT_EQ(editor->getIconView()->getItems().getSize(), rows->getSize());
}

TEST_F(MenuEditTest, SubMenuOnAnEmptyMenuBarAddsACascadeAndThePulldownItOpens)
{
    Lwidget *bar = add(form, "XmCreateMenuBar", "menuBar", 0, 150);
    // The form is told of its new child before the editor opens on the bar.
    form->changed(CHANGE_CHILDREN);
    MenuEdit *editor = MenuEdit::showEditor(bar);
    press(editor, "addSubMenuButton");
    processPending();
    // One press on an empty bar adds two children: the cascade, then the pulldown it opens.
    ASSERT_EQ(children(bar), (std::vector<std::string>{"cascadeButton:XmCascadeButton",
                                                       "pulldownMenu:XmCreatePulldownMenu"}));
    EXPECT_EQ(resourceText((*bar)[0], "subMenuId"), "pulldownMenu");
    Widget opened = nullptr;
    // The live cascade must point at the live pulldown, not only name it in the model.
    XtVaGetValues(live((*bar)[0]), XmNsubMenuId, &opened, nullptr);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened, live((*bar)[1]));
}

// A pulldown's menu shell hangs under its parent menu's shell, outside the
// widget it is the child of: deleting a menu takes what its views made and
// leaves the interface, its other menus and the test display alive.
TEST_F(MenuEditTest, DeletingANestedSubMenuTakesOnlyItsOwnWidgets)
{
    // Two rounds on a fresh bar each: the first deletes only the innermost pulldown, the second
    // the whole bar.
    for (const char *deleted : {"inner", "bar"}) {
        SCOPED_TRACE(deleted);
        Lwidget *bar = add(form, "XmCreateMenuBar", "menuBar", 0, 150);
        form->changed(CHANGE_CHILDREN);
        press(MenuEdit::showEditor(bar), "addSubMenuButton");
        processPending();
        Lwidget *outer = child(bar, "pulldownMenu");
        ASSERT_NE(outer, nullptr);
        MenuEdit *editor = MenuEdit::showEditor(outer);
        press(editor, "addSubMenuButton");
        press(editor, "addSubMenuButton");
        processPending();
        // Each press on the pulldown adds a cascade and a pulldown, so two presses give four
        // children and the second pulldown is at index 3.
        ASSERT_EQ(outer->getSize(), 4u);
        Lwidget *inner = (*outer)[3];
        ASSERT_NE(live(inner), nullptr);
        delete (std::string(deleted) == "inner" ? inner : bar);
        processPending();
        // The shell and rows must survive the deletion.
        EXPECT_NE(live(ifc->getShell()), nullptr);
        EXPECT_NE(live(rows), nullptr);
        if (std::string(deleted) == "inner") {
            ASSERT_EQ(outer->getSize(), 3u);
            for (unsigned i = 0; i < 3; i++)
                EXPECT_NE(live((*outer)[i]), nullptr) << (*outer)[i]->getName();
        }
        // A widget added afterwards must still become live under the form, showing the display
        // still works.
        Lwidget *after = add(form, "XmPushButton", "after", 0, 0);
        form->changed(CHANGE_CHILDREN);
        processPending();
        ASSERT_NE(live(after), nullptr);
        EXPECT_EQ(XtParent(live(after)), live(form));
        // In the bar round child finds no menuBar and deletes null, which does nothing.
        for (Lwidget *w : {after, child(form, "menuBar")})
            delete w;
    }
}

// The one selected child moves a place; the ends stay; any other selection
// is refused with the error box and moves nothing.
TEST_F(MenuEditTest, MovesTheOneSelectedChild)
{
    const struct {
        std::vector<const char *> selected;  // "rows": the menu itself, "ifc": the interface
        const char *arrow;
        const char *order;
        bool refused;
    } cases[] = {
        {{"b"}, "ArrowUp", "b a c", false},
        {{"b"}, "ArrowDown", "a c b", false},
        {{"a"}, "ArrowDown", "b a c", false},
        {{"a"}, "ArrowUp", "a b c", false},
        {{"c"}, "ArrowDown", "a b c", false},
        {{}, "ArrowUp", "a b c", true},
        {{"a", "b"}, "ArrowDown", "a b c", true},
        {{"ifc"}, "ArrowUp", "a b c", true},
        {{"rows"}, "ArrowDown", "a b c", true},
    };
    MenuEdit *editor = MenuEdit::showEditor(rows);
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " with " + std::to_string(c.selected.size()) + " selected");
        // The previous case's move is undone by removing and re-adding the three in order a b c.
        std::vector<Lwidget *> abc = {child(rows, "a"), child(rows, "b"), child(rows, "c")};
        for (Lwidget *w : abc)
            rows->remove(w);
        for (Lwidget *w : abc)
            rows->add(w);
        rows->changed(CHANGE_CHILDREN);
        Lwidget *a = child(rows, "a");
        a->select(0);
        a->select(1);  // the selection is empty now
        for (const char *name : c.selected) {
            std::string n = name;
            // The case with a and b relies on both staying selected at once.
            Selectable *s = n == "ifc" ? (Selectable *)ifc : n == "rows" ? rows : child(rows, name);
            s->select(1);
        }
        // x is read before the press: a move reorders without touching position resources.
        long x = child(rows, "b")->getProperties()->getResource("x");
        // A fresh Boxes per case, so seen holds only what this press showed.
        Boxes boxes;
        press(editor, c.arrow);
        processPending();
        EXPECT_EQ(names(rows), c.order);
        EXPECT_EQ(liveNames(rows), c.order);
        EXPECT_EQ(boxes.seen, c.refused ? std::vector<std::string>{errorBox} : std::vector<std::string>{});
        EXPECT_EQ(child(rows, "b")->getProperties()->getResource("x"), x);
    }
}

// As a user does it: the child picked in the editor's list, the up arrow
// clicked twice.
TEST_F(MenuEditTest, AChildPickedInTheListMovesUpTwoPlaces)
{
    MenuEdit *editor = MenuEdit::showEditor(rows);
    IconView *list = editor->getIconView();
    // Icon positions only hold once the list is viewable with all three icons.
    ASSERT_TRUE(runUntil([&] { return viewable(list->getWidget()) && list->getItems().getSize() == 3; }));
    SensitiveRec *c = list->getItems()[2];
    // The middle of the third icon, c.
    int x = c->getX() + c->getWidth() / 2, y = c->getY() + c->getHeight() / 2;
    Widget area = list->getWidget();
    // Each step waits until the server reports the pointer where and as pressed as expected.
    ASSERT_TRUE(playGesture({pointerStep(area, x, y, 0),
                             {[] { pointerButton(display, 1, true); }, [=] { return inputIs(area, x, y, Button1Mask); }},
                             {[] { pointerButton(display, 1, false); }, [=] { return inputIs(area, x, y, 0); }}}));
    ASSERT_TRUE(child(rows, "c")->isSelected());
    Widget up = button(editor, "ArrowUp");
    // Each click waits for the new order: c moves one place per click.
    ASSERT_TRUE(playGesture(clickSteps(up, [&] { return names(rows) == "a c b"; })));
    ASSERT_TRUE(playGesture(clickSteps(up, [&] { return names(rows) == "c a b"; })));
    EXPECT_TRUE(child(rows, "c")->isSelected());
    // c remains the one selected widget after both moves.
    EXPECT_EQ(Selectable::getSelection().getSize(), 1u);
}

TEST_F(MenuEditTest, OneEditorPerMenuWhichGoesWithItsMenu)
{
    Lwidget *bar = add(form, "XmCreateMenuBar", "menuBar", 0, 150);
    MenuEdit *editor = MenuEdit::showEditor(bar);
    // A second show returns the menu's existing editor; another menu gets its own.
    EXPECT_EQ(MenuEdit::showEditor(bar), editor);
    MenuEdit *other = MenuEdit::showEditor(rows);
    EXPECT_NE(other, editor);
    EXPECT_TRUE(isOpen(editor));
    auto title = [](MenuEdit *e) {
        char *t = nullptr;
        XtVaGetValues(e->getPopupShell(), XmNtitle, &t, nullptr);
        return std::string(t ? t : "");
    };
    EXPECT_EQ(title(editor), "Menu edit: menuBar (XmCreateMenuBar)");
    // Renaming the menu updates the open editor's title.
    ASSERT_TRUE(bar->setName("bar"));
    EXPECT_EQ(title(editor), "Menu edit: bar (XmCreateMenuBar)");

    // A Ref turns nil once its object is deleted, so the bar's deletion can be seen to end its
    // editor but not the other.
    Ref<MenuEdit> gone(editor), kept(other);
    delete bar;
    EXPECT_TRUE(gone.isNil());
    EXPECT_FALSE(kept.isNil());
    // Close, and the window manager's close, end the editor too; a button
    // fires inside a dispatch, where the toolkit destroys widgets late.
    insideDispatch(live(form), [&] { press(other, "schliessenButton"); });
    EXPECT_TRUE(kept.isNil());
    kept = MenuEdit::showEditor(rows);
    processPending();
    // The window manager's close arrives as an event, so the test waits for it to be handled.
    sendDelete(kept->getPopupShell());
    ASSERT_TRUE(runUntil([&] { return kept.isNil(); }));
}

// The arrow's refusal waits in its box inside the arrow's own action; the
// editor closed or its menu deleted meanwhile leaves that action a live
// button to return to.
TEST_F(MenuEditTest, TheEditorMayGoWhileItsErrorBoxIsUp)
{
    for (const char *way : {"Close", "Delete"}) {
        SCOPED_TRACE(way);
        Lwidget *bar = add(form, "XmCreateMenuBar", "menuBar", 0, 150);
        form->changed(CHANGE_CHILDREN);
        Ref<MenuEdit> editor(MenuEdit::showEditor(bar));
        // Real clicks follow, so the arrow must be viewable first.
        ASSERT_TRUE(runUntil([&] { return viewable(button(editor, "ArrowUp")); }));
        // With the menu itself selected the arrow refuses and its box comes up.
        selectOnly({bar});
        auto box = [] { return XtNameToWidget(KivView::getTopLevel(), "MessageBoxShell.MessageBox"); };
        std::vector<Step> steps = clickSteps(button(editor, "ArrowUp"), [&] { return box() != nullptr; });
        if (std::string(way) == "Close") {
            std::vector<Step> close = clickSteps(button(editor, "schliessenButton"));
            // The button may be gone once it is let go.
            close.back().until = [&] { return editor.isNil(); };
            steps.insert(steps.end(), close.begin(), close.end());
        } else
            steps.push_back({[&] { insideDispatch(live(form), [&] { delete bar; }); }, [&] { return editor.isNil(); }});
        // OK dismisses the box and the step waits until it is gone, so the arrow's action can
        // return.
        steps.push_back({[&] {
                             XmAnyCallbackStruct call = {XmCR_OK, nullptr};
                             XtCallCallbacks(box(), XmNokCallback, &call);
                         },
                         [&] { return box() == nullptr; }});
        ASSERT_TRUE(playGesture(steps));
        processPending();
        EXPECT_TRUE(editor.isNil());
        // After Close the bar still exists; after Delete child gives null and nothing more is
        // deleted.
        delete child(form, "menuBar");
    }
}

TEST_F(MenuEditTest, TheWidgetPopupOpensTheEditorOfMenus)
{
    WidgetEditors installed;
    // Installs the editors so the widget popup may offer a menu editor entry.
    WidgetController::Editors::install(&installed);
    for (Lwidget *w : {form, rows}) {
        SCOPED_TRACE(w->getName());
        Controller *controller = new WidgetController(w, WidgetView::findWidget(w));
        RefArray<Controller> all;
        all.add(controller);
        controller->popupMenu(live(ifc->getShell()), 5, 5, all);
        // Only the popup's entries are needed, so it is taken down at once.
        XtUnmanageChild(controller->getMenuWidget());
        MenuEntry *entry = nullptr;
        RefArray<MenuEntry> &entries = controller->getEntries();
        for (unsigned i = 0; i < entries.getSize(); i++)
            if (entries[i]->match("MenuEdit"))
                entry = entries[i];
        // Only rows, a row column, offers a MenuEdit entry; the form does not.
        EXPECT_EQ(entry != nullptr, w == rows);
        if (entry)
            MenuEntry::menuEntryCB(entry->getWidget(), entry, nullptr);
        delete controller;
        // For the form there is no editor to check.
        if (!entry)
            continue;
        // Exactly one editor, on rows, is open after the entry's callback.
        ASSERT_EQ(editors().size(), 1u);
        EXPECT_EQ(editors()[0]->getLwidget(), rows);
        EXPECT_TRUE(isOpen(editors()[0]));
    }
}

}  // namespace
