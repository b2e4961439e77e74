/*
 * Tests Controller popup menus on a live display. A menu built for several selected controllers
 * keeps only the entries all of them offer, hides the rest and greys those disabled in any. It
 * runs a command on each live model or once, takes its title and labels from resources, appears at
 * the pointer in root coordinates and is destroyed with its controller. TableController makes its
 * MenuEntry objects from EntryRow tables and logs each act and actOnce. The fixture's pop lists
 * the controllers and calls popupMenu on the first, which builds the menu, and activate fires an
 * entry's callback directly.
 */
#include "tests/support/XFixture.h"

#include <Xm/CascadeB.h>
#include <Xm/Label.h>
#include <Xm/RowColumn.h>
#include <X11/Shell.h>
#include <string>
#include <vector>

#include "tests/support/Capture.h"
#include "framework/core/Container.h"
#include "framework/Controller.h"
#include "tests/framework/LabelText.h"

namespace {

class Item : public Iconable {
public:
    explicit Item(const char *name) : name(name) {}
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return "Item"; }
    std::string name;
};

// Each row gives the MenuEntry arguments: type, name, the once flag, the parent row and whether
// the entry is sensitive.
struct EntryRow {
    MenuType type;
    const char *name;
    char once;
    int parent;  // index of the parent entry, or -1
    char sensitive;
};

// A controller whose entries come from a table and whose commands are logged
// as "<act|once>:<model>:<entry>".
class TableController : public Controller {
public:
    TableController(Item *item, std::vector<EntryRow> table, std::vector<std::string> &log)
        : Controller(item, nullptr), table(std::move(table)), log(log)
    {
    }
    void createMenuEntries() override
    {
        // Recorded so tests can check that the whole selection is known before any entry is made.
        selectionSeen = getSelection().getSize();
        // Top-level entries are made first, so that an entry may be listed
        // before its cascade.
        std::vector<MenuEntry *> made(table.size());
        for (int pass = 0; pass < 2; pass++)
            for (size_t i = 0; i < table.size(); i++) {
                const EntryRow &s = table[i];
                // Pass 0 makes the rows without a parent and pass 1 the children, so
                // made[s.parent] exists even when the parent row comes later.
                if ((s.parent >= 0) == (pass == 1)) {
                    made[i] = new MenuEntry(this, s.type, s.name, s.once, s.parent >= 0 ? made[s.parent] : nullptr);
                    made[i]->setSensitive(s.sensitive);
                    // Only the entry named presetOn starts on; the null check keeps nameless
                    // separators out of the comparison.
                    made[i]->setToggleButtonValue(s.name && presetOn == s.name);
                }
            }
        // Entries are added in table order, not in the order they were made.
        for (MenuEntry *e : made)
            entries.add(e);
    }
    void act(MenuEntry *e) override
    {
        // getModel is this controller's model while e may be the entry of the menu's controller.
        // So "first" shows that every selected controller is handed the entry of the menu's owner.
        log.push_back(std::string("act:") + getModel()->getName() + ":" + e->getName() + ":" +
                      (e->getController() == getSelection()[0] ? "first" : "other"));
        Controller::act(e);
    }
    void actOnce(MenuEntry *e) override
    {
        // Logs the selection's size and does not call the base method.
        log.push_back(std::string("once:") + getModel()->getName() + ":" + e->getName() + ":" +
                      std::to_string(getSelection().getSize()));
    }
    MenuEntry *entry(const char *name)
    {
        // The first entry that matches the name, or null.
        for (unsigned i = 0; i < entries.getSize(); i++)
            if (entries[i]->match(name))
                return entries[i];
        return nullptr;
    }
    std::vector<EntryRow> table;
    std::vector<std::string> &log;
    std::string presetOn;  // a toggle whose value is set before its widget is made
    unsigned selectionSeen = 0;  // the selection's size when the entries were made
};

// Whether w's window is shown.
bool viewable(Widget w)
{
    XWindowAttributes a;
    // XtIsRealized is checked first so there is a window to query; IsViewable needs the window and
    // all its ancestors mapped.
    return XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) && a.map_state == IsViewable;
}

struct DestroyFlag {
    // The callback writes into this object, so it must still exist when the widget is destroyed.
    explicit DestroyFlag(Widget w) { XtAddCallback(w, XmNdestroyCallback, set, &gone); }
    static void set(Widget, XtPointer gone, XtPointer) { *(bool *)gone = true; }
    bool gone = false;
};

// Counts its updates: one per command inside a transaction.
class CountingView : public View {
public:
    explicit CountingView(Model *m) : View(m) {}
    void update(unsigned long flags) override
    {
        updates++;
        // Flags of all updates are ORed, so seen shows which kinds arrived, not how many.
        seen |= flags;
    }
    int updates = 0;
    unsigned long seen = 0;
};

class ControllerTest : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        // A 200 x 200 shell with a RowColumn area, realized before each test.
        shell = XtVaAppCreateShell("popuptest", "QuorvelTest", applicationShellWidgetClass, display, XmNwidth, 200,
                                   XmNheight, 200, nullptr);
        area = XtVaCreateManagedWidget("area", xmRowColumnWidgetClass, shell, nullptr);
        XtRealizeWidget(shell);
        processPending();
    }
    void TearDown() override
    {
        XtDestroyWidget(shell);
        processPending();
    }
    void pop(std::vector<TableController *> cs)
    {
        RefArray<Controller> list;
        for (TableController *c : cs)
            list.add(c);
        // The order matters: the first controller builds and owns the menu, and the others only
        // join its selection.
        cs[0]->popupMenu(area, 10, 10, list);
        processPending();
    }
    static void activate(MenuEntry *e)
    {
        // A bare callback struct with no event, enough for the entries' activate handlers.
        XmAnyCallbackStruct cb = {XmCR_ACTIVATE, nullptr};
        XtCallCallbacks(e->getWidget(), XmNactivateCallback, &cb);
    }
    Widget shell = nullptr, area = nullptr;
    std::vector<std::string> log;
};

TEST_F(ControllerTest, MenuOfTwoOffersSharedEntriesGreysDisabledOnesAndRunsOnAll)
{
    Item a("a"), b("b");
    // Q is only in the first and R only in the second, so Q is hidden and R never appears. S is
    // disabled in the second and is greyed, and O is a once command.
    TableController *first = new TableController(&a, {{MENU_PUSH, "P", 0, -1, 1}, {MENU_PUSH, "Q", 0, -1, 1},
                                                      {MENU_PUSH, "S", 0, -1, 1}, {MENU_PUSH, "O", 1, -1, 1}},
                                                 log);
    TableController *second = new TableController(&b, {{MENU_PUSH, "P", 0, -1, 1}, {MENU_PUSH, "R", 0, -1, 1},
                                                       {MENU_PUSH, "S", 0, -1, 0}, {MENU_PUSH, "O", 1, -1, 1}},
                                                  log);
    pop({first, second});

    ASSERT_NE(first->getMenuWidget(), nullptr);
    EXPECT_EQ(second->getMenuWidget(), nullptr) << "the menu is built on the first controller only";
    EXPECT_EQ(second->getSelection().getSize(), 2u);
    struct {
        const char *name;
        bool managed, sensitive;
    } expected[] = {{"P", true, true}, {"Q", false, true}, {"S", true, false}, {"O", true, true}};
    for (auto &x : expected) {
        MenuEntry *e = first->entry(x.name);
        ASSERT_NE(e->getWidget(), nullptr) << x.name;
        EXPECT_EQ((bool)XtIsManaged(e->getWidget()), x.managed) << x.name;
        EXPECT_EQ((bool)XtIsSensitive(e->getWidget()), x.sensitive) << x.name;
    }

    // P runs on both models in selection order, each time with the first controller's entry.
    activate(first->entry("P"));
    EXPECT_EQ(log, (std::vector<std::string>{"act:a:P:first", "act:b:P:first"}));
    log.clear();
    activate(first->entry("O"));
    // The once command runs a single time, on the menu's controller, with the selection of 2.
    EXPECT_EQ(log, (std::vector<std::string>{"once:a:O:2"}));

    // Every controller knows the whole selection when it lists its entries,
    // and a new popup lists them anew instead of adding to the old ones.
    EXPECT_EQ(first->selectionSeen, 2u);
    EXPECT_EQ(second->selectionSeen, 2u);
    pop({first, second});
    // Four each after two popups shows the entries were replaced, not appended.
    EXPECT_EQ(first->getEntries().getSize(), 4u);
    EXPECT_EQ(second->getEntries().getSize(), 4u);
    delete first;
    delete second;
}

TEST_F(ControllerTest, TitleIsTheNameOfASingleObjectElseTheResourceText)
{
    Item a("alpha"), b("beta");
    TableController *one = new TableController(&a, {}, log);
    pop({one});
    EXPECT_EQ(labelText(one->getLabel()), "alpha");

    XrmDatabase db = XtDatabase(display);
    // The resource is put in before the second popup so its title widget picks it up.
    XrmPutLineResource(&db, "*Popupmenu.PopupMenuLabel.labelString: Selected objects");
    TableController *other = new TableController(&b, {}, log);
    pop({one, other});
    EXPECT_EQ(labelText(one->getLabel()), "Selected objects");

    // Built on the other now: the first one's menu, whose buttons would
    // call its deleted entries, is gone.
    pop({other, one});
    EXPECT_EQ(one->getMenuWidget(), nullptr);
    EXPECT_NE(other->getMenuWidget(), nullptr);
    delete one;
    delete other;
}

TEST_F(ControllerTest, MenuIsShownAtThePointerAndGoesWithItsController)
{
    // Moving the shell makes root coordinates differ from the area's own, so the check below tells
    // them apart.
    XtVaSetValues(shell, XmNx, 100, XmNy, 120, nullptr);
    processPending();
    Item a("a");
    TableController *c = new TableController(&a, {{MENU_PUSH, "P", 0, -1, 1}}, log);
    pop({c});
    Widget menu = c->getMenuWidget();
    Position x = 0, y = 0, rootX = 0, rootY = 0;
    // The menu's shell is expected at the area's (10, 10) translated to the root window.
    XtTranslateCoords(area, 10, 10, &rootX, &rootY);
    XtVaGetValues(XtParent(menu), XmNx, &x, XmNy, &y, nullptr);
    EXPECT_TRUE(viewable(menu));
    EXPECT_EQ(x, rootX);
    EXPECT_EQ(y, rootY);
    EXPECT_GT(rootX, 100) << "the position is taken in the root window";

    DestroyFlag flag(menu);
    // Deleting the controller destroys its menu once pending events are processed.
    delete c;
    processPending();
    EXPECT_TRUE(flag.gone);

    // A parent without a window yet has no position to translate from.
    Widget unshown = createShell("unshown");
    Widget inside = XtVaCreateManagedWidget("inside", xmRowColumnWidgetClass, unshown, nullptr);
    c = new TableController(&a, {{MENU_PUSH, "P", 0, -1, 1}}, log);
    RefArray<Controller> list;
    list.add(c);
    // The shell was never realized, so the menu keeps the given 15 and 25 unchanged.
    c->popupMenu(inside, 15, 25, list);
    processPending();
    XtVaGetValues(XtParent(c->getMenuWidget()), XmNx, &x, XmNy, &y, nullptr);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 25);
    delete c;
    XtDestroyWidget(unshown);
}

TEST_F(ControllerTest, DeleteOfThreeDeletesAllAndUpdatesTheirHolderOnce)
{
    Container<Item> holder;
    CountingView watcher(&holder);
    std::vector<Controller *> cs;
    RefArray<Controller> list;
    for (const char *name : {"x", "y", "z"}) {
        Item *item = new Item(name);
        holder.add(item);
        // A plain Controller with no table offers "Delete" as its first entry, as asserted below.
        Controller *c = new Controller(item, nullptr);
        cs.push_back(c);
        list.add(c);
    }
    cs[0]->popupMenu(area, 5, 5, list);
    MenuEntry *del = cs[0]->getEntries()[0];
    ASSERT_TRUE(del->match("Delete"));
    // One activation deletes all three from the holder in one transaction: one update carrying
    // CHANGE_CHILDREN, and nothing on stderr.
    std::string warnings = capture([&] { activate(del); }).err;
    EXPECT_EQ(holder.getSize(), 0u);
    EXPECT_EQ(watcher.updates, 1);
    EXPECT_EQ(watcher.seen, (unsigned long)CHANGE_CHILDREN);
    EXPECT_EQ(warnings, "");
    for (Controller *c : cs)
        delete c;
}

TEST_F(ControllerTest, CommandSkipsObjectsThatDiedAndOnceNeedsALiveModel)
{
    Item *a = new Item("a"), *b = new Item("b"), *c = new Item("c");
    std::vector<EntryRow> table = {{MENU_PUSH, "P", 0, -1, 1}, {MENU_PUSH, "O", 1, -1, 1}};
    TableController *ca = new TableController(a, table, log), *cb = new TableController(b, table, log),
                    *cc = new TableController(c, table, log);
    pop({ca, cb, cc});
    // With b dead, P skips it and runs on a and c only, without warnings.
    delete b;
    std::string warnings = capture([&] { activate(ca->entry("P")); }).err;
    EXPECT_EQ(log, (std::vector<std::string>{"act:a:P:first", "act:c:P:first"}));
    EXPECT_EQ(warnings, "");
    log.clear();
    // With the menu controller's own model dead, the once command does not run at all.
    delete a;
    activate(ca->entry("O"));
    EXPECT_TRUE(log.empty());
    delete ca;
    delete cb;
    delete cc;
    delete c;
}

TEST_F(ControllerTest, CascadeChildrenGoToItsPulldownAndTakeThePopupResources)
{
    // The labels and the font of cascade entries come from "*Popupmenu*"
    // lines like those of the other entries.
    XrmDatabase db = XtDatabase(display);
    // The lines use "*Popupmenu*" and are put in before the popup so the cascade's children pick
    // them up as well.
    XrmPutLineResource(&db, "*Popupmenu*Child.labelString: Child label");
    XrmPutLineResource(&db, "*Popupmenu*Sub.labelString: Sub label");
    XrmPutLineResource(&db, "*Popupmenu*fontList: -misc-fixed-medium-r-normal--20-*-*-*-*-*-iso8859-1");
    Item a("a");
    // The child is listed before its cascade.
    TableController *c = new TableController(&a, {{MENU_PUSH, "Child", 0, 2, 1}, {MENU_PUSH, "Top", 0, -1, 1},
                                                  {MENU_CASCADE, "Sub", 0, -1, 1}, {MENU_TOGGLE, "Mark", 0, 2, 1}},
                                             log);
    pop({c});
    MenuEntry *child = c->entry("Child"), *sub = c->entry("Sub"), *mark = c->entry("Mark");
    ASSERT_NE(sub->getSubMenu(), nullptr);
    EXPECT_EQ(XtParent(child->getWidget()), sub->getSubMenu());
    EXPECT_EQ(XtParent(mark->getWidget()), sub->getSubMenu());
    EXPECT_EQ(XtParent(sub->getWidget()), c->getMenuWidget());
    Widget cascade = nullptr;
    XtVaGetValues(sub->getWidget(), XmNsubMenuId, &cascade, nullptr);
    EXPECT_EQ(cascade, sub->getSubMenu());
    EXPECT_EQ(labelText(sub->getWidget()), "Sub label");
    EXPECT_EQ(labelText(child->getWidget()), "Child label");
    // An entry without a resource line shows its own name.
    EXPECT_EQ(labelText(c->entry("Top")->getWidget()), "Top");

    // The child's font is the popup's: 20 pixels high, where the default is smaller.
    XmFontList fonts = nullptr;
    XtVaGetValues(child->getWidget(), XmNfontList, &fonts, nullptr);
    XmFontContext context;
    ASSERT_TRUE(XmFontListInitFontContext(&context, fonts));
    XmFontListEntry fe = XmFontListNextEntry(context);
    XmFontType type;
    XFontStruct *font = (XFontStruct *)XmFontListEntryGetFont(fe, &type);
    XmFontListFreeFontContext(context);
    ASSERT_EQ(type, XmFONT_IS_FONT);
    // The 20-pixel fixed font makes ascent plus descent 20, which shows the child got the popup
    // font.
    EXPECT_EQ(font->ascent + font->descent, 20);

    // The toggle is shown without notification and read back.
    mark->setToggleButtonValue(1);
    // Setting a toggle's value does not call its callbacks, so nothing is logged.
    EXPECT_TRUE(mark->getToggleButtonValue());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->getToggleButtonValue()) << "not a toggle";
    delete c;
}

TEST_F(ControllerTest, CascadeOpensUnderRealInputAndItsToggleRunsTheCommand)
{
    Item a("a");
    // Mark is a toggle under the cascade Sub (row 1), and One is a toggle under the radio cascade
    // Choice (row 3).
    TableController *c = new TableController(&a, {{MENU_PUSH, "Top", 0, -1, 1}, {MENU_CASCADE, "Sub", 0, -1, 1},
                                                  {MENU_TOGGLE, "Mark", 0, 1, 1}, {MENU_RADIO, "Choice", 0, -1, 1},
                                                  {MENU_TOGGLE, "One", 0, 3, 1}},
                                             log);
    c->presetOn = "Mark";
    pop({c});
    MenuEntry *sub = c->entry("Sub"), *mark = c->entry("Mark");
    EXPECT_TRUE(mark->getToggleButtonValue()) << "made in the state set before";
    EXPECT_TRUE(log.empty()) << "without notification";
    Boolean radio = True;
    // Only a radio cascade gives its pulldown radio behaviour.
    XtVaGetValues(sub->getSubMenu(), XmNradioBehavior, &radio, nullptr);
    EXPECT_FALSE(radio);
    XtVaGetValues(c->entry("Choice")->getSubMenu(), XmNradioBehavior, &radio, nullptr);
    EXPECT_TRUE(radio);

    // Dragging onto the cascade opens its pulldown; releasing on the toggle
    // runs the command through the value-changed callback.
    Widget pulldownShell = XtParent(sub->getSubMenu());
    // Real pointer events: press on the cascade and move a little, wait until its pulldown's shell
    // is viewable, then release over Mark.
    pointerTo(display, sub->getWidget(), 5, 5);
    pointerButton(display, 1, true);
    pointerTo(display, sub->getWidget(), 8, 6);
    bool opened = runUntil([&] { return viewable(pulldownShell); });
    pointerTo(display, mark->getWidget(), 5, 5);
    pointerButton(display, 1, false);
    bool ran = runUntil([&] { return !log.empty(); });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(ran);
    EXPECT_EQ(log, (std::vector<std::string>{"act:a:Mark:first"}));
    // The release flipped the preset toggle off and ran the command through the value-changed
    // callback.
    EXPECT_FALSE(mark->getToggleButtonValue());

    DestroyFlag pulldownFlag(sub->getSubMenu());
    delete c;
    processPending();
    EXPECT_TRUE(pulldownFlag.gone) << "the pulldowns go with the menu";
}

TEST(MenuEntry, MatchRules)
{
    MenuEntry named(nullptr, MENU_PUSH, "P", 0), other(nullptr, MENU_TOGGLE, "P", 0),
        different(nullptr, MENU_PUSH, "Q", 0), separator(nullptr, MENU_SEPARATOR, nullptr, 0),
        nameless(nullptr, MENU_PUSH, nullptr, 0);
    // Matching is by name: the type is ignored, except that a separator matches any entry, while
    // another nameless entry does not. A nameless entry matches everything, so match is not
    // symmetric.
    EXPECT_TRUE(named.match(&other)) << "the type is not compared";
    EXPECT_FALSE(named.match(&different));
    EXPECT_TRUE(named.match(&separator));
    EXPECT_FALSE(named.match(&nameless));
    EXPECT_TRUE(nameless.match(&named));
    EXPECT_TRUE(named.match("P"));
    EXPECT_FALSE(nameless.match("P"));
}

TEST(MenuEntry, MaskHidesMissingAndGreysDisabledEntriesOfTheShownMenu)
{
    Item a("a"), b("b");
    std::vector<std::string> log;
    TableController shown(&a, {{MENU_PUSH, "P", 0, -1, 1}, {MENU_SEPARATOR, nullptr, 0, -1, 1},
                               {MENU_PUSH, "Q", 0, -1, 1}, {MENU_PUSH, "S", 0, -1, 1}},
                          log),
        masking(&b, {{MENU_PUSH, "S", 0, -1, 0}, {MENU_PUSH, "P", 0, -1, 1}}, log);
    // The entries are made directly, without a popup or widgets, so only the visible and sensitive
    // flags are checked.
    shown.createMenuEntries();
    masking.createMenuEntries();
    masking.maskMenuEntries(shown.getEntries());
    RefArray<MenuEntry> &e = shown.getEntries();
    // P is offered by both and enabled, so it stays as it was. Q is missing from the masking
    // controller and is hidden, and S is disabled there and is greyed.
    EXPECT_TRUE(e[0]->getVisible() && e[0]->getSensitive());
    EXPECT_TRUE(e[1]->getVisible()) << "separators stay";
    EXPECT_FALSE(e[2]->getVisible());
    EXPECT_TRUE(e[3]->getVisible());
    EXPECT_FALSE(e[3]->getSensitive());
}

}  // namespace
