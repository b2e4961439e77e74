#include "tests/live/LiveFixture.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <X11/CompositeP.h>
#include <Xm/Form.h>


#include "framework/core/TreeDrop.h"
#include "live/InterfaceView.h"
#include "live/NamedViews.h"
#include "live/WidgetDrop.h"
#include "model/Lproperty.h"
#include "model/WidgetClipboard.h"
#include "tests/support/Capture.h"

namespace {

// Notes which of the watched live widgets Xt destroyed; it must outlive
// them.
class Destroyed {
public:
    void watch(Widget w, const char *name)
    {
        // Once per widget (a new widget may get a dead one's address).
        XtRemoveCallback(w, XmNdestroyCallback, gone, this);
        XtAddCallback(w, XmNdestroyCallback, gone, this);
        names[w] = name;
    }
    void clear() { dead.clear(); }
    // The names of the destroyed widgets, sorted.
    std::string list() const
    {
        std::string all;
        for (const auto &n : dead)
            all += (all.empty() ? "" : " ") + n;
        return all;
    }

private:
    static void gone(Widget w, XtPointer self, XtPointer)
    {
        Destroyed *d = (Destroyed *)self;
        d->dead.insert(d->names[w]);
    }
    std::map<Widget, std::string> names;
    std::set<std::string> dead;
};

class WidgetViewTest : public LiveFixture {
protected:
    // shell > form > (rows > (inRows), button); every live widget watched.
    void build()
    {
        ifc = newInterface();
        shell = ifc->getShell();
        form = add(shell, "XmForm", "form", 0, 0, 300, 200);
        rows = add(form, "XmRowColumn", "rows", 10, 10);
        inRows = add(rows, "XmPushButton", "inRows", 0, 0);
        button = add(form, "XmPushButton", "button", 150, 100, 80, 30);
        show(ifc);
    }
    // Watches every live widget, the shell as "shell".
    void watchAll()
    {
        destroyed.clear();
        destroyed.watch(live(shell), "shell");
        for (Lwidget *w : {form, rows, inRows, button})
            destroyed.watch(live(w), w->getName());
    }

    // The ways a widget leaves its parent: deleted, cut, moved under to in
    // the widget tree, or dropped on to's live widget.
    enum Way { DELETED, CUT, TREE_MOVED, LIVE_MOVED };
    static void lose(Lwidget *w, Way way, Lwidget *to = nullptr)
    {
        switch (way) {
        case DELETED:
            delete w;
            break;
        case CUT: {
            RefArray<Lwidget> cut;
            cut.add(w);
            WidgetClipboard::copy(cut, 1);
            break;
        }
        case TREE_MOVED:
            ASSERT_TRUE(TreeDrop::drop(w, to, false, true));
            break;
        case LIVE_MOVED: {
            WidgetDrop::Notify notify;
            ASSERT_TRUE(WidgetDrop::place(to, w, true, 0, 0, notify));
            WidgetDrop::announce(notify);
            break;
        }
        }
    }

    Destroyed destroyed;
    Linterface *ifc = nullptr;
    Lwidget *shell = nullptr, *form = nullptr, *rows = nullptr, *inRows = nullptr, *button = nullptr;
};

TEST_F(WidgetViewTest, TheLiveTreeFollowsTheWidgetTreeUnderTheInterfacesShell)
{
    build();
    auto *window = dynamic_cast<InterfaceView *>(ifc->getView());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getPopupShell(), live(shell));
    EXPECT_EQ(window->getShell(), WidgetView::findWidget(shell));
    EXPECT_EQ(XtParent(live(form)), live(shell));
    EXPECT_EQ(XtParent(live(inRows)), live(rows));
    EXPECT_EQ(XtDisplay(live(button)), XtDisplay(project->getTopLevel()));
    for (Lwidget *w : {shell, form, rows, inRows, button}) {
        WidgetView *v = WidgetView::findWidget(w);
        ASSERT_TRUE(v) << w->getName();
        EXPECT_STREQ(XtName(v->getWidget()), w->getName());
        EXPECT_EQ(WidgetView::findWidget(v->getWidget()), v) << w->getName();
        EXPECT_EQ(v->findTop(), window->getShell()) << w->getName();
        EXPECT_TRUE(v->isEditable());
    }
    WidgetView *top = window->getShell();
    EXPECT_EQ(top->findNamedWidget("inRows"), live(inRows));
    EXPECT_EQ(WidgetView::findWidget(form)->findNamedWidget("shell"), nullptr);
    // The resources given reach the live widgets.
    Position x = 0, y = 0;
    Dimension width = 0;
    XtVaGetValues(live(button), XmNx, &x, XmNy, &y, XmNwidth, &width, nullptr);
    EXPECT_EQ(x, 150);
    EXPECT_EQ(y, 100);
    EXPECT_EQ(width, 80);
}

TEST_F(WidgetViewTest, AChangeRecreatesTheWidgetsItConcerns)
{
    struct Case {
        const char *what;
        const char *changed;
        unsigned long flags;
        char optimal;
        const char *recreated;  // sorted
    } cases[] = {
        {"child of a form", "button", CHANGE_VALUE, 1, "button"},
        {"child of a row column, optimal", "inRows", CHANGE_VALUE, 1, "inRows rows"},
        {"child of a row column, minimal", "inRows", CHANGE_VALUE, 0, "inRows"},
        {"renamed", "button", CHANGE_NAME, 1, "button"},
        {"deeper widget moved", "button", CHANGE_VALUE | CHANGE_GEOMETRY, 1, "button"},
        {"shell's child moved", "form", CHANGE_VALUE | CHANGE_GEOMETRY, 1,
         "button form inRows rows shell"},
        {"children", "form", CHANGE_CHILDREN, 1, "button form inRows rows"},
        {"selection", "form", CHANGE_SELECT, 1, ""},
    };
    build();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WidgetView::setOptimalRefresh(c.optimal);
        watchAll();
        shell->findNamedWidget(c.changed)->changed(c.flags);
        processPending();
        EXPECT_EQ(destroyed.list(), c.recreated);
        ASSERT_TRUE(runUntil([&] { return allMapped(WidgetView::findWidget(shell)); }));
        EXPECT_EQ(XtParent(live(inRows)), live(rows));
        EXPECT_EQ(XtParent(live(form)), live(shell));
        EXPECT_EQ(ifc->getView()->getPopupShell(), live(shell));
    }
}

TEST_F(WidgetViewTest, NewChildrenGetViewsAndAGoneWidgetTakesItsLiveWidgetAlong)
{
    build();
    Lwidget *label = add(form, "XmLabel", "label", 20, 150);
    form->changed(CHANGE_CHILDREN);
    processPending();
    ASSERT_TRUE(live(label));
    EXPECT_EQ(XtParent(live(label)), live(form));

    watchAll();
    destroyed.watch(live(label), "label");
    // The form announces its loss and keeps its other live widgets.
    delete rows;
    processPending();
    EXPECT_EQ(destroyed.list(), "inRows rows");
    EXPECT_EQ(WidgetView::findWidget(form)->getChildren().getSize(), 2u);
    EXPECT_EQ(XtParent(live(label)), live(form));

    // The top widget's death takes the interface and its window.
    destroyed.clear();
    delete shell;
    processPending();
    EXPECT_EQ(project->getInterfaces()->getSize(), 0u);
    EXPECT_EQ(destroyed.list(), "button form label shell");
}

// A widget that loses a child keeps the live widgets of the others unless
// its class is made anew with its children (a row column): a large form
// would otherwise make every widget again to lose one. A reference to a
// widget moved elsewhere in the interface follows it. The pointer rests on
// the form, so the keyboard focus is in the window while widgets die, and the
// form moves its default button as the focus leaves them.
TEST_F(WidgetViewTest, ALostChildLeavesTheOtherLiveWidgetsAsTheyAre)
{
    struct Case {
        const char *what;
        const char *lost;
        Way way;
        const char *recreated;  // sorted
    } cases[] = {
        {"deleted from the form", "button", DELETED, "button"},
        {"cut from the form", "button", CUT, "button"},
        {"moved from the form into the row column", "button", TREE_MOVED, "button inRows rows"},
        {"deleted from the row column", "inRows", DELETED, "inRows rows"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        build();
        ASSERT_TRUE(form->getProperties()->setResource(XmNdefaultButton, "button", nullptr));
        form->changed(CHANGE_VALUE);
        processPending();
        pointerTo(display, live(form), 2, 2);
        processPending();
        watchAll();
        Widget liveForm = live(form);
        lose(shell->findNamedWidget(c.lost), c.way, rows);
        processPending();
        EXPECT_EQ(destroyed.list(), c.recreated);
        EXPECT_EQ(live(form), liveForm);
        EXPECT_EQ(WidgetView::findWidget(form)->getChildren().getSize(), form->getSize());
        Widget defaultButton = nullptr;
        XtVaGetValues(liveForm, XmNdefaultButton, &defaultButton, nullptr);
        Lwidget *named = shell->findNamedWidget("button");
        EXPECT_EQ(defaultButton, named ? live(named) : nullptr);
        delete shell;
        processPending();
    }
}

// The drop sites of the live widgets made anew reach the shell's drop-site
// database in a fixed number of writes, whatever their number: a write per
// site made a large form take minutes to lose a widget.
TEST_F(WidgetViewTest, TheDropSitesOfARebuildAreWrittenAtOnce)
{
    // A connection of its own, whose events the toolkit does not dispatch.
    Display *watcher = XOpenDisplay(nullptr);
    ASSERT_TRUE(watcher);
    Atom receiverInfo = XInternAtom(watcher, "_MOTIF_DRAG_RECEIVER_INFO", False);
    auto writesOfARebuild = [&](int buttons) {
        ifc = newInterface();
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
        for (int i = 0; i < buttons; i++)
            add(form, "XmPushButton", ("b" + std::to_string(i)).c_str(), short(i % 10 * 30), short(i / 10 * 30));
        show(ifc);
        Widget liveShell = live(ifc->getShell());
        XSelectInput(watcher, XtWindow(liveShell), PropertyChangeMask);
        XSync(watcher, False);
        add(form, "XmPushButton", "more", 0, 0);
        form->changed(CHANGE_CHILDREN);
        processPending();
        XSync(XtDisplay(liveShell), False);
        XSync(watcher, False);
        int writes = 0;
        XEvent event;
        while (XCheckTypedWindowEvent(watcher, XtWindow(liveShell), PropertyNotify, &event))
            writes += event.xproperty.atom == receiverInfo;
        delete ifc->getShell();
        processPending();
        return writes;
    };
    int few = writesOfARebuild(3), many = writesOfARebuild(30);
    XCloseDisplay(watcher);
    EXPECT_GT(few, 0);
    EXPECT_EQ(many, few);
}

// Handles: an outline and eight squares, filled except on the first of
// several selected widgets, which is hollow; none in test mode.
TEST_F(WidgetViewTest, SelectedWidgetsShowHandlesExceptInTestMode)
{
    ifc = newInterface();
    form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
    Lwidget *left = add(form, "XmDrawingArea", "left", 10, 10, 100, 60);
    Lwidget *right = add(form, "XmDrawingArea", "right", 150, 10, 100, 60);
    show(ifc);
    // The middle of each top edge's handle (50, 3): inside a filled handle,
    // inside a hollow one, clear of the outline.
    const unsigned long handle = 1;
    unsigned long plain = pixelAt(live(left), 50, 3);
    struct Case {
        const char *what;
        std::vector<Lwidget *> selection;
        char testMode;
        bool leftHandle, rightHandle;
    } cases[] = {
        {"one", {left}, 0, true, false},
        {"two: the first hollow", {left, right}, 0, false, true},
        {"two the other way", {right, left}, 0, true, false},
        {"test mode", {left, right}, 1, false, false},
        {"back in editing mode", {left, right}, 0, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WidgetView::SetTestMode(c.testMode);
        for (size_t i = 0; i < c.selection.size(); i++)
            c.selection[i]->select(i > 0);
        EXPECT_TRUE(waitPixel(live(left), 50, 3, c.leftHandle ? handle : plain));
        EXPECT_TRUE(waitPixel(live(right), 50, 3, c.rightHandle ? handle : plain));
        // The outline stays on either kind of handle.
        EXPECT_EQ(pixelAt(live(c.selection[0]), 1, 30), c.testMode ? plain : handle);
    }
}

// A widget-valued resource reaches the live widget once the live widgets
// exist, again after the widget it names was made anew.
TEST_F(WidgetViewTest, WidgetReferencesAreAppliedToTheLiveWidgets)
{
    ifc = newInterface();
    form = add(ifc->getShell(), "XmForm", "form", 0, 0, 200, 200);
    Lwidget *one = add(form, "XmPushButton", "one", 0, 0);
    Lwidget *two = add(form, "XmPushButton", "two", 0, 0);
    Lproperty *props = two->getProperties();
    props->setResource("topAttachment", (long)XmATTACH_WIDGET);
    ASSERT_TRUE(props->setResource("topWidget", "one", nullptr));
    show(ifc);
    auto topWidget = [&] {
        Widget w = nullptr;
        XtVaGetValues(live(two), XmNtopWidget, &w, nullptr);
        return w;
    };
    EXPECT_EQ(topWidget(), live(one));
    // The form forgets the attachment to a widget it loses: the widget
    // made anew is attached again.
    one->changed(CHANGE_VALUE);
    EXPECT_EQ(topWidget(), live(one));
    unsigned char attachment = 0;
    XtVaGetValues(live(two), XmNtopAttachment, &attachment, nullptr);
    EXPECT_EQ(attachment, XmATTACH_WIDGET);

    // A name that no live widget bears is reported.
    props->setResource("topWidget", "nobody", nullptr);
    Captured printed = capture([&] { two->changed(CHANGE_VALUE); });
    EXPECT_EQ(printed.err, "Can't find Widget 'nobody' \n");
}

// The references of a whole tree find their live widgets in one index of
// its views: under every view, each name finds what a walk of the view's
// subtree finds, the first in pre-order where a link shows widgets of
// another interface that bear the names of this one's.
TEST_F(WidgetViewTest, NamedViewsFindWhatAWalkOfTheSubtreeFinds)
{
    Linterface *b = newInterface();
    ASSERT_TRUE(b->setName("B"));
    Lwidget *bForm = add(b->getShell(), "XmForm", "bForm", 0, 0, 120, 120);
    add(bForm, "XmPushButton", "same", 5, 5);
    add(bForm, "XmPushButton", "rows", 5, 50);
    ifc = newInterface();
    form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
    rows = add(form, "XmRowColumn", "rows", 10, 10);
    add(rows, "XmPushButton", "same", 0, 0);
    Lwidget *toB = new Lwidget(form, "B", "toB");
    toB->getProperties()->setResource("x", 150L);
    show(ifc);
    WidgetView *top = WidgetView::findWidget(ifc->getShell());
    WidgetView *link = WidgetView::findWidget(toB);
    ASSERT_TRUE(top && link);
    ASSERT_EQ(link->getChildren().getSize(), 1u) << "the link shows B's form";

    std::vector<WidgetView *> views{top};
    std::set<std::string> names{"nobody"};
    for (size_t i = 0; i < views.size(); i++) {
        names.insert(views[i]->getLwidget()->getName());
        for (unsigned c = 0; c < views[i]->getChildren().getSize(); c++)
            views.push_back(views[i]->getChildren()[c]);
    }
    NamedViews named(top);
    for (WidgetView *under : views)
        for (const std::string &name : names)
            EXPECT_EQ(named.find(under, name.c_str()), under->findNamedWidget(name.c_str()))
                << name << " under " << under->getLwidget()->getName();
    Widget inA = named.find(top, "same"), inLink = named.find(link, "same");
    EXPECT_TRUE(inA && inLink && inA != inLink);
}

// A live widget that names another keeps no reference to it once the named
// widget's live widget is gone, however the named widget left: a toolkit
// that follows a dead reference (a form's default button when the focus
// comes in) would crash.
TEST_F(WidgetViewTest, ReferencesToAWidgetThatGoesAreDropped)
{
    struct Case {
        const char *what;
        Way way;
    } cases[] = {
        {"deleted", DELETED},
        {"cut", CUT},
        {"moved into another interface", TREE_MOVED},
        {"dropped elsewhere in the form", LIVE_MOVED},
    };
    const char *const formReferences[] = {XmNdefaultButton, XmNcancelButton, XmNinitialFocus};
    auto value = [](Widget w, const char *resource) {
        Widget v = nullptr;
        XtVaGetValues(w, resource, &v, nullptr);
        return v;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // form > (rows > inner > (target, menu), rows2, choice, stay): the
        // form names target, the option menu choice names the menu; the row
        // column that loses inner is made anew, the form and choice stay.
        ifc = newInterface();
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
        rows = add(form, "XmRowColumn", "rows", 10, 10);
        Lwidget *inner = add(rows, "XmRowColumn", "inner", 0, 0);
        Lwidget *target = add(inner, "XmPushButton", "target", 0, 0);
        Lwidget *menu = add(inner, "XmCreatePulldownMenu", "menu", 0, 0);
        add(menu, "XmPushButton", "item", 0, 0);
        Lwidget *rows2 = add(form, "XmRowColumn", "rows2", 150, 10);
        Lwidget *choice = add(form, "XmCreateOptionMenu", "choice", 10, 150);
        Lwidget *stay = add(form, "XmPushButton", "stay", 150, 150);
        for (const char *r : formReferences)
            ASSERT_TRUE(form->getProperties()->setResource(r, "target", nullptr));
        ASSERT_TRUE(choice->getProperties()->setResource(XmNsubMenuId, "menu", nullptr));
        show(ifc);
        Widget liveForm = live(form), liveChoice = live(choice);
        for (const char *r : formReferences)
            ASSERT_EQ(value(liveForm, r), live(target)) << r;
        ASSERT_EQ(value(liveChoice, XmNsubMenuId), live(menu));
        // The user tries the form: the target has the focus and is its
        // default button of the moment.
        WidgetView::SetTestMode(1);
        XmProcessTraversal(live(target), XmTRAVERSE_CURRENT);
        processPending();

        Linterface *other = nullptr;
        // A name no longer found is reported; not the matter here.
        capture([&] {
            Lwidget *to = rows2;
            if (c.way == TREE_MOVED) {
                other = newInterface();
                to = add(other->getShell(), "XmForm", "otherForm", 0, 0, 200, 200);
                show(other);
            }
            lose(inner, c.way, to);
            processPending();
        });
        ASSERT_EQ(live(form), liveForm) << "the form was made anew";
        ASSERT_EQ(live(choice), liveChoice) << "the option menu was made anew";
        bool stillHere = c.way == LIVE_MOVED;
        for (const char *r : formReferences)
            EXPECT_EQ(value(liveForm, r), stillHere ? live(target) : nullptr) << r;
        EXPECT_EQ(value(liveChoice, XmNsubMenuId), stillHere ? live(menu) : nullptr);
        // The focus comes into the form again.
        XmProcessTraversal(live(stay), XmTRAVERSE_CURRENT);
        processPending();
        WidgetView::SetTestMode(0);
        delete ifc->getShell();
        if (other)
            delete other->getShell();
        processPending();
    }
}

Lresource *coreResource(Lwidget *w, const char *name)
{
    RefArray<Lresource> &core = w->getProperties()->getCore();
    for (unsigned i = 0; i < core.getSize(); i++)
        if (strcmp(core[i]->getName(), name) == 0)
            return core[i];
    return nullptr;
}

// When a parent gives a widget another size, the widget's width follows
// (a default value stays default); a push button keeps what it was given.
TEST_F(WidgetViewTest, WidthAndHeightFollowTheWindowExceptForPushButtons)
{
    ifc = newInterface();
    form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
    struct Case {
        Lwidget *w;
        long before;  // the width resource before; -1: default
        long after;   // after the window became 150 wide
        bool isDefault;
    } cases[] = {
        {add(form, "XmLabel", "free", 0, 0), -1, 150, true},
        {add(form, "XmLabel", "given", 0, 50, 80, 20), 80, 150, false},
        {add(form, "XmPushButton", "button", 0, 100, 80, 20), 80, 80, false},
    };
    show(ifc);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w->getName());
        Lresource *width = coreResource(c.w, "width");
        ASSERT_TRUE(width);
        if (c.before >= 0) {
            EXPECT_EQ(width->getValue(), c.before);
        }
        XtVaSetValues(live(c.w), XmNwidth, 150, nullptr);
        runUntil([&] { return width->getValue() == c.after; }, 1000);
        EXPECT_EQ(width->getValue(), c.after);
        EXPECT_EQ(width->isDefault(), c.isDefault);
    }
    // The interface remembers where its window went.
    XtMoveWidget(live(ifc->getShell()), 40, 70);
    EXPECT_TRUE(runUntil([&] { return ifc->getX() == 40 && ifc->getY() == 70; }));
}

// A link shows the first child of the linked interface inside its frame,
// or a cross while that interface is missing; the chain of links shown is
// cut where it would show an interface again.
TEST_F(WidgetViewTest, LinksShowTheLinkedInterfaceOrACross)
{
    Linterface *a = newInterface();
    ASSERT_TRUE(a->setName("A"));
    Lwidget *aForm = add(a->getShell(), "XmForm", "aForm", 0, 0, 300, 200);
    Lwidget *toB = new Lwidget(aForm, "B", "toB");
    Lwidget *toSelf = new Lwidget(aForm, "A", "toSelf");
    for (Lwidget *link : {toB, toSelf}) {
        link->getProperties()->setResource("x", link == toB ? 10L : 160L);
        link->getProperties()->setResource("width", 120L);
        link->getProperties()->setResource("height", 120L);
    }
    show(a);
    WidgetView *bView = WidgetView::findWidget(toB), *selfView = WidgetView::findWidget(toSelf);
    ASSERT_TRUE(bView && selfView);
    for (WidgetView *v : {bView, selfView}) {
        EXPECT_FALSE(v->isEditable());
        EXPECT_TRUE(waitPixel(v->getWidget(), 60, 60, 1)) << "a cross";
        EXPECT_FALSE(v->isLinkShown());
        EXPECT_EQ(v->getChildren().getSize(), 0u);
    }

    // B comes later, with a link back to A: A's link shows B's form at its
    // next exposure, and the link to A inside it is cut.
    Linterface *b = newInterface();
    ASSERT_TRUE(b->setName("B"));
    Lwidget *bForm = add(b->getShell(), "XmForm", "bForm", 0, 0, 120, 120);
    Lwidget *inB = add(bForm, "XmPushButton", "inB", 5, 5);
    Lwidget *toA = new Lwidget(bForm, "A", "toA");
    toA->getProperties()->setResource("topAttachment", "XmATTACH_WIDGET", nullptr);
    toA->getProperties()->setResource("topWidget", "inB", nullptr);
    show(b);
    bView->refresh();
    ASSERT_TRUE(runUntil([&] { return bView->getChildren().getSize() == 1; }));
    EXPECT_TRUE(bView->isLinkShown());
    WidgetView *shownForm = bView->getChildren()[0];
    EXPECT_EQ(shownForm->getLwidget(), bForm);
    EXPECT_EQ(XtParent(shownForm->getWidget()), bView->getWidget());
    EXPECT_FALSE(shownForm->isEditable());
    // Gestures on what a link shows act on the link; the widgets' own views
    // are those of their interface.
    EXPECT_EQ(shownForm->getChildren()[0]->getHandlerTarget(), bView);
    EXPECT_EQ(WidgetView::findWidget(inB), WidgetView::findWidget(b->getShell())->getChildren()[0]->getChildren()[0]);
    EXPECT_EQ(WidgetView::findWidget(bForm)->getHandlerTarget(), WidgetView::findWidget(bForm));
    WidgetView *shownToA = shownForm->getChildren()[1];
    EXPECT_EQ(shownToA->getLwidget(), toA);
    // Its attachments hold among the widgets it shows.
    Widget above = nullptr;
    XtVaGetValues(shownToA->getWidget(), XmNtopWidget, &above, nullptr);
    EXPECT_EQ(above, shownForm->getChildren()[0]->getWidget());
    EXPECT_FALSE(shownToA->isLinkShown());
    EXPECT_EQ(shownToA->getChildren().getSize(), 0u);
    // In B's own window the link to A shows A's form, whose link to B is cut.
    WidgetView *ownToA = WidgetView::findWidget(toA);
    ASSERT_EQ(ownToA->getChildren().getSize(), 1u);
    WidgetView *shownAForm = ownToA->getChildren()[0];
    EXPECT_EQ(shownAForm->getLwidget(), aForm);
    EXPECT_EQ(shownAForm->getChildren()[0]->getChildren().getSize(), 0u);

    // B's death leaves the link with its cross again (the frame, which
    // held B's form, has become as small as its shadows).
    delete b;
    processPending();
    EXPECT_EQ(bView->getChildren().getSize(), 0u);
    bView->refresh();
    EXPECT_TRUE(waitPixel(bView->getWidget(), 2, 2, 1));
    EXPECT_FALSE(bView->isLinkShown());
}

// A change inside an event dispatch, where the toolkit destroys the old
// widgets only when the dispatch ends, rebuilds the child of an
// interface's shell: a dialog shell takes one child only and ends the
// program at a second, so it is made anew with its child. Every shell ends
// up holding the new child alone, at its size.
TEST_F(WidgetViewTest, TheChildOfAShellIsRebuiltInsideADispatch)
{
    struct Case {
        const char *shell;
        unsigned long flags;
        bool shellMadeAnew;
    } cases[] = {
        {"XmDialogShell", CHANGE_CHILDREN, true},
        {"XmDialogShell", CHANGE_VALUE, true},
        {"TopLevelShell", CHANGE_CHILDREN, false},
        {"TopLevelShell", CHANGE_VALUE, false},
        {"TransientShell", CHANGE_CHILDREN, false},
    };
    // The event comes to a window of its own: the shell goes.
    Widget source = createShell("source");
    XtVaSetValues(source, XmNwidth, 10, XmNheight, 10, XmNmappedWhenManaged, False, nullptr);
    XtRealizeWidget(source);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.shell) + (c.flags == CHANGE_CHILDREN ? ", a child added" : ", a value"));
        ifc = project->addInterface(Lcreator::getClass(c.shell));
        shell = ifc->getShell();
        form = add(shell, "XmForm", "form", 0, 0, 200, 100);
        show(ifc);
        destroyed.clear();
        destroyed.watch(live(shell), "shell");
        destroyed.watch(live(form), "form");
        insideDispatch(source, [&] {
            if (c.flags == CHANGE_CHILDREN)
                add(form, "XmPushButton", "button", 10, 10);
            form->changed(c.flags);
        });
        processPending();
        ASSERT_TRUE(runUntil([&] { return allMapped(WidgetView::findWidget(shell)); }));
        EXPECT_EQ(destroyed.list(), c.shellMadeAnew ? "form shell" : "form");
        CompositeWidget now = (CompositeWidget)live(shell);
        ASSERT_EQ(now->composite.num_children, 1u);
        EXPECT_EQ(now->composite.children[0], live(form));
        EXPECT_EQ(ifc->getView()->getPopupShell(), live(shell));
        Dimension width = 0, height = 0;
        XtVaGetValues(live(shell), XmNwidth, &width, XmNheight, &height, nullptr);
        EXPECT_EQ(width, 200);
        EXPECT_EQ(height, 100);
        delete shell;
        processPending();
    }
    XtDestroyWidget(source);
}

// A dialog is shown and hidden by its "showDialog" setting; closing it
// stores the setting off, and a rebuild keeps it hidden.
TEST_F(WidgetViewTest, DialogsFollowTheirShowDialogSetting)
{
    ifc = newInterface();
    form = add(ifc->getShell(), "XmForm", "form", 0, 0, 200, 100);
    Lwidget *dialog = add(form, "XmCreateFormDialog", "dialog", 0, 0, 120, 80);
    show(ifc);
    WidgetView *view = WidgetView::findWidget(dialog);
    ASSERT_TRUE(view && view->getWidget());
    auto shown = [&] { return XtIsManaged(view->getWidget()); };
    auto setting = [&] {
        char on = 2;
        return dialog->getVDBoolean(view, "showDialog", on) ? on : -1;
    };
    EXPECT_TRUE(shown()) << "no setting: shown";
    EXPECT_EQ(setting(), -1);

    dialog->setVDBoolean(view, "showDialog", 0);
    dialog->changed(CHANGE_DIALOG);
    EXPECT_FALSE(shown());
    dialog->setVDBoolean(view, "showDialog", 1);
    dialog->changed(CHANGE_DIALOG);
    EXPECT_TRUE(shown());

    // The window manager's close of the dialog, as in test mode.
    Widget dialogShell = XtParent(view->getWidget());
    ASSERT_TRUE(runUntil([&] { return XtWindow(dialogShell) != 0; }));
    sendDelete(dialogShell);
    EXPECT_TRUE(runUntil([&] { return setting() == 0; }));
    EXPECT_FALSE(shown());

    dialog->changed(CHANGE_VALUE);
    processPending();
    ASSERT_TRUE(view->getWidget());
    EXPECT_FALSE(shown()) << "rebuilt hidden";
    EXPECT_EQ(setting(), 0);
}

}  // namespace

namespace {

// A menu bar stretched by its form keeps its help cascade at its right end
// when its window is built anew.
TEST_F(WidgetViewTest, AMenuBarKeepsItsHelpCascadeRightAcrossARebuild)
{
    Linterface *ifc = newInterface();
    Lwidget *form = add(ifc->getShell(), "XmForm", "form", 0, 0, 300, 200);
    Lwidget *bar = add(form, "XmCreateMenuBar", "bar", 0, 0);
    add(bar, "XmCascadeButton", "file", 0, 0);
    Lwidget *help = add(bar, "XmCascadeButton", "help", 0, 0);
    for (const char *side : {"leftAttachment", "rightAttachment", "topAttachment"})
        bar->getProperties()->setResource(side, "XmATTACH_FORM", nullptr);
    bar->getProperties()->setResource("menuHelpWidget", "help", nullptr);
    show(ifc);
    auto helpAtTheRight = [&] {
        Position x = 0;
        Dimension width = 0, barWidth = 0;
        XtVaGetValues(live(help), XmNx, &x, XmNwidth, &width, nullptr);
        XtVaGetValues(live(bar), XmNwidth, &barWidth, nullptr);
        return x + width > barWidth / 2;
    };
    EXPECT_TRUE(helpAtTheRight());
    add(form, "XmPushButton", "button", 20, 100);
    form->changed(CHANGE_CHILDREN);
    ASSERT_TRUE(runUntil([&] { return allMapped(WidgetView::findWidget(ifc->getShell())); }));
    processPending();
    EXPECT_TRUE(helpAtTheRight());
}

}  // namespace
