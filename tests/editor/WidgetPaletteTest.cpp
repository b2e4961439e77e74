// The widget class palette as the main window opens it, under the windows'
// own resource lines: its panes, its default shell menu, its hiding, and the
// widgets made from its icons on the project's test display.
#include "tests/editor/MainWindowFixture.h"

#include <string>
#include <vector>

#include <Xm/Label.h>
#include <Xm/RowColumn.h>

#include "editor/palettes/WidgetPalette.h"
#include "framework/IconView.h"
#include "live/WidgetView.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproperty.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"

namespace {

std::vector<unsigned int> helpAsked;

void recordHelp(unsigned int id)
{
    helpAsked.push_back(id);
}

class WidgetPaletteTest : public MainWindowTest {
protected:
    WidgetPaletteTest() : MainWindowTest(resources()) {}

    static const char *resources()
    {
        static const std::string text = std::string(KivView::builtInResources) + "\n" +
                                        MainWindow_base::resourceLines + "\n" + WidgetPalette_base::resourceLines;
        return text.c_str();
    }

    void TearDown() override
    {
        KivView::setHelpHook(nullptr);
        Lcreator::setDefaultShell(Lcreator::getClass("TopLevelShell"));
        MainWindowTest::TearDown();
    }

    // The palette opened from the Widgets menu.
    WidgetPalette *open()
    {
        activate("WidgetsPalette");
        processPending();
        return window->getWidgetPalette();
    }
    static Widget part(WidgetPalette *palette, const char *name)
    {
        return XtNameToWidget(palette->getPopupShell(), (std::string("*") + name).c_str());
    }
    // A press of the palette's button as its activation calls back.
    static void press(WidgetPalette *palette, const char *name)
    {
        XmAnyCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        XtCallCallbacks(part(palette, name), XmNactivateCallback, &call);
    }
    static bool isOpen(KivView *view)
    {
        RefArray<KivView> open = KivView::getOpenViews();
        for (unsigned i = 0; i < open.getSize(); i++)
            if (open[i] == view)
                return true;
        return false;
    }
    static bool viewable(Widget w)
    {
        XWindowAttributes a;
        return XtIsRealized(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) && a.map_state == IsViewable;
    }
    static std::string label(Widget w)
    {
        XmString s = nullptr;
        XtVaGetValues(w, XmNlabelString, &s, nullptr);
        std::string t = text(s);
        XmStringFree(s);
        return t;
    }
    // "name=1" of a set toggle, "name=0" of another, in menu order.
    static std::vector<std::string> toggles(WidgetPalette *palette)
    {
        WidgetList children = nullptr;
        Cardinal n = 0;
        XtVaGetValues(part(palette, "defaultShellMenu"), XmNchildren, &children, XmNnumChildren, &n, nullptr);
        std::vector<std::string> out;
        for (Cardinal i = 0; i < n; i++)
            out.push_back(std::string(XtName(children[i])) + "=" + (XmToggleButtonGetState(children[i]) ? "1" : "0"));
        return out;
    }
    static std::vector<std::string> expectedToggles(const char *set)
    {
        std::vector<std::string> out;
        Container<Lcreator> *shells = Lcreator::getShells();
        for (unsigned i = 0; i < shells->getSize(); i++)
            out.push_back(std::string((*shells)[i]->getName()) + "=" + (std::string((*shells)[i]->getName()) == set ? "1" : "0"));
        return out;
    }
};

TEST_F(WidgetPaletteTest, MenuAndToolButtonOpenTheOnePaletteWhichCloseOnlyHides)
{
    EXPECT_EQ(window->getWidgetPalette(), nullptr);
    WidgetPalette *palette = open();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(isOpen(palette));
    Widget shell = palette->getPopupShell();
    char *title = nullptr;
    XtVaGetValues(shell, XmNtitle, &title, nullptr);
    EXPECT_STREQ(title, "Widget Class Palette");
    EXPECT_EQ(label(part(palette, "fileClose")), "Hide");

    KivView::setHelpHook(recordHelp);
    press(palette, "helpHelp");
    EXPECT_EQ(helpAsked, std::vector<unsigned int>{14});
    press(palette, "fileClose");
    EXPECT_FALSE(isOpen(palette));
    activate("WidgetPaletteIcon");
    EXPECT_EQ(window->getWidgetPalette(), palette);
    EXPECT_TRUE(isOpen(palette));
    IconView *shells = palette->getShellView();

    sendDelete(shell);
    ASSERT_TRUE(runUntil([&] { return !isOpen(palette); }));
    EXPECT_EQ(window->getWidgetPalette(), palette);
    EXPECT_EQ(open(), palette);
    EXPECT_EQ(palette->getPopupShell(), shell);
    EXPECT_EQ(palette->getShellView(), shells);
    EXPECT_TRUE(runUntil([&] { return viewable(shell); }));
}

// One pane per group of the catalogue as it is built, icons without names,
// and the class word of the icon under the pointer in the palette's line.
TEST_F(WidgetPaletteTest, PanesHoldTheGroupsAsIconsWithoutNames)
{
    WidgetPalette *palette = open();
    const struct {
        IconView *view;
        Container<Lcreator> *group;
        const char *form;
    } panes[] = {{palette->getShellView(), Lcreator::getShells(), "ShellForm"},
                 {palette->getManagerView(), Lcreator::getManager(), "ManagerForm"},
                 {palette->getPrimitiveView(), Lcreator::getPrimitives(), "PrimitiveForm"},
                 {palette->getDialogView(), Lcreator::getDialogs(), "DialogForm"}};
    Widget line = part(palette, "quickHelp");
    for (const auto &p : panes) {
        SCOPED_TRACE(p.form);
        ASSERT_NE(p.view, nullptr);
        EXPECT_EQ(XtParent(p.view->getTop()), part(palette, p.form));
        EXPECT_EQ(p.view->withNames(), 0);
        EXPECT_EQ(p.view->getSpacing(), 4);
        EXPECT_EQ(p.view->getShadow(), 4);
        ASSERT_GT(p.group->getSize(), 0u);
        ASSERT_EQ(p.view->getItems().getSize(), p.group->getSize());
        ASSERT_TRUE(runUntil([&] { return viewable(p.view->getWidget()); }));
        SensitiveRec *last = p.view->getItems()[p.group->getSize() - 1];
        EXPECT_EQ(last->getModel(), (*p.group)[p.group->getSize() - 1]);
        // The pane may need scrolling: the first icon is always in sight.
        SensitiveRec *first = p.view->getItems()[0];
        p.view->doQuickHelp(first->getX() + first->getWidth() / 2, first->getY() + first->getHeight() / 2);
        EXPECT_EQ(label(line), (*p.group)[0]->getName());
    }
}

TEST_F(WidgetPaletteTest, DefaultShellTogglesChooseTheShellOfParentlessWidgets)
{
    WidgetPalette *palette = open();
    EXPECT_STREQ(Lcreator::getDefaultShellName(), "TopLevelShell");
    EXPECT_EQ(toggles(palette), expectedToggles("TopLevelShell"));

    // As the radio menu tells of a toggle it set or unset.
    auto tell = [&](const char *toggle, bool set) {
        XmRowColumnCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        call.widget = part(palette, toggle);
        XmToggleButtonSetState(call.widget, set, False);
        XtCallCallbacks(part(palette, "defaultShellMenu"), XmNentryCallback, &call);
    };
    tell("ApplicationShell", true);
    EXPECT_STREQ(Lcreator::getDefaultShellName(), "ApplicationShell");
    EXPECT_EQ(Lcreator::getDefaultShell(), Lcreator::getClass("ApplicationShell"));
    tell("TopLevelShell", false);
    EXPECT_STREQ(Lcreator::getDefaultShellName(), "ApplicationShell");

    // A user's choice in the menu: the radio behaviour unsets the old toggle.
    Widget cascade = part(palette, "defaultShellButton");
    Widget transient = part(palette, "TransientShell");
    ASSERT_TRUE(runUntil([&] { return viewable(cascade); }));
    ASSERT_TRUE(playGesture(clickSteps(cascade, [&] { return viewable(transient); })));
    ASSERT_TRUE(playGesture(
        clickSteps(transient, [&] { return std::string(Lcreator::getDefaultShellName()) == "TransientShell"; })));
    EXPECT_EQ(toggles(palette), expectedToggles("TransientShell"));
}

// A press on a class's icon starts the placement on the test display, where a
// click places the new widget. The placement loop dispatches nothing: the
// input is played from another thread.
TEST_F(WidgetPaletteTest, AClassClickedInThePaletteIsPlacedOnTheTestDisplay)
{
    Linterface *ifc = project()->addInterface((Lcreator *)nullptr);
    Lwidget *top = ifc->getShell();
    top->getProperties()->setResource("width", 300L);
    top->getProperties()->setResource("height", 200L);
    Lwhere where;
    where.parent = top;
    where.width = 300;
    where.height = 200;
    Lwidget *form = new Lwidget(Lcreator::getClass("XmForm"), "form", where);
    ifc->show();
    Widget liveForm = nullptr;
    ASSERT_TRUE(runUntil([&] {
        WidgetView *v = WidgetView::findWidget(form);
        liveForm = v ? v->getWidget() : nullptr;
        return liveForm && viewable(liveForm);
    }));
    WidgetPalette *palette = open();
    IconView *primitives = palette->getPrimitiveView();
    ASSERT_TRUE(runUntil([&] { return viewable(primitives->getWidget()); }));
    // The shell of the interface and the palette both sit at the origin.
    XtVaSetValues(palette->getPopupShell(), XmNx, 600, nullptr);
    XMoveWindow(XtDisplay(palette->getPopupShell()), XtWindow(palette->getPopupShell()), 600, 0);
    XSync(display, False);
    processPending();

    SensitiveRec *icon = primitives->getItems()[0];
    Lcreator *cls = (Lcreator *)icon->getModel();
    auto at = rootPoint(primitives->getWidget(), icon->getX() + icon->getWidth() / 2,
                        icon->getY() + icon->getHeight() / 2);
    auto to = rootPoint(liveForm, 40, 30);
    bool placed = playAside({motionTo(at), buttonAct(1, true), buttonAct(1, false), motionTo(to), buttonAct(1, true),
                             buttonAct(1, false)},
                            [&] { return form->getSize() == 1; }, 120, 8000);
    ASSERT_TRUE(placed);
    Lwidget *made = (*form)[0];
    EXPECT_EQ(made->getClass(), cls);
    EXPECT_EQ(made->getProperties()->getResource("x"), 40);
    EXPECT_EQ(made->getProperties()->getResource("y"), 30);
    EXPECT_TRUE(made->isSelected());
    WidgetView *v = WidgetView::findWidget(made);
    ASSERT_NE(v, nullptr);
    // The form may be made anew around its new child.
    EXPECT_EQ(XtParent(v->getWidget()), WidgetView::findWidget(form)->getWidget());
}

}  // namespace
