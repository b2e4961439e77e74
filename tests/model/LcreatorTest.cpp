/*
 * Tests the widget catalogue that Lcreator builds from its class table. It covers the two-call
 * sizing of InitClasses, row order and the sorted groups, and lookup by class word. It also covers
 * what each entry reports for code generation, its hidden prototype, live widget creation on a
 * second display, which parents accept which children, the icon files and a row with neither class
 * nor function. Most tests call the fixture's build() first, which fills the shared container and
 * the names array that the lookups and group accessors read. Live creation relies on Lresource's
 * test shell being set, and cleared afterwards.
 */
#include "tests/support/XFixture.h"

#include <X11/IntrinsicP.h>
#include <X11/Shell.h>
#include <X11/xpm.h>
#include <Xm/BulletinB.h>
#include <string>
#include <vector>

#include "framework/MsgCat.h"
#include "model/Lcreator.h"
#include "model/Lresource.h"
#include "tests/model/CatalogueFixture.h"
#include "tests/support/Capture.h"

namespace {

using Names = std::vector<std::string>;

// Copies each entry's name in container order, so comparing against a literal list checks order as
// well as membership.
Names namesOf(Container<Lcreator> *group)
{
    Names names;
    for (unsigned i = 0; i < group->getSize(); i++)
        names.push_back((*group)[i]->getName());
    return names;
}

// Reads the name from the Xt class record; a null class yields "(none)" so EXPECT_STREQ still
// compares strings and a mismatch prints readably.
const char *nameOfClass(WidgetClass c)
{
    return c ? c->core_class.class_name : "(none)";
}

TEST_F(CatalogueFixture, CountIsAskedFirstAndATooSmallArrayBuildsNothing)
{
    unsigned n = 0;
    // A null array asks only for the count, and the table has 52 rows.
    Lcreator::InitClasses(nullptr, &n);
    EXPECT_EQ(52u, n);

    unsigned before = Lcreator::getContainer()->getSize();
    // With room for 51 of the 52 names, the call sets the count to 0, writes nothing into the
    // array and adds nothing to the container.
    char *names[51] = {};
    unsigned small = 51;
    Lcreator::InitClasses(names, &small);
    EXPECT_EQ(0u, small);
    EXPECT_EQ(nullptr, names[0]);
    EXPECT_EQ(before, Lcreator::getContainer()->getSize());
}

TEST_F(CatalogueFixture, BuildingNamesEveryRowAtItsIndex)
{
    build();
    ASSERT_EQ(52u, Lcreator::getContainer()->getSize());
    ASSERT_EQ(52u, names.size());
    EXPECT_STREQ("ApplicationShell", names[0]);
    EXPECT_STREQ("XmPushButton", names[5]);
    EXPECT_STREQ("XmCreateOptionMenu", names[28]);
    EXPECT_STREQ("XmCreatePromptDialog", names[47]);
    EXPECT_STREQ("XmContainer", names[51]);
    // Each returned name sits at the same index as its entry in the container.
    for (unsigned i = 0; i < 52; i++)
        EXPECT_STREQ(names[i], (*Lcreator::getContainer())[i]->getName()) << i;
}

TEST_F(CatalogueFixture, GroupsAreSortedByClassWord)
{
    build();
    // Each group is ordered by plain string comparison of the whole word, so creator-function
    // words mix with class words: "XmCommand" < "XmContainer" < "XmCreateMenuBar" because 'm' <
    // 'n' and 'o' < 'r'.
    EXPECT_EQ(Names({"ApplicationShell", "TopLevelShell", "TransientShell", "XmDialogShell"}),
              namesOf(Lcreator::getShells()));
    EXPECT_EQ(Names({"XmCreateBulletinBoardDialog", "XmCreateCommandDialog", "XmCreateErrorDialog",
                     "XmCreateFileSelectionDialog", "XmCreateFormDialog", "XmCreateInformationDialog",
                     "XmCreateMessageDialog", "XmCreatePromptDialog", "XmCreateQuestionDialog",
                     "XmCreateSelectionDialog", "XmCreateTemplateDialog", "XmCreateWarningDialog",
                     "XmCreateWorkingDialog"}),
              namesOf(Lcreator::getDialogs()));
    EXPECT_EQ(Names({"XmBulletinBoard", "XmComboBox", "XmCommand", "XmContainer", "XmCreateMenuBar",
                     "XmCreateOptionMenu", "XmCreatePopupMenu", "XmCreatePulldownMenu", "XmCreateRadioBox",
                     "XmDrawingArea", "XmFileSelectionBox", "XmForm", "XmFrame", "XmMainWindow", "XmMessageBox",
                     "XmNotebook", "XmPanedWindow", "XmRowColumn", "XmScale", "XmScrolledWindow",
                     "XmSelectionBox", "XmSpinBox"}),
              namesOf(Lcreator::getManager()));
    EXPECT_EQ(Names({"XmArrowButton", "XmCascadeButton", "XmCreateScrolledList", "XmCreateScrolledText",
                     "XmDrawnButton", "XmLabel", "XmList", "XmPushButton", "XmScrollBar", "XmSeparator", "XmText",
                     "XmTextField", "XmToggleButton"}),
              namesOf(Lcreator::getPrimitives()));
}

TEST_F(CatalogueFixture, LookupByClassWord)
{
    build();
    Lcreator *menuBar = Lcreator::getClass("XmCreateMenuBar");
    ASSERT_NE(nullptr, menuBar);
    EXPECT_STREQ("XmCreateMenuBar", menuBar->getCreateFuncStr());
    // A menu bar row names a create function and no widget class, so its class string is null.
    EXPECT_EQ(nullptr, menuBar->getWidgetClassStr());

    Lcreator *missing = menuBar;
    // A miss prints a fatal error to stderr yet returns null, letting the test continue;
    // "XmMenuBar" is absent because the table holds only the creator-function word.
    Captured c = capture([&] { missing = Lcreator::getClass("XmMenuBar"); });
    EXPECT_EQ(nullptr, missing);
    EXPECT_EQ("Fatal Error: Class XmMenuBar not found.\n", c.err);

    // The default shell starts as TopLevelShell; setDefaultShell changes what getDefaultShellName
    // reports.
    EXPECT_STREQ("TopLevelShell", Lcreator::getDefaultShell()->getName());
    Lcreator::setDefaultShell(Lcreator::getClass("ApplicationShell"));
    EXPECT_STREQ("ApplicationShell", Lcreator::getDefaultShellName());
    EXPECT_STREQ("XmFrame", Lcreator::getLinkContainer()->getName());
}

// What code generation and the live widgets read from an entry.
TEST_F(CatalogueFixture, EntriesAnswerFromTheirRowAndPrototype)
{
    build();
    // For a creator-function row, the widget class and header follow the class the function makes,
    // e.g. XmCreateMenuBar gives XmRowColumn and Xm/RowColumn.h, while the description stays the
    // row's own word.
    struct Case {
        const char *word;
        const char *widgetClass;  // the class getWidgetClass gives
        const char *header;
        char shell;
        const char *baseName;
    } cases[] = {
        {"TopLevelShell", "TopLevelShell", "X11/Shell.h", 1, "topLevelShell"},
        {"XmPushButton", "XmPushButton", "Xm/PushB.h", 0, "pushButton"},
        {"XmSelectionBox", "XmSelectionBox", "Xm/SelectioB.h", 0, "selectionBox"},
        {"XmCreateMenuBar", "XmRowColumn", "Xm/RowColumn.h", 0, "menuBar"},
        {"XmCreatePulldownMenu", "XmRowColumn", "Xm/RowColumn.h", 0, "pulldownMenu"},
        {"XmCreateFormDialog", "XmForm", "Xm/Form.h", 0, "formDialog"},
        {"XmCreateScrolledText", "XmText", "Xm/Text.h", 0, "scrolledText"},
        {"XmCreatePromptDialog", "XmSelectionBox", "Xm/SelectioB.h", 0, "promptDialog"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.word);
        Lcreator *c = Lcreator::getClass(k.word);
        ASSERT_NE(nullptr, c);
        EXPECT_STREQ(k.widgetClass, nameOfClass(c->getWidgetClass()));
        EXPECT_STREQ(k.header, c->getHeader());
        // isShell returns a char, so the expected value is stored as 1 or 0.
        EXPECT_EQ(k.shell, c->isShell());
        EXPECT_STREQ(k.baseName, c->getBaseName());
        EXPECT_STREQ(k.word, c->getDescription());
    }
}

// The prototypes never show: their shell is never realized, whatever becomes
// of the editor's first shell (Motif realizes a menu's shell itself, but
// never maps it). Those of managed rows are managed.
TEST_F(CatalogueFixture, PrototypesLiveHiddenOnTheEditorDisplay)
{
    build();
    // Realizing the editor's top-level first shows that realizing it does not reach the
    // prototypes.
    XtRealizeWidget(KivView::getTopLevel());
    processPending();
    for (unsigned i = 0; i < Lcreator::getContainer()->getSize(); i++) {
        Lcreator *c = (*Lcreator::getContainer())[i];
        SCOPED_TRACE(c->getName());
        Widget dummy = c->getDummy();
        ASSERT_NE(nullptr, dummy);
        EXPECT_STREQ("LcreatorDummy", XtName(dummy));
        EXPECT_EQ(display, XtDisplay(dummy));
        // Policy 2 is the only value whose prototype is managed; any other value leaves it
        // unmanaged.
        EXPECT_EQ(c->getManagePolicy() == 2, (bool)XtIsManaged(dummy));
        // Walks up to the root of the prototype's tree to check it hangs under its own shell, not
        // the editor's.
        Widget root = dummy;
        while (XtParent(root))
            root = XtParent(root);
        EXPECT_NE(KivView::getTopLevel(), root);
        EXPECT_FALSE(XtIsRealized(root));
        XWindowAttributes a;
        // A prototype has a window only if Motif realized it, as with a menu's shell; even then it
        // must not be viewable.
        if (XtIsRealized(dummy) && XGetWindowAttributes(display, XtWindow(dummy), &a)) {
            EXPECT_NE(IsViewable, a.map_state);
        }
    }
    // The fixture collects toolkit warnings; any warning fails the test and is printed.
    EXPECT_TRUE(warnings.empty()) << warnings;
}

// Every row makes a working widget on the test display, as the live widgets
// do: a shell as a popup of the test display's shell, anything else under a
// realized parent and managed unless it is a menu; no toolkit warning.
TEST_F(CatalogueFixture, EveryRowCreatesALiveWidgetWithoutWarnings)
{
    build();
    // A second connection stands in as the test display, so created widgets must land there and
    // not on the editor's display.
    Display *test = secondDisplay();
    ASSERT_NE(nullptr, test);
    Widget top = XtVaAppCreateShell("test", "TarnuTest", applicationShellWidgetClass, test, XmNwidth, 400,
                                    XmNheight, 300, nullptr);
    Widget board = XtVaCreateManagedWidget("board", xmBulletinBoardWidgetClass, top, nullptr);
    XtRealizeWidget(top);
    // With the test shell set, createWidget makes shells as popups of top; it is reset before top
    // is destroyed so later tests see no test shell.
    Lresource::setTestShell(top);
    for (unsigned i = 0; i < Lcreator::getContainer()->getSize(); i++) {
        Lcreator *c = (*Lcreator::getContainer())[i];
        SCOPED_TRACE(c->getName());
        // Shells get a null parent and rely on the test shell; every other row goes under the
        // realized board.
        Widget w = c->createWidget(c->isShell() ? nullptr : board, c->getBaseName(), nullptr, 0);
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(test, XtDisplay(w));
        EXPECT_EQ(c->getWidgetClass(), XtClass(w));
        if (c->isShell()) {
            EXPECT_EQ(top, XtParent(w));
            // Popping up maps the shell; rows with manage policy 0 are left unmanaged, while
            // policies 1 and 2 are managed here.
            XtPopup(w, XtGrabNone);
        } else if (c->getManagePolicy() != 0) {
            XtManageChild(w);
        }
    }
    // Pending events are processed so warnings raised while realizing and mapping are caught
    // before the check.
    processPending();
    EXPECT_TRUE(warnings.empty()) << warnings;
    Lresource::setTestShell(nullptr);
    XtDestroyWidget(top);
    processPending();
}

// Only a shell stands without a parent, and only once a test display exists.
TEST_F(CatalogueFixture, WithoutAParentOnlyAShellIsMade)
{
    build();
    Widget w = nullptr;
    Captured c = capture([&] {
        // No test shell exists yet, so even a shell fails, and the message names the requested
        // widget.
        w = Lcreator::getClass("TopLevelShell")->createWidget(nullptr, "shell", nullptr, 0);
    });
    EXPECT_EQ(nullptr, w);
    EXPECT_EQ("Fatal Error: no parent for the widget shell. (Lcreator)\n", c.err);
    // Once a test shell exists, a non-shell without a parent still fails with the same message.
    Lresource::setTestShell(createShell());
    c = capture([&] { w = Lcreator::getClass("XmPushButton")->createWidget(nullptr, "button", nullptr, 0); });
    EXPECT_EQ(nullptr, w);
    EXPECT_EQ("Fatal Error: no parent for the widget button. (Lcreator)\n", c.err);
    XtDestroyWidget(Lresource::getTestShell());
    Lresource::setTestShell(nullptr);
}

TEST_F(CatalogueFixture, WhichClassesTakeWhichChildren)
{
    build();
    struct Case {
        const char *parent;
        const char *child;
        // A char, to match what asChildOk returns.
        char ok;
    } cases[] = {
        {"XmForm", "XmPushButton", 1},
        {"TopLevelShell", "XmForm", 1},
        {"XmRowColumn", "XmPushButton", 1},                // a work area takes anything
        {"XmCreateMenuBar", "XmCascadeButton", 1},
        {"XmCreateMenuBar", "XmCreatePulldownMenu", 1},
        {"XmCreateMenuBar", "XmPushButton", 0},
        {"XmCreateMenuBar", "XmCreateRadioBox", 0},         // a work area is no menu
        {"XmCreateRadioBox", "XmToggleButton", 1},
        {"XmCreateRadioBox", "XmPushButton", 0},
        {"XmPushButton", "XmCreatePulldownMenu", 1},
        {"XmPushButton", "XmCreatePopupMenu", 1},
        {"XmPushButton", "XmLabel", 0},
        {"XmLabel", "XmPushButton", 0},
        {"XmCreateScrolledText", "XmCreatePulldownMenu", 1},
        {"XmCreateScrolledText", "XmCreateOptionMenu", 0},  // laid out inside: a text holds none
        {"XmDrawnButton", "XmCreateMenuBar", 0},
        {"XmCreateScrolledText", "XmPushButton", 0},
        {"XmForm", "TopLevelShell", 0},                     // a shell stands only at the top
        {"TopLevelShell", "XmDialogShell", 0},
    };
    for (const Case &k : cases) {
        Lcreator *parent = Lcreator::getClass(k.parent);
        Lcreator *child = Lcreator::getClass(k.child);
        ASSERT_TRUE(parent && child);
        // The streamed names identify which pair failed.
        EXPECT_EQ(k.ok, parent->asChildOk(child)) << k.child << " in " << k.parent;
    }
}

// The icon paths are never cut, however long the folder, and every row's
// file is a picture of the palette's size.
TEST_F(CatalogueFixture, EveryRowHasItsIconInTheFolder)
{
    build();
    Widget shell = createShell();
    for (unsigned i = 0; i < Lcreator::getContainer()->getSize(); i++) {
        Lcreator *c = (*Lcreator::getContainer())[i];
        SCOPED_TRACE(c->getName());
        std::string path = c->getPixmapFile();
        // The path is the folder, a slash and the table's file name in full, however long the
        // folder is.
        EXPECT_EQ(folder() + "/" + Lcreator::classinfo[i].pixmap, path);
        Pixmap pixmap = 0, mask = 0;
        XpmAttributes a = {};
        // Reading through Xpm checks that the file parses as a picture and gives its size and
        // mask.
        ASSERT_EQ(XpmSuccess, XpmReadFileToPixmap(display, DefaultRootWindow(display), path.c_str(), &pixmap,
                                                  &mask, &a));
        EXPECT_EQ(32u, a.width);
        EXPECT_EQ(32u, a.height);
        EXPECT_NE(0u, mask);  // the palette's background shows around the drawing
        XFreePixmap(display, pixmap);
        XFreePixmap(display, mask);
        XpmFreeAttributes(&a);
    }
    XtDestroyWidget(shell);
}

TEST_F(CatalogueFixture, ARowWithoutClassOrFunctionCreatesNothing)
{
    build();
    // Index 52 is the row after the 52 real rows, holding a null class and a null create function.
    Lcreator::LClassInfo end = Lcreator::classinfo[52];
    ASSERT_EQ(nullptr, end.widgetClass);
    ASSERT_EQ(nullptr, end.createFunc);
    Lcreator *entry = nullptr;
    Widget dummy = nullptr;
    Captured c = capture([&] {
        // Constructing straight from that row tries to make the prototype, prints the fatal error
        // and leaves the prototype null.
        entry = new Lcreator(end);
        dummy = entry->getDummy();
    });
    EXPECT_EQ("Fatal Error: no method to create the widget. (Lcreator)\n", c.err);
    EXPECT_EQ(nullptr, dummy);
    EXPECT_EQ(nullptr, entry->getWidgetClass());
    // A form refuses a child that has no widget class.
    EXPECT_EQ(0, Lcreator::getClass("XmForm")->asChildOk(entry));
    delete entry;
    // After deleting the hand-made entry, the container still holds exactly the 52 built entries.
    EXPECT_EQ(52u, Lcreator::getContainer()->getSize());
}

}  // namespace
