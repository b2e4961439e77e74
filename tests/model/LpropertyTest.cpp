/*
 * Tests Lproperty's property lists, which split a widget class's resources, and those its parent
 * class adds, into core, specific, constraint and callback lists. The tests cover reading saved
 * records, setting and getting values by name, building argument lists and records, filling values
 * from a live widget, converting pixels to a unit type, and swapping constraints when the parent
 * class changes. Each test runs with an application shell on the fixture's second display,
 * registered with Lresource in SetUp and unregistered before it is destroyed in TearDown. The
 * helpers build and free _YResource chains with the C allocator.
 */
#include "tests/model/CatalogueFixture.h"

#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <cstdlib>
#include <malloc.h>
#include <cstring>
#include <string>
#include <vector>

#include "designfile/YRecords.h"
#include "model/DataFolder.h"
#include "model/Lproperty.h"
#include "model/Lresource.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"
#include "tests/support/Capture.h"

namespace {

using Names = std::vector<std::string>;

// Keeps list order, so two lists can be compared for both content and order.
Names namesOf(RefArray<Lresource> &list)
{
    Names names;
    for (unsigned i = 0; i < list.getSize(); i++)
        names.push_back(list[i]->getName());
    return names;
}

// Linear search by strcmp; an empty list gives false.
bool has(RefArray<Lresource> &list, const char *name)
{
    for (unsigned i = 0; i < list.getSize(); i++)
        if (strcmp(list[i]->getName(), name) == 0)
            return true;
    return false;
}

// calloc zeroes every field not set here, and snprintf cuts name and type to their arrays. The
// value is strdup'ed so freeRecords can free it. Passing another record as next lets calls nest:
// record("x", ..., record("bogus", ...)) yields x, then bogus.
_YResource *record(const char *name, const char *value, const char *type, _YResource *next = nullptr)
{
    _YResource *r = static_cast<_YResource *>(calloc(1, sizeof(_YResource)));
    snprintf(r->name, sizeof r->name, "%s", name);
    r->value = strdup(value);
    snprintf(r->type, sizeof r->type, "%s", type);
    r->next = next;
    return r;
}

// next is read before free(r), because r->next cannot be read once r is freed. A null chain frees
// nothing.
void freeRecords(_YResource *r)
{
    while (r) {
        _YResource *next = r->next;
        free(r->value);
        free(r);
        r = next;
    }
}

// Property lists of push buttons in forms, with the shipped enumeration
// table and a test display whose shell converts texts.
class LpropertyTest : public CatalogueFixture {
protected:
    // The base fixture is set up first, since the shell is made on its second display. The shell
    // is registered with Lresource so that resource texts have a widget to be converted against.
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        setDataFolder(QUORVEL_DATA_DIR);
        test = XtVaAppCreateShell("test", "TarnuTest", applicationShellWidgetClass, secondDisplay(), XmNwidth, 300,
                                  XmNheight, 200, nullptr);
        Lresource::setTestShell(test);
    }
    // Unregisters the shell before destroying it, so no resource is left holding it.
    // processPending then runs what the destruction queued before the base fixture closes the
    // display.
    void TearDown() override
    {
        Lresource::setTestShell(nullptr);
        XtDestroyWidget(test);
        processPending();
        CatalogueFixture::TearDown();
    }

    // Null until SetUp creates it.
    Widget test = nullptr;
};

// Every list must be non-empty and strictly ascending, so a duplicate name fails as well.
TEST_F(LpropertyTest, ResourcesAreSortedIntoFourListsByName)
{
    // Push button under a form: the form's attachments become the constraints.
    Lproperty p(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, nullptr);
    RefArray<Lresource> *lists[] = {&p.getCore(), &p.getSpecific(), &p.getConstraint(), &p.getCallbacks()};
    for (RefArray<Lresource> *list : lists) {
        Names names = namesOf(*list);
        ASSERT_FALSE(names.empty());
        for (size_t i = 1; i < names.size(); i++)
            EXPECT_LT(names[i - 1], names[i]);
    }
    for (unsigned i = 0; i < p.getCore().getSize(); i++)
        EXPECT_TRUE(Lresource::isCore(p.getCore()[i])) << p.getCore()[i]->getName();
    for (unsigned i = 0; i < p.getCallbacks().getSize(); i++)
        EXPECT_STREQ("LresCallback", p.getCallbacks()[i]->getClassName());
    EXPECT_TRUE(has(p.getCore(), "width"));
    EXPECT_TRUE(has(p.getSpecific(), "labelString"));
    EXPECT_TRUE(has(p.getConstraint(), "topAttachment"));
    EXPECT_TRUE(has(p.getCallbacks(), "activateCallback"));
    // A callback appears only in the callback list, never among the specific resources.
    EXPECT_FALSE(has(p.getSpecific(), "activateCallback"));
    EXPECT_FALSE(has(p.getCore(), "numChildren"));

    // Resources the toolkit keeps apart from the class's own list.
    Lproperty text(nullptr, xmTextWidgetClass, nullptr, nullptr);
    EXPECT_TRUE(has(text.getSpecific(), "rows"));
    EXPECT_TRUE(has(text.getSpecific(), "columns"));
    // With no parent class there is nothing to constrain.
    EXPECT_EQ(0u, text.getConstraint().getSize());
}

TEST_F(LpropertyTest, TwoWidgetsOfOneClassGetTheSameLists)
{
    Lproperty a(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, nullptr);
    Lproperty b(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, nullptr);
    EXPECT_EQ(namesOf(a.getCore()), namesOf(b.getCore()));
    EXPECT_EQ(namesOf(a.getSpecific()), namesOf(b.getSpecific()));
    EXPECT_EQ(namesOf(a.getConstraint()), namesOf(b.getConstraint()));
    EXPECT_EQ(namesOf(a.getCallbacks()), namesOf(b.getCallbacks()));
}

// The chain is x, bogus, activateCallback. The records are freed right after construction, so
// every later read shows what Lproperty took from them.
TEST_F(LpropertyTest, SavedRecordsAndSettingByName)
{
    _YResource *saved = record("x", "10", "private",
                               record("bogus", "1", "private", record("activateCallback", "onPush", "manage")));
    Lproperty *p = nullptr;
    // Only the unknown name is reported, on stderr; the two known ones are taken in silently.
    Captured c = capture([&] { p = new Lproperty(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, saved); });
    freeRecords(saved);
    EXPECT_EQ("Resource_name bogus not found.\n", c.err);
    EXPECT_EQ(10, p->getResource("x"));
    EXPECT_NE(0, p->getResource("activateCallback"));  // the test callback list
    EXPECT_EQ(0, p->getResource("bogus"));

    EXPECT_TRUE(p->setResource("y", 7));
    EXPECT_EQ(7, p->getResource("y"));
    EXPECT_TRUE(p->setResource("leftOffset", 3));  // constraints take numbers too
    // A callback refuses a number, and an unknown name refuses a text.
    EXPECT_FALSE(p->setResource("activateCallback", 5));
    EXPECT_FALSE(p->setResource("bogus", "1", nullptr));

    _YResource *out = p->createYResource();
    std::vector<std::string> rows;
    for (_YResource *r = out; r; r = r->next)
        rows.push_back(std::string(r->name) + "=" + r->value + ":" + r->type);
    // Records come out in list order: x and y (core), then leftOffset (constraint), then the
    // callback with its "manage" type kept.
    EXPECT_EQ(std::vector<std::string>({"x=10:private", "y=7:private", "leftOffset=3:private",
                                        "activateCallback=onPush:manage"}),
              rows);
    freeRecords(out);
    delete p;
}

// getArgList takes the capacity in n and returns the number written.
TEST_F(LpropertyTest, OnlySetValuesOtherThanReferencesEnterTheArgumentList)
{
    Lproperty p(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, nullptr);
    // getSize room is enough for every resource, so nothing is cut here.
    std::vector<Arg> args(p.getSize());
    unsigned n = args.size();
    p.getArgList(args.data(), n);
    EXPECT_EQ(0u, n);
    EXPECT_EQ(nullptr, p.createYResource());
    EXPECT_FALSE(p.hasSpecSize());

    p.setResource("height", 30);
    p.setResource("marginWidth", 4);
    // A widget reference is saved in records but kept out of the argument list.
    p.setResource("topWidget", "other", nullptr);  // a widget reference
    p.setResource("topOffset", 6);
    EXPECT_TRUE(p.hasSpecSize());

    n = args.size();
    p.getArgList(args.data(), n);
    // The three are height, marginWidth and topOffset; topWidget is left out.
    ASSERT_EQ(3u, n);
    EXPECT_STREQ("height", args[0].name);
    EXPECT_EQ(30, args[0].value);
    EXPECT_STREQ("marginWidth", args[1].name);
    EXPECT_STREQ("topOffset", args[2].name);

    // A list too short takes the first values and no more.
    Arg two[3] = {};
    // With room for two, only height and marginWidth are written, and two[2] keeps its zero
    // initialization.
    n = 2;
    p.getArgList(two, n);
    EXPECT_EQ(2u, n);
    EXPECT_EQ(nullptr, two[2].name);

    _YResource *out = p.createYResource();
    unsigned saved = 0;
    for (_YResource *r = out; r; r = r->next)
        saved++;
    // The 4 saved records are the three in the argument list plus topWidget.
    EXPECT_EQ(4u, saved);  // references are saved
    freeRecords(out);
}

// The live widget's own values fill what is still default.
TEST_F(LpropertyTest, DefaultsComeFromTheLiveWidget)
{
    // The button carries margin 7, position attachment 30 and insensitivity, all for
    // fillWithDefaults to read back.
    Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, test, nullptr);
    Widget button =
        XtVaCreateManagedWidget("button", xmPushButtonWidgetClass, form, XmNmarginWidth, 7, XmNtopAttachment,
                                XmATTACH_POSITION, XmNtopPosition, 30, XmNsensitive, False, nullptr);
    XtRealizeWidget(test);
    Lproperty p(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, nullptr);
    // Set before filling, so the fill must leave it alone.
    p.setResource("marginHeight", 5);
    p.fillWithDefaults(button);
    EXPECT_EQ(7, p.getResource("marginWidth"));
    EXPECT_EQ(30, p.getResource("topPosition"));
    EXPECT_EQ(0, p.getResource("sensitive"));
    EXPECT_EQ(5, p.getResource("marginHeight"));  // the user's value stays
    std::vector<Arg> args(p.getSize());
    unsigned n = args.size();
    p.getArgList(args.data(), n);
    // Only marginHeight counts as set; the fetched values stay default.
    EXPECT_EQ(1u, n);  // fetched values stay default
}

// The toolkit hands out some texts as copies of their own (a text
// widget's value, a label's mnemonic character set, a menu's accelerator
// through the manager's get-values hook); the resource that fetched one
// lets it go with itself.
TEST_F(LpropertyTest, FetchedCopiesAreNotKept)
{
#ifdef __SANITIZE_ADDRESS__
    // Under the sanitizer, mallinfo2 does not count its allocations.
    GTEST_SKIP() << "the allocator's figures are the sanitizer's here";
#endif
    // 1 << 22 = 4194304 characters, large enough that a leaked copy shows in the totals.
    const std::string big(1 << 22, 'x');
    struct Case {
        const char *what;
        WidgetClass cls;
        const char *resource;
        const char *value;  // null: the default
        int fetches;
    } cases[] = {
        {"a text's value", xmTextWidgetClass, XmNvalue, big.c_str(), 4},
        {"a menu bar's accelerator", xmRowColumnWidgetClass, XmNmenuAccelerator, nullptr, 200},
    };
    // uordblks counts heap bytes in use and hblkhd counts mmapped blocks, where glibc puts
    // allocations as large as this text.
    auto inUse = [] {
        struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The menu bar case is made through XmCreateMenuBar, the text through XtCreateWidget.
        Widget w = c.cls == xmRowColumnWidgetClass ? XmCreateMenuBar(test, (char *)"w", nullptr, 0)
                                                   : XtCreateWidget("w", c.cls, test, nullptr, 0);
        XtManageChild(w);
        if (c.value)
            XtVaSetValues(w, c.resource, c.value, nullptr);
        size_t length = 0;
        auto fetch = [&] {
            Lproperty p(nullptr, c.cls, nullptr, nullptr);
            p.fillWithDefaults(w);
            length = std::strlen(reinterpret_cast<const char *>(p.getResource(c.resource)));
        };
        // The widget keeps a buffer of its own from the first fetch on, and
        // the toolkit and the allocator fill their caches over the first
        // ones.
        for (int i = 0; i < c.fetches; i++)
            fetch();
        // A zero length would make the growth bound zero and the test meaningless.
        ASSERT_GT(length, 0u);
        size_t before = inUse();
        for (int i = 0; i < c.fetches; i++)
            fetch();
        // Kept copies would take at least the length of each.
        EXPECT_LT(inUse(), before + c.fetches * length / 4) << "grown by " << inUse() - before;
        XtDestroyWidget(w);
    }
}

// Pixel positions are converted to the widget's unit type once it is known.
TEST_F(LpropertyTest, PixelsConvertToTheFetchedUnitType)
{
    // A unit type other than pixels, so a conversion is visible.
    Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, test, XmNunitType, Xm100TH_MILLIMETERS,
                                          nullptr);
    Lproperty p(nullptr, xmFormWidgetClass, nullptr, nullptr);
    int x = 0, y = 0;
    p.convertFromPixel(100, 50, x, y);
    // Before fillWithDefaults no unit type is known, and the values pass through unchanged.
    EXPECT_EQ(100, x);  // pixels until the defaults are fetched
    EXPECT_EQ(50, y);

    p.fillWithDefaults(form);
    EXPECT_EQ(Xm100TH_MILLIMETERS, p.getResource("unitType"));
    p.convertFromPixel(100, 50, x, y);
    EXPECT_EQ(XmCvtFromHorizontalPixels(XtScreen(test), 100, Xm100TH_MILLIMETERS), x);
    EXPECT_EQ(XmCvtFromVerticalPixels(XtScreen(test), 50, Xm100TH_MILLIMETERS), y);
    EXPECT_NE(100, x);
}

TEST_F(LpropertyTest, AParentOfAnotherClassReplacesTheConstraints)
{
    Lproperty p(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, nullptr);
    Names core = namesOf(p.getCore());
    Names callbacks = namesOf(p.getCallbacks());
    p.setResource("topOffset", 6);
    // The Ref turns nil once the resource it points to is deleted, which shows when the old
    // constraints go.
    Ref<Lresource> formConstraint((Lresource *)p.getConstraint()[0]);

    // The same parent class returns false and keeps both the constraint resource and its value of
    // 6.
    EXPECT_FALSE(p.changeParentClass(xmFormWidgetClass));
    EXPECT_FALSE(formConstraint.isNil());
    EXPECT_EQ(6, p.getResource("topOffset"));

    // A new class returns true, deletes the old constraints, and gives exactly the lists a fresh
    // Lproperty would have, all still default. The core and callback lists stay as they were.
    EXPECT_TRUE(p.changeParentClass(xmRowColumnWidgetClass));
    EXPECT_TRUE(formConstraint.isNil());
    Lproperty fresh(nullptr, xmPushButtonWidgetClass, xmRowColumnWidgetClass, nullptr);
    EXPECT_EQ(namesOf(fresh.getConstraint()), namesOf(p.getConstraint()));
    EXPECT_TRUE(has(p.getConstraint(), "positionIndex"));
    EXPECT_FALSE(has(p.getConstraint(), "topOffset"));
    for (unsigned i = 0; i < p.getConstraint().getSize(); i++)
        EXPECT_TRUE(p.getConstraint()[i]->isDefault());
    EXPECT_EQ(core, namesOf(p.getCore()));
    EXPECT_EQ(callbacks, namesOf(p.getCallbacks()));

    // A null parent class empties the constraint list and also counts as a change.
    EXPECT_TRUE(p.changeParentClass(nullptr));
    EXPECT_EQ(0u, p.getConstraint().getSize());
}

// The flags a model announced to a view.
struct Heard : View {
    // update ORs in each flag, so flags from several announcements build up across the moves.
    explicit Heard(Model *m) : View(m) {}
    void update(unsigned long f) override { flags |= f; }
    bool destroyFromModel() override { return false; }
    unsigned long flags = 0;
};

// A widget moved under a parent of another class gets that class's
// constraints and tells its views; one of the same class changes nothing.
TEST_F(LpropertyTest, AWidgetUnderANewParentClassHearsOfItsNewConstraints)
{
    // build() runs before any Lcreator::getClass lookup by name.
    build();
    Lwidget form(Lcreator::getClass("XmForm"), "form", Lwhere());
    Lwidget other(Lcreator::getClass("XmForm"), "other", Lwhere());
    Lwidget column(Lcreator::getClass("XmRowColumn"), "column", Lwhere());
    Lwhere where;
    where.parent = &form;
    Lwidget *button = new Lwidget(Lcreator::getClass("XmPushButton"), "button", where);
    Lproperty *p = button->getProperties();
    p->setResource("topOffset", 6);
    Heard heard(button);

    // A move to another form is the same parent class: no CHANGE_CONSTRAINTS, and topOffset keeps
    // 6.
    button->moveTo(&other);
    EXPECT_EQ(0u, heard.flags & CHANGE_CONSTRAINTS);
    EXPECT_EQ(6, p->getResource("topOffset"));

    // A row column is a new parent class, so the flag is heard and the row column's constraints
    // take over.
    button->moveTo(&column);
    EXPECT_NE(0u, heard.flags & CHANGE_CONSTRAINTS);
    EXPECT_TRUE(has(p->getConstraint(), "positionIndex"));
    EXPECT_FALSE(has(p->getConstraint(), "topOffset"));
}

TEST_F(LpropertyTest, TheListOwnsItsResources)
{
    Lproperty *p = new Lproperty(nullptr, xmPushButtonWidgetClass, xmFormWidgetClass, nullptr);
    // A Ref is taken from each kind of list, then all three are checked for nil after delete.
    Ref<Lresource> first((Lresource *)p->getCore()[0]);
    Ref<Lresource> callback((Lresource *)p->getCallbacks()[0]);
    Ref<Lresource> constraint((Lresource *)p->getConstraint()[0]);
    delete p;
    EXPECT_TRUE(first.isNil());
    EXPECT_TRUE(callback.isNil());
    EXPECT_TRUE(constraint.isNil());
}

}  // namespace
