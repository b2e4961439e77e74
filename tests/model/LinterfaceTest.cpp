#include "tests/model/ProjectFixture.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "codegen/Lfile.h"
#include "codegen/Ltmpl.h"
#include "framework/KivView.h"
#include "framework/MenuEntry.h"
#include "model/InterfaceController.h"
#include "model/InterfaceView.h"
#include "model/Lproperty.h"
#include "model/Lwhere.h"
#include "model/WidgetBrowse.h"
#include "tests/support/Boxes.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

struct Geometry {
    Position x = 0, y = 0;
    Dimension width = 0, height = 0;
};

Geometry geometryOf(Widget w)
{
    Geometry g;
    XtVaGetValues(w, XmNx, &g.x, XmNy, &g.y, XmNwidth, &g.width, XmNheight, &g.height, nullptr);
    return g;
}

bool isOpen(KivView *view)
{
    RefArray<KivView> open = KivView::getOpenViews();
    for (unsigned i = 0; i < open.getSize(); i++)
        if (open[i] == view)
            return true;
    return false;
}

MenuEntry *entryNamed(InterfaceController &c, const char *name)
{
    for (unsigned i = 0; i < c.getEntries().getSize(); i++)
        if (c.getEntries()[i]->match(name))
            return c.getEntries()[i];
    return nullptr;
}

class InterfaceTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        project = new Lproject(nullptr, nullptr);
    }
    Linterface *add() { return project->addInterface((Lcreator *)nullptr); }
    // A child of class cls under parent.
    static Lwidget *child(Lwidget *parent, const char *cls, const char *name)
    {
        Lwhere where;
        where.parent = parent;
        return new Lwidget(Lcreator::getClass(cls), name, where);
    }
};

TEST_F(InterfaceTest, SavingWritesTheFileOfItsTargetAndClearsTheChangedState)
{
    TempDir dir;
    inFolder(dir.path(), [&] {
        ASSERT_EQ(mkdir("proj", 0700), 0);
        ASSERT_EQ(mkdir("out", 0700), 0);
        ASSERT_EQ(mkdir("blocked.i", 0700), 0);
        ASSERT_TRUE(project->save("proj/"));
        Linterface *i = add();
        ASSERT_TRUE(i->setName("main"));
        struct Case {
            const char *path;
            const char *target;
        } cases[] = {
            {nullptr, "proj/main.i"},
            {"", "main.i"},
            {"out/", "out/main.i"},
            {"named", "named.i"},
            {"other.i", "other.i"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.target);
            i->changed(CHANGE_VALUE);
            EXPECT_TRUE(i->save(c.path));
            EXPECT_FALSE(i->getChangedFlag());
            _YResult *r = parse(c.target);
            EXPECT_EQ(r->error, 0);
            ASSERT_TRUE(r->root);
            EXPECT_STREQ(r->root->name, "main");
            free_YResult(r);
        }
        EXPECT_TRUE(hooks.errors.empty());

        i->changed(CHANGE_VALUE);
        EXPECT_FALSE(i->save("blocked"));
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0].first, "blocked.i");
        EXPECT_EQ(hooks.errors[0].second, EISDIR);
        EXPECT_TRUE(i->getChangedFlag());
    });
}

TEST_F(InterfaceTest, TheWindowFollowsTheRememberedGeometry)
{
    Linterface *i = add();
    Captured out = capture([&] { i->moveTo(30, 40, 0); });  // no position yet: stored
    EXPECT_EQ(out.out, "");
    i->setSize(120, 80);
    i->show();
    processPending();
    Widget shell = i->getView()->getPopupShell();
    Geometry g = geometryOf(shell);
    EXPECT_EQ(g.x, 30);
    EXPECT_EQ(g.y, 40);
    EXPECT_EQ(g.width, 120);
    EXPECT_EQ(g.height, 80);

    // From the window: stored, nothing printed or moved.
    out = capture([&] { i->moveTo(50, 60, 1); });
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(i->getX(), 50);
    EXPECT_EQ(i->getY(), 60);
    EXPECT_EQ(geometryOf(shell).x, 30);
    // From elsewhere, with a position known: the window goes back there.
    out = capture([&] { i->moveTo(10, 20, 0); });
    EXPECT_EQ(out.out, "move(50,60)\n");
    EXPECT_EQ(i->getX(), 50);
    g = geometryOf(shell);
    EXPECT_EQ(g.x, 50);
    EXPECT_EQ(g.y, 60);

    // An interface with children keeps the size its shell has.
    Linterface *filled = add();
    child(filled->getShell(), "XmForm", "form");
    filled->setSize(120, 80);
    filled->show();
    g = geometryOf(filled->getView()->getPopupShell());
    EXPECT_FALSE(g.width == 120 && g.height == 80);
}

TEST_F(InterfaceTest, TheWindowManagersCloseHidesAndShowOpensAgain)
{
    Linterface *i = add();
    i->show();
    processPending();
    InterfaceView *window = i->getView();
    ASSERT_TRUE(isOpen(window));
    sendDelete(window->getPopupShell());
    ASSERT_TRUE(runUntil([&] { return !isOpen(window); }));
    EXPECT_EQ(i->getView(), window);
    i->show();
    EXPECT_TRUE(isOpen(window));
    i->hide();
    EXPECT_FALSE(isOpen(window));
}

TEST_F(InterfaceTest, DeletingTheTopWidgetDeletesTheInterfaceAndItsWindow)
{
    Linterface *i = add();
    i->show();
    Ref<Linterface> held(i);
    Ref<InterfaceView> window(i->getView());
    delete i->getShell();
    EXPECT_TRUE(held.isNil());
    EXPECT_TRUE(window.isNil());
    EXPECT_EQ(project->getInterfaces()->getSize(), 0u);
    EXPECT_EQ(project->getStartupInterface(), nullptr);
}

TEST_F(InterfaceTest, ALinkGoesIntoAContainerOfAnotherInterfaceOnly)
{
    Linterface *target = add();
    Linterface *linked = add();
    Lwidget *form = child(target->getShell(), "XmForm", "form");
    Lwidget *own = child(linked->getShell(), "XmForm", "ownForm");
    project->resetChangedFlag();

    Lwhere refused[4];
    refused[0].parent = form;
    refused[0].cancelled = 1;
    refused[2].parent = own;
    refused[3].parent = linked->getShell();
    for (const Lwhere &where : refused)
        EXPECT_EQ(linked->linkInto(where), nullptr);
    EXPECT_EQ(form->getSize(), 0u);
    EXPECT_EQ(own->getSize(), 0u);
    EXPECT_FALSE(project->getChangedFlag());

    Lwhere click;
    click.parent = form;
    click.x = 5;
    click.y = 7;
    Lwidget *link = linked->linkInto(click);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getParent(), form);
    EXPECT_TRUE(link->isLinked());
    EXPECT_STREQ(link->getNameOfLinkedInterface(), linked->getName());
    EXPECT_STREQ(link->getName(), "Link");
    EXPECT_EQ(link->getProperties()->getResource("x"), 5);
    EXPECT_EQ(link->getProperties()->getResource("y"), 7);
    EXPECT_TRUE(form->getChangedFlag());
}

TEST_F(InterfaceTest, ThePopupMenuOffersTheInterfaceCommandsInOrder)
{
    InterfaceController c(add(), nullptr);
    c.createMenuEntries();
    std::vector<std::string> names;
    for (unsigned i = 0; i < c.getEntries().getSize(); i++)
        names.push_back(c.getEntries()[i]->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"InterfaceBrowse", "Save", "SaveAs", "CreateLink", "CodeGenerate",
                                               "Sep", "Show", "Hide", "Sep", "Delete"}));
}

TEST_F(InterfaceTest, DeleteAsksFirstAndShowAndHideFollowTheWindow)
{
    Linterface *i = add();
    ASSERT_TRUE(i->setName("main"));
    Ref<Linterface> held(i);
    InterfaceController c(i, nullptr);
    c.createMenuEntries();

    c.act(entryNamed(c, "Show"));
    EXPECT_TRUE(isOpen(i->getView()));
    c.act(entryNamed(c, "Hide"));
    EXPECT_FALSE(isOpen(i->getView()));
    c.defaultAction();
    EXPECT_TRUE(isOpen(i->getView()));

    for (bool yes : {false, true}) {
        Boxes boxes({yes});
        c.act(entryNamed(c, "Delete"));
        ASSERT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Delete interface|Do you want to delete 'main'?"});
        EXPECT_EQ(held.isNil(), yes);
    }
    EXPECT_EQ(project->getInterfaces()->getSize(), 0u);
}

TEST_F(InterfaceTest, BrowseOpensTheBrowserOfTheTopWidget)
{
    Linterface *i = add();
    InterfaceController c(i, nullptr);
    c.createMenuEntries();
    c.act(entryNamed(c, "InterfaceBrowse"));
    RefArray<KivView> open = KivView::getOpenViews();
    WidgetBrowse *browser = nullptr;
    for (unsigned n = 0; n < open.getSize(); n++)
        if (auto *b = dynamic_cast<WidgetBrowse *>((KivView *)open[n]))
            browser = b;
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->getLwidget(), i->getShell());
    EXPECT_FALSE(KivView::getWaitState());
}

TEST_F(InterfaceTest, SaveAsksWhereWhileTheProjectHasNoPlace)
{
    TempDir dir;
    Linterface *i = add();
    ASSERT_TRUE(i->setName("main"));
    InterfaceController c(i, nullptr);
    c.createMenuEntries();
    char cwd[4096];
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    // The file box shows the interface's file in the current folder; the
    // name chosen there is typed over it.
    const std::string chosen = dir.file("chosen.i");
    Captured out;
    {
        Boxes boxes({true}, chosen);
        out = capture([&] { c.act(entryNamed(c, "Save")); });
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Save interface|" + std::string(cwd) + "/main.i"});
    }
    EXPECT_EQ(out.out, "Interface successfully saved.\n");
    EXPECT_EQ(access(chosen.c_str(), F_OK), 0);

    // Once the project has a place, Save writes beside the project file.
    ASSERT_TRUE(project->save((dir.path() + "/").c_str()));
    ASSERT_EQ(unlink(dir.file("main.i").c_str()), 0);
    out = capture([&] { c.act(entryNamed(c, "Save")); });
    EXPECT_EQ(out.out, "Interface successfully saved.\n");
    EXPECT_EQ(access(dir.file("main.i").c_str(), F_OK), 0);
}

TEST_F(InterfaceTest, GeneratedFilesAreWrittenInOrderWithOneErrorBoxForAllFailures)
{
    TempDir dir;
    writeText(dir.file("source.tmpl"), "generated text\n");
    ASSERT_EQ(mkdir(dir.file("taken.C").c_str(), 0700), 0);
    Ltmpl filled(dir.file("source.tmpl").c_str());
    struct Case {
        std::vector<std::string> destinations;
        std::string printed;
        bool box;
    } cases[] = {
        {{dir.file("a.h"), dir.file("taken.C"), dir.file("b.C")},
         "File '" + dir.file("a.h") + "' was successfully written.\n"
         "System Error:\n'" + dir.file("taken.C") + "': Is a directory\n"
         "File '" + dir.file("b.C") + "' was successfully written.\n",
         true},
        {{dir.file("c.h")}, "File '" + dir.file("c.h") + "' was successfully written.\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.destinations[0]);
        RefArray<Lfile> files;
        for (const std::string &d : c.destinations)
            files.add(new Lfile(filled, d.c_str(), 0));
        Boxes boxes;
        int failed = -1;
        Captured out = capture([&] { failed = InterfaceController::writeGenerated(files); });
        EXPECT_EQ(out.out, c.printed);
        EXPECT_EQ(failed, c.box ? 1 : 0);
        std::vector<std::string> shown;
        if (c.box)
            shown.push_back("Quorvel - Error|Error seen. Look in the output window.");
        EXPECT_EQ(boxes.seen, shown);
        EXPECT_EQ(readText(c.destinations[0]), "generated text\n");
        while (files.getSize())
            delete (Lfile *)files[0];
        processPending();
    }
}

}  // namespace
