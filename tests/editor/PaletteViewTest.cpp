// The templates window as a user meets it from the main window: opened from
// the Project menu and the tool bar, live widgets dragged into it, its
// templates kept with the project and placed by a click.
#include "tests/editor/MainWindowFixture.h"

#include <functional>
#include <string>
#include <vector>

#include <X11/extensions/XTest.h>
#include <Xm/DragDrop.h>

#include "editor/palettes/PaletteShell_base.h"
#include "editor/palettes/PaletteView.h"
#include "live/WidgetDragDrop.h"
#include "live/WidgetView.h"
#include "model/Linterface.h"
#include "model/Lpalette.h"
#include "model/Lproperty.h"
#include "model/Lwidget.h"

namespace {

class PaletteViewTest : public MainWindowTest {
protected:
    PaletteViewTest() : MainWindowTest(resources()) {}

    // The main window's and the templates window's lines, and the dynamic
    // drag protocol of the program's resources: the other one would grab
    // the server while a drag runs.
    static const char *resources()
    {
        static const std::string text = std::string(editorResources()) + "\n" + PaletteShell_base::resourceLines +
                                        "*dragReceiverProtocolStyle: DRAG_PREFER_DYNAMIC\n"
                                        "*dragInitiatorProtocolStyle: DRAG_PREFER_DYNAMIC\n";
        return text.c_str();
    }

    // The open templates windows.
    static std::vector<PaletteView *> paletteWindows()
    {
        std::vector<PaletteView *> found;
        RefArray<KivView> open = KivView::getOpenViews();
        for (unsigned i = 0; i < open.getSize(); i++)
            if (PaletteView *view = dynamic_cast<PaletteView *>((KivView *)open[i]))
                found.push_back(view);
        return found;
    }

    // Project, Templates: the one window, shown at (x, y).
    PaletteView *openTemplates(Position x = 850, Position y = 40)
    {
        activate("ProjectPalette");
        std::vector<PaletteView *> windows = paletteWindows();
        if (windows.size() != 1)
            return nullptr;
        Widget shell = windows[0]->getPopupShell();
        XtVaSetValues(shell, XmNx, x, XmNy, y, nullptr);
        Widget area = windows[0]->getIconView()->getWidget();
        runUntil([&] { return viewable(area); });
        return windows[0];
    }

    static bool viewable(Widget w)
    {
        XWindowAttributes a;
        return w && XtWindow(w) && XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) && a.map_state == IsViewable;
    }

    static Dimension width(Widget w)
    {
        Dimension value = 0;
        XtVaGetValues(w, XmNwidth, &value, nullptr);
        return value;
    }

    static std::string names(TreeNode<Lwidget> *node)
    {
        std::string s;
        for (unsigned i = 0; i < node->getSize(); i++)
            s += (i ? "," : "") + std::string((*node)[i]->getName());
        return s;
    }

    static Widget live(Lwidget *w)
    {
        WidgetView *v = WidgetView::findWidget(w);
        return v ? v->getWidget() : nullptr;
    }
};

TEST_F(PaletteViewTest, TemplatesOpensOneWindowThatKeepsItsSizeWithThePalette)
{
    PaletteView *view = openTemplates();
    ASSERT_TRUE(view);
    Widget shell = view->getPopupShell();
    char *title = nullptr;
    XtVaGetValues(shell, XmNtitle, &title, nullptr);
    EXPECT_STREQ(title, "Templates");
    EXPECT_EQ(view->getPalette(), project()->getPalette());
    EXPECT_EQ(view->getIconView()->getContainerModel(), project()->getPalette());
    // Templates leave the palette only as copies.
    EXPECT_EQ(view->getIconView()->queryDragOperations(), XmDROP_COPY);

    // The tool button shows the same window.
    activate("PaletteIcon");
    EXPECT_EQ(paletteWindows(), std::vector<PaletteView *>{view});

    // Closing ends the window; its size stays with the palette, which then
    // has a change to save, and the next window takes it.
    Lpalette *palette = project()->getPalette();
    struct Case {
        const char *how;
        Dimension width;
        std::function<void(PaletteView *)> close;
    } cases[] = {
        {"Close", 260, [](PaletteView *v) {
             XtCallCallbacks(XtNameToWidget(v->getPopupShell(), "*Close"), XmNactivateCallback, nullptr);
         }},
        {"the window manager", 280, [](PaletteView *v) { sendDelete(v->getPopupShell()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        palette->resetChangedFlag();
        XtVaSetValues(view->getPopupShell(), XmNwidth, c.width, nullptr);
        runUntil([&] { return width(view->getPopupShell()) == c.width; });
        c.close(view);
        processPending();
        EXPECT_TRUE(paletteWindows().empty());
        EXPECT_NE(std::string(palette->getViewData()).find("LONG PaletteView width " + std::to_string(c.width) + " "),
                  std::string::npos);
        EXPECT_TRUE(palette->getChangedFlag());
        view = openTemplates();
        ASSERT_TRUE(view);
        EXPECT_EQ(width(view->getPopupShell()), c.width);
    }
    // Closed at the size it was opened with: nothing new to save.
    palette->resetChangedFlag();
    sendDelete(view->getPopupShell());
    processPending();
    EXPECT_FALSE(palette->getChangedFlag());
}

// The whole road with real input: two drags of a live button into the
// window, the project saved and opened again, a click on a template and one
// into the interface.
TEST_F(PaletteViewTest, TemplatesDraggedInAreKeptWithTheProjectAndPlacedByAClick)
{
    writeText(work.file("road.prj"), "INTERFACE \"main.i\"\n");
    writeText(work.file("main.i"), R"(WIDGET {
  NAME "main"
  CLASS "TopLevelShell"
  MANAGED "TRUE"
  QUICKHELP ""
  VIEWDATA ""
  WIDGET {
    NAME "form"
    CLASS "XmForm"
    MANAGED "TRUE"
    QUICKHELP ""
    VIEWDATA ""
    width "300" private
    height "200" private
    WIDGET {
      NAME "button"
      CLASS "XmPushButton"
      MANAGED "TRUE"
      QUICKHELP ""
      VIEWDATA ""
      x "20" private
      y "20" private
    }
  }
}
)");
    fileBoxOk("loadProjectDialog", work.file("road.prj"));
    ASSERT_EQ(project()->getInterfaces()->getSize(), 1u);
    // Beside the main window, where nothing covers it.
    Linterface *ifc = (*project()->getInterfaces())[0];
    ifc->moveTo(450, 300, 0);
    Lwidget *form = ifc->getShell()->findNamedWidget("form");
    Lwidget *button = ifc->getShell()->findNamedWidget("button");
    ASSERT_TRUE(runUntil([&] { return viewable(live(button)); }));
    PaletteView *view = openTemplates();
    ASSERT_TRUE(view);

    Lpalette *palette = project()->getPalette();
    Widget area = view->getIconView()->getWidget();
    for (unsigned made = 1; made <= 2; made++) {
        Widget from = live(button);
        Display *d = display;
        ASSERT_TRUE(playGesture({
            pointerStep(from, 10, 10, 0),
            {[=] { pointerButton(d, 2, true); }, [] { return WidgetDragDrop::getDragSource() != nullptr; }},
            pointerStep(from, 16, 14, Button2Mask),
            pointerStep(from, 22, 18, Button2Mask),
            pointerStep(area, 100, 150, Button2Mask),
            pointerStep(area, 104, 152, Button2Mask),
            {[=] { pointerButton(d, 2, false); },
             [=] { return !WidgetDragDrop::getDragSource() && palette->getSize() == made; }},
        }));
        processPending();
    }
    // Two drops of one button, two templates of one name; the button stays.
    EXPECT_EQ(names(palette), "button,button");
    EXPECT_EQ(names(form), "button");
    EXPECT_EQ(view->getIconView()->getItems().getSize(), 2u);

    // Saved and opened again, the templates are there.
    activate("FileSave");
    ASSERT_TRUE(outputHas("Project successfully saved."));
    fileBoxOk("loadProjectDialog", work.file("road.prj"));
    ASSERT_EQ(project()->getInterfaces()->getSize(), 1u);
    EXPECT_EQ(work.entries(), "Templates.pal main.i road.prj");
    palette = project()->getPalette();
    ASSERT_EQ(names(palette), "button,button");
    Lwidget *templ = (*palette)[0];
    ifc = (*project()->getInterfaces())[0];
    ifc->moveTo(450, 300, 0);
    form = ifc->getShell()->findNamedWidget("form");
    ASSERT_TRUE(form);
    ASSERT_TRUE(runUntil([&] { return viewable(live(form)); }));
    view = openTemplates();
    ASSERT_TRUE(view);
    SensitiveRec *icon = view->getIconView()->getItems()[0];
    ASSERT_EQ(icon->getModel(), templ);

    // The placement grabs the pointer and dispatches nothing until it ends,
    // so its input is queued beforehand with server-side delays. Button3
    // cancels it.
    Display *input = XOpenDisplay(nullptr);
    ASSERT_TRUE(input);
    auto queueClick = [&](unsigned buttonNumber, int x, int y) {
        int rootX = 0, rootY = 0;
        Window child;
        Widget w = live(form);
        XTranslateCoordinates(XtDisplay(w), XtWindow(w), DefaultRootWindow(XtDisplay(w)), x, y, &rootX, &rootY,
                              &child);
        XTestFakeMotionEvent(input, -1, rootX, rootY, 300);
        XTestFakeButtonEvent(input, buttonNumber, True, 100);
        XTestFakeButtonEvent(input, buttonNumber, False, 50);
        XFlush(input);
    };
    queueClick(3, 40, 60);
    icon->select(0, 0, 0);
    XSync(input, False);
    processPending();
    EXPECT_EQ(names(form), "button");
    EXPECT_FALSE(icon->getPressed());

    queueClick(1, 40, 60);
    icon->select(0, 0, 0);
    XSync(input, False);
    XCloseDisplay(input);
    processPending();
    // A copy with a name free in the interface, where the click was; the
    // template stays as it was and is not selected.
    ASSERT_EQ(names(form), "button,button_1");
    Lwidget *placed = (*form)[1];
    EXPECT_EQ(placed->getProperties()->getResource("x"), 40);
    EXPECT_EQ(placed->getProperties()->getResource("y"), 60);
    EXPECT_EQ(names(palette), "button,button");
    EXPECT_FALSE(templ->isSelected());
    EXPECT_TRUE(runUntil([&] { return viewable(live(placed)); }));
}

}  // namespace
