#ifndef QUORVEL_TEST_LIVEFIXTURE_H
#define QUORVEL_TEST_LIVEFIXTURE_H

#include "tests/model/ProjectFixture.h"

#include <vector>

#include <X11/Xutil.h>

#include "framework/SensitiveContainer.h"
#include "framework/core/Selectable.h"
#include "live/LiveViewHooks.h"
#include "live/PlacementEngine.h"
#include "live/WidgetGestures.h"
#include "live/WidgetView.h"
#include "model/Lcreator.h"

// The live views installed and a new empty project whose interfaces the
// tests build and show on its test display; editing mode, optimal refresh
// and grid 1 at the start of each test, and no gesture seams installed. The
// toolkit must not warn.
class LiveFixture : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        LiveHooks::install(&liveViewHooks);
        project = new Lproject(nullptr, nullptr);
        WidgetView::SetTestMode(0);
        WidgetView::setOptimalRefresh(1);
        PlacementEngine::setGrid(1);
    }
    void TearDown() override
    {
        // The menus of the last popups go before their parents do.
        Controller::discard(SensitiveContainer::all());
        Controller::discard(WidgetGestures::getControllers());
        WidgetView::SetTestMode(0);
        WidgetGestures::setMoveResize(nullptr);
        WidgetGestures::setControllerFactory(nullptr);
        PlacementEngine::setGrid(10);
        ProjectFixture::TearDown();
        LiveHooks::install(nullptr);
        EXPECT_EQ(warnings, "") << "the toolkit warned";
        // Motif keeps the drag icons it has mixed for the whole process,
        // known by their pixmap ids; the next test display, given the id
        // range of the one just closed, would meet those dead pixmaps. An
        // idle connection takes that range for the rest of the run.
        static std::vector<Display *> idle;
        idle.push_back(XOpenDisplay(nullptr));
    }

    // A new interface of the project with the default shell, not shown.
    Linterface *newInterface() { return project->addInterface((Lcreator *)nullptr); }

    // A new widget of the class word under parent at (x, y), sized when both
    // width and height are given.
    static Lwidget *add(Lwidget *parent, const char *cls, const char *name, short x, short y,
                        unsigned short width = 0, unsigned short height = 0)
    {
        Lwhere where;
        where.parent = parent;
        where.x = x;
        where.y = y;
        where.width = width;
        where.height = height;
        return new Lwidget(Lcreator::getClass(cls), name, where);
    }

    // Shows the interface and waits until every live widget of it is
    // mapped.
    void show(Linterface *ifc)
    {
        ifc->show();
        ASSERT_TRUE(runUntil([&] { return allMapped(WidgetView::findWidget(ifc->getShell())); }));
        processPending();
    }

    static bool allMapped(WidgetView *v)
    {
        if (!v || !v->getWidget() || !XtWindow(v->getWidget()))
            return false;
        XWindowAttributes a;
        if (XtIsManaged(v->getWidget()) || !v->getParent()) {
            XGetWindowAttributes(XtDisplay(v->getWidget()), XtWindow(v->getWidget()), &a);
            if (a.map_state != IsViewable)
                return false;
        }
        for (unsigned i = 0; i < v->getChildren().getSize(); i++)
            if (XtIsManaged(v->getChildren()[i]->getWidget()) && !allMapped(v->getChildren()[i]))
                return false;
        return true;
    }

    // Whether the window is open (shown by KivView::open and not closed).
    static bool isOpen(KivView *view)
    {
        RefArray<KivView> open = KivView::getOpenViews();
        for (unsigned i = 0; i < open.getSize(); i++)
            if (open[i] == view)
                return true;
        return false;
    }

    static Widget live(Lwidget *w)
    {
        WidgetView *v = WidgetView::findWidget(w);
        return v ? v->getWidget() : nullptr;
    }

    // The pixel at (x, y) of w's window as the server has it now; ~0 when
    // the point is outside the window or the window is not shown.
    static unsigned long pixelAt(Widget w, int x, int y)
    {
        XWindowAttributes a;
        if (!w || !XtWindow(w) || !XGetWindowAttributes(XtDisplay(w), XtWindow(w), &a) ||
            a.map_state != IsViewable || x < 0 || y < 0 || x >= a.width || y >= a.height)
            return ~0ul;
        XImage *image = XGetImage(XtDisplay(w), XtWindow(w), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return ~0ul;
        unsigned long p = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return p;
    }

    // Dispatches until the pixel at (x, y) of w is (or, with equal false, is
    // no longer) the given one.
    bool waitPixel(Widget w, int x, int y, unsigned long pixel, bool equal = true)
    {
        return runUntil([&] {
            XSync(XtDisplay(w), False);
            processPending();
            return (pixelAt(w, x, y) == pixel) == equal;
        }, 3000);
    }

    // A shell for a canvas, on the test display like the live widgets: the
    // menus' grabs then take their times from one connection.
    Widget canvasShell()
    {
        return XtVaAppCreateShell("canvas", "QuorvelTest", applicationShellWidgetClass,
                                  XtDisplay(project->getTopLevel()), XmNwidth, 200, XmNheight, 200, nullptr);
    }
    void showShell(Widget shell)
    {
        XtRealizeWidget(shell);
        EXPECT_TRUE(runUntil([&] {
            XWindowAttributes a;
            return XGetWindowAttributes(XtDisplay(shell), XtWindow(shell), &a) && a.map_state == IsViewable;
        }));
    }

    // Button3 on the item of model in canvas, as a press there makes it;
    // the menu is taken down at once (a posted menu grabs the pointer).
    // The controller of the menu, null when no item shows model.
    Controller *popupOnItem(SensitiveContainer *canvas, Iconable *model)
    {
        EXPECT_TRUE(runUntil([&] { return canvas->getViewport().width > 0; })) << "the canvas was never laid out";
        RefArray<SensitiveRec> &items = canvas->getItems();
        for (unsigned i = 0; i < items.getSize(); i++) {
            if (items[i]->getModel() != model)
                continue;
            press(canvas, items[i]->getX() + 2, items[i]->getY() + 2, Button3Mask, CurrentTime);
            return takeDown(SensitiveContainer::all());
        }
        ADD_FAILURE() << "no item of " << model->getName();
        return nullptr;
    }

    // Button3 on the live widget of w, as the server sends it; the menu is
    // taken down at once. The controller of the menu.
    Controller *popupOnLive(Lwidget *w)
    {
        Widget target = live(w);
        XEvent e = {};
        e.xbutton.type = ButtonPress;
        e.xbutton.window = XtWindow(target);
        e.xbutton.root = RootWindowOfScreen(XtScreen(target));
        e.xbutton.button = Button3;
        e.xbutton.x = e.xbutton.y = 2;
        e.xbutton.same_screen = True;
        XSendEvent(XtDisplay(target), XtWindow(target), False, ButtonPressMask, &e);
        RefArray<Controller> &made = WidgetGestures::getControllers();
        EXPECT_TRUE(runUntil([&] { return made.getSize() && made[0]->getModel() == w; })) << "no menu";
        return takeDown(made);
    }

    static void selectOnly(std::initializer_list<Lwidget *> widgets)
    {
        bool first = true;
        for (Lwidget *w : widgets) {
            w->select(!first);
            first = false;
        }
    }

    LiveViewHooks liveViewHooks;

private:
    Controller *takeDown(RefArray<Controller> &shown)
    {
        if (!shown.getSize() || !shown[0]->getMenuWidget())
            return nullptr;
        Widget menu = shown[0]->getMenuWidget();
        XtUnmanageChild(menu);
        XSync(XtDisplay(menu), False);
        return shown[0];
    }
};

#endif
