/*
 * Tests of an interface inside a project: saving it to the file its path argument selects, and
 * linking it into a container of another interface. Each test starts from an untitled project made
 * in SetUp after ProjectFixture::SetUp, adds interfaces with no creator through add(), and builds
 * containers under their shells with child(). Written files are checked with the fixture's
 * parse(). What the model reported is read from the fixture's hooks, whose errors pair a path with
 * an errno and whose faults hold message texts.
 */
#include "tests/model/ProjectFixture.h"

#include <cerrno>
#include <sys/stat.h>

#include "model/Lproperty.h"
#include "model/Lwhere.h"
#include "tests/support/TempDir.h"

namespace {

// Gives every test a new untitled project of its own.
class InterfaceTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // No file name and no record read from a file: an untitled, empty project for each test.
        project = new Lproject(nullptr, nullptr);
    }
    // The null pointer is cast to pick the addInterface overload taking a creator; the interface
    // gets a default name.
    Linterface *add() { return project->addInterface((Lcreator *)nullptr); }
    // A child of class cls under parent.
    static Lwidget *child(Lwidget *parent, const char *cls, const char *name)
    {
        Lwhere where;
        where.parent = parent;
        // Setting where.parent is what places the new widget under parent; no separate add is
        // needed.
        return new Lwidget(Lcreator::getClass(cls), name, where);
    }
};

TEST_F(InterfaceTest, SavingWritesTheFileOfItsTargetAndClearsTheChangedState)
{
    TempDir dir;
    // inFolder makes the temporary folder current for the lambda, so every relative path below
    // lands inside it.
    inFolder(dir.path(), [&] {
        ASSERT_EQ(mkdir("proj", 0700), 0);
        ASSERT_EQ(mkdir("out", 0700), 0);
        // A folder where a file is expected: saving to "blocked" aims at blocked.i, which cannot
        // be written and so yields EISDIR.
        ASSERT_EQ(mkdir("blocked.i", 0700), 0);
        // Saving the project into proj/ gives it a file name there; an interface saved with a null
        // path then goes beside that project file.
        ASSERT_TRUE(project->save("proj/"));
        Linterface *i = add();
        ASSERT_TRUE(i->setName("home"));
        // The path given to save and the file it must write: null means beside the project file,
        // an empty string the current folder, a trailing slash a folder to hold home.i, and a name
        // without the .i suffix gets it while one with it stays as it is.
        struct Case {
            const char *path;
            const char *target;
        } cases[] = {
            {nullptr, "proj/home.i"},
            {"", "home.i"},
            {"out/", "out/home.i"},
            {"named", "named.i"},
            {"other.i", "other.i"},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.target);
            // Marked changed first so each save has a changed state to clear; otherwise the check
            // after the save would prove nothing.
            i->changed(CHANGE_VALUE);
            EXPECT_TRUE(i->save(c.path));
            EXPECT_FALSE(i->getChangedFlag());
            // The written file must parse, and its root must carry the interface's name whatever
            // the file is called.
            _YResult *r = parse(c.target);
            EXPECT_EQ(r->error, 0);
            ASSERT_TRUE(r->root);
            EXPECT_STREQ(r->root->name, "home");
            free_YResult(r);
        }
        EXPECT_TRUE(hooks.errors.empty());

        i->changed(CHANGE_VALUE);
        // Here the save fails: it returns false, reports the target once with EISDIR, and keeps
        // the changed flag, so the work is not taken as saved.
        EXPECT_FALSE(i->save("blocked"));
        ASSERT_EQ(hooks.errors.size(), 1u);
        EXPECT_EQ(hooks.errors[0].first, "blocked.i");
        EXPECT_EQ(hooks.errors[0].second, EISDIR);
        EXPECT_TRUE(i->getChangedFlag());
    });
}

TEST_F(InterfaceTest, ALinkGoesIntoAContainerOfAnotherInterfaceOnly)
{
    Linterface *target = add();
    Linterface *linked = add();
    Lwidget *form = child(target->getShell(), "XmForm", "form");
    Lwidget *own = child(linked->getShell(), "XmForm", "ownForm");
    // Cleared so the refusals below can be shown to change nothing in the project.
    project->resetChangedFlag();

    // Four places that must refuse the link: a cancelled placement in form, a default Lwhere with
    // no parent, a container of the linked interface itself, and that interface's own shell.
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
    // An accepted link becomes a child of the clicked container, with the click's x and y as its
    // position resources.
    Lwidget *link = linked->linkInto(click);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getParent(), form);
    EXPECT_TRUE(link->isLinked());
    EXPECT_STREQ(link->getNameOfLinkedInterface(), linked->getName());
    EXPECT_STREQ(link->getName(), "Link");
    EXPECT_EQ(link->getProperties()->getResource("x"), 5);
    EXPECT_EQ(link->getProperties()->getResource("y"), 7);
    // Adding the link marks the container changed.
    EXPECT_TRUE(form->getChangedFlag());
    // The link follows its interface's new name.
    ASSERT_TRUE(linked->setName("renamed"));
    EXPECT_STREQ(link->getNameOfLinkedInterface(), "renamed");
}

// A link that would lead back to its own interface, through others, is
// refused and the user told: the program would make each inside the other
// without end.
TEST_F(InterfaceTest, ALinkThatClosesACycleIsRefused)
{
    Linterface *a = add(), *b = add(), *c = add();
    ASSERT_TRUE(a->setName("aa") && b->setName("bb") && c->setName("cc"));
    Lwhere inA, inB, inC;
    inA.parent = child(a->getShell(), "XmForm", "form");
    inB.parent = child(b->getShell(), "XmForm", "form");
    inC.parent = child(c->getShell(), "XmForm", "form");
    ASSERT_TRUE(b->linkInto(inA));  // aa -> bb
    ASSERT_TRUE(c->linkInto(inB));  // bb -> cc
    // Putting aa into cc would close the loop aa -> bb -> cc -> aa, so nothing is added to cc.
    EXPECT_EQ(a->linkInto(inC), nullptr);
    EXPECT_EQ(inC.parent->getSize(), 0u);
    // The fault names the loop starting from the interface of the container, cc.
    EXPECT_EQ(hooks.faults, std::vector<std::string>({"A link to 'aa' in 'cc' would lead back to it (cc -> aa -> bb -> cc)."}));
    // Beside the chain, a second link to the same interface is fine.
    EXPECT_TRUE(c->linkInto(inA));
}

}  // namespace
