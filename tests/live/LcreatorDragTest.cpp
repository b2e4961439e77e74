// Real drags of class icons, from a class palette on the editor's connection
// to a drop site on the second one, as to a live widget on the test display.
#include "tests/model/CatalogueFixture.h"
#include "tests/support/WinBaseFixture.h"

#include <X11/Shell.h>
#include <memory>
#include <string>

#include "framework/DragTransfer.h"
#include "framework/core/DragRegistry.h"
#include "live/LcreatorController.h"
#include "live/LcreatorIcon.h"
#include "live/LcreatorIconView.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"

namespace {

class LcreatorDragTest : public CatalogueFixture {
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        build();
        holder.reset(new Lwidget(Lcreator::getClass("XmForm"), "holder", Lwhere()));
        ASSERT_NE(nullptr, dragAcrossConnections());
        shell = XtVaAppCreateShell("palette", "QuorvelTest", applicationShellWidgetClass, display, XmNx, 10, XmNy, 10,
                                   XmNwidth, 300, XmNheight, 200, nullptr);
        view = new LcreatorIconView(Lcreator::getPrimitives(), shell, new LcreatorIcon());
        view->setNames(0);
        XtManageChild(view->getTop());
        XtRealizeWidget(shell);
        ASSERT_TRUE(runUntil([this] { return XtIsRealized(view->getWidget()) && view->getViewport().width > 0; }));
        Lcreator::getPrimitives()->changed(CHANGE_CHILDREN);
        processPending();
        sink = createDropSite(secondDisplay(), "Lwidget", 400, [this](XmDropProcCallbackStruct *cb) {
            DragTransfer::transfer(cb, "Lwidget", receive, this);
        });
    }
    void TearDown() override
    {
        delete view;
        XtDestroyWidget(shell);
        XtDestroyWidget(XtParent(sink));
        processPending();
        CatalogueFixture::TearDown();
    }

    SensitiveRec *iconOf(const char *classWord)
    {
        for (unsigned i = 0; i < view->getItems().getSize(); i++)
            if (view->getItems()[i]->getModel() == Lcreator::getClass(classWord))
                return view->getItems()[i];
        return nullptr;
    }

    // The drop site's receiver: keeps what arrived, and takes it into
    // holder when adopt is set.
    static char receive(Lobject *object, XtPointer self)
    {
        LcreatorDragTest *t = static_cast<LcreatorDragTest *>(self);
        Lwidget *w = dynamic_cast<Lwidget *>(object);
        t->received = w;
        t->receivedName = w ? w->getName() : "";
        if (!w || !t->adopt)
            return 0;
        t->holder->add(w);
        return 1;
    }

    // Drags the icon of classWord with Button2 into the drop site; true when
    // every step came about in time, the last being the drag's end on both
    // sides.
    bool drag(const char *classWord) { return playGesture(dragSteps(classWord)); }

    // The steps of that drag, with midway played once it has left the icon.
    std::vector<Step> dragSteps(const char *classWord, std::vector<Step> midway = {})
    {
        SensitiveRec *icon = iconOf(classWord);
        if (!icon) {
            ADD_FAILURE() << "no icon of " << classWord;
            return {};
        }
        Widget from = view->getWidget();
        short x = icon->getX() + 8, y = icon->getY() + 8;
        Display *d = display;
        receiverDone = false;
        receivedName.clear();
        std::vector<Step> steps = {
            pointerStep(from, x, y, 0),
            {[=] { pointerButton(d, 2, true); },
             [=] { return (SensitiveRec *)SensitiveRec::draggedObject == icon && icon->getDragContext(); }},
            pointerStep(from, x + 10, y + 10, Button2Mask),
        };
        steps.insert(steps.end(), midway.begin(), midway.end());
        steps.insert(steps.end(), {intoDropSite(sink, 20, 20), intoDropSite(sink, 25, 25),
                                   {[=] { pointerButton(d, 2, false); }, [=] { return receiverDone; }}});
        return steps;
    }

    Widget shell = nullptr;
    LcreatorIconView *view = nullptr;
    Widget sink = nullptr;
    std::unique_ptr<Lwidget> holder;  // made once the catalogue is built
    bool adopt = true;
    Ref<Lwidget> received;
    std::string receivedName;
};

TEST_F(LcreatorDragTest, AnIconOffersItsWordItsEntryAndANewWidget)
{
    SensitiveRec *icon = iconOf("XmLabel");
    ASSERT_NE(nullptr, icon);
    Atom *targets = nullptr;
    unsigned count = 0;
    Widget dragIcon = nullptr;
    icon->dragQueryExports(targets, count, dragIcon);
    ASSERT_EQ(3u, count);
    const char *expected[] = {"COMPOUND_TEXT", "Lcreator", "Lwidget"};
    for (unsigned i = 0; i < 3; i++) {
        char *name = XGetAtomName(display, targets[i]);
        EXPECT_STREQ(expected[i], name);
        XFree(name);
    }
    EXPECT_NE(nullptr, dragIcon);  // made from the class's picture

    // The popup of an icon is its entry's.
    Controller *c = view->getController(icon);
    c->createMenuEntries();
    ASSERT_EQ(1u, c->getEntries().getSize());
    EXPECT_STREQ("LcreatorCreate", c->getEntries()[0]->getName());
    EXPECT_EQ(Lcreator::getClass("XmLabel"), c->getModel());
    delete c;
}

// The widget dropped is named after the class word without a number; a
// drop site that takes it keeps it, one that refuses it lets it die with
// the drag.
TEST_F(LcreatorDragTest, ADropDeliversANewWidgetThatDiesUnlessAdopted)
{
    ASSERT_TRUE(drag("XmLabel"));
    ASSERT_FALSE(received.isNil());
    EXPECT_EQ("label", receivedName);
    EXPECT_EQ(Lcreator::getClass("XmLabel"), received->getClass());
    EXPECT_EQ(holder.get(), received->getParent());
    processPending();
    EXPECT_FALSE(received.isNil());

    adopt = false;
    unsigned registered = DragRegistry::instance().getSize();
    ASSERT_TRUE(drag("XmCreateScrolledText"));
    EXPECT_EQ("scrolledText", receivedName);
    EXPECT_TRUE(runUntil([this] { return received.isNil(); }));
    EXPECT_EQ(1u, holder->getSize());
    EXPECT_EQ(registered, DragRegistry::instance().getSize());
    EXPECT_TRUE(warnings.empty()) << warnings;
}

// Boxes take no grab: a drag may start while a box waits for its answer
// (the toolkit's drag loop then runs inside the box's), or a box may open
// during a drag (inside the drag's loop). Either way the box is answered
// while the pointer is over it, and the drag still ends with its drop.
TEST_F(LcreatorDragTest, ADragAndABoxInsideEachOthersLoopEndWell)
{
    auto box = [] {
        std::vector<Widget> shells = WinBaseFixture::boxShells("MessageBoxShell");
        return shells.empty() ? nullptr : shells[0];
    };
    int answered = -1;
    Step open = {[&] {
                     later([&] {
                         answered = KivView::MsgBox("Quorvel - Error", "Can't create a dialog on root.",
                                                    KivView::MsgBoxOk);
                     }, 0);
                 },
                 [box] { return box() && XtIsRealized(box()); }};
    Step over = {[box] { pointerTo(display, box(), 20, 20); },
                 [box] { return inputIs(box(), 20, 20, Button2Mask); }};
    Step answer = {[box] { XtCallCallbacks(XtNameToWidget(box(), "MessageBox"), XmNokCallback, nullptr); }, nullptr};
    for (bool boxFirst : {true, false}) {
        SCOPED_TRACE(boxFirst ? "the box first" : "the drag first");
        answered = -1;
        std::vector<Step> steps;
        if (boxFirst)
            steps.push_back(open);
        std::vector<Step> midway = {over, answer};
        if (!boxFirst)
            midway.insert(midway.begin(), open);
        for (Step &s : dragSteps("XmLabel", midway))
            steps.push_back(s);
        EXPECT_TRUE(playGesture(steps));
        EXPECT_EQ("label", receivedName);
        EXPECT_TRUE(runUntil([&] { return answered == 1 && !box(); }));
    }
}

}  // namespace
