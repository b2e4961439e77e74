// The popup menu of an interface's icon: its entries, the window and
// delete commands, the browser, saving, and writing the generated files.
#include "tests/live/LiveFixture.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "codegen/Lfile.h"
#include "codegen/Ltmpl.h"
#include "framework/MenuEntry.h"
#include "live/InterfaceController.h"
#include "live/InterfaceIconView.h"
#include "live/WidgetBrowse.h"
#include "model/InterfaceWindow.h"
#include "tests/support/Boxes.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

// Linear search over the controller's entries that returns the first one whose match accepts the
// name, or nullptr; callers hand the result straight to act, so createMenuEntries must have run
// first.
MenuEntry *entryNamed(Controller &c, const char *name)
{
    for (unsigned i = 0; i < c.getEntries().getSize(); i++)
        if (c.getEntries()[i]->match(name))
            return c.getEntries()[i];
    return nullptr;
}

class InterfaceControllerTest : public LiveFixture {};

TEST_F(InterfaceControllerTest, ThePopupMenuOffersTheInterfaceCommandsInOrder)
{
    InterfaceController c(newInterface(), nullptr);
    // The expected list keeps both "Sep" separators in place, so adding, removing or reordering an
    // entry breaks this comparison.
    c.createMenuEntries();
    std::vector<std::string> names;
    for (unsigned i = 0; i < c.getEntries().getSize(); i++)
        names.push_back(c.getEntries()[i]->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"InterfaceBrowse", "Save", "SaveAs", "CreateLink", "CodeGenerate",
                                               "Sep", "Show", "Hide", "Sep", "Delete"}));
}

TEST_F(InterfaceControllerTest, DeleteAsksFirstAndShowAndHideFollowTheWindow)
{
    Linterface *i = newInterface();
    ASSERT_TRUE(i->setName("home"));
    // The Ref lets the test watch the interface die: isNil turns true once the interface is
    // destroyed, which is how each Delete answer is checked.
    Ref<Linterface> held(i);
    InterfaceController c(i, nullptr);
    c.createMenuEntries();

    c.act(entryNamed(c, "Show"));
    EXPECT_TRUE(isOpen(i->getView()));
    c.act(entryNamed(c, "Hide"));
    EXPECT_FALSE(isOpen(i->getView()));
    // After Hide, the default action opens the window again, just as Show does.
    c.defaultAction();
    EXPECT_TRUE(isOpen(i->getView()));

    // The first pass answers no and the interface must survive. The second answers yes and it must
    // be gone. Both passes must show the same question, naming the interface.
    for (bool yes : {false, true}) {
        Boxes boxes({yes});
        c.act(entryNamed(c, "Delete"));
        ASSERT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Delete interface|Do you want to delete 'home'?"});
        EXPECT_EQ(held.isNil(), yes);
    }
    EXPECT_EQ(project->getInterfaces()->getSize(), 0u);
}

// The boxes take no grab: while a command of B's menu waits for its answer,
// the user may pop up the menu of A. The command still ends on B.
TEST_F(InterfaceControllerTest, APopupWhileTheBoxWaitsLeavesTheCommandItsInterface)
{
    TempDir dir;
    Linterface *a = newInterface(), *b = newInterface();
    ASSERT_TRUE(a->setName("A"));
    ASSERT_TRUE(b->setName("B"));
    Ref<Linterface> heldA(a), heldB(b);
    Widget shell = canvasShell();
    // The icon view over the project's interfaces lets popupOnItem return the controller of the
    // icon the test points at.
    InterfaceIconView icons(project->getInterfaces(), shell, nullptr);
    XtManageChild(icons.getTop());
    showShell(shell);
    struct {
        const char *entry;
        std::string typed;
    } cases[] = {{"SaveAs", dir.file("chosen.i")}, {"Delete", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        Controller *asking = popupOnItem(&icons, b);
        ASSERT_TRUE(asking);
        Boxes yes({true}, c.typed);
        // Scheduled with delay 0, so A's popup runs inside the box's own wait loop, while B's
        // command is still waiting for its answer.
        later([&] { popupOnItem(&icons, a); }, 0);
        // Calls the menu callback directly, as choosing the entry would, so the box opens inside
        // this call.
        MenuEntry::menuEntryCB(nullptr, entryNamed(*asking, c.entry), nullptr);
        EXPECT_EQ(yes.seen.size(), 1u);
    }
    // The SaveAs case typed chosen.i, so B's name must be in that file, not A's.
    EXPECT_NE(readText(dir.file("chosen.i")).find("NAME \"B\""), std::string::npos) << "B saved where the box said";
    // The Delete case removed B only; A is still held.
    EXPECT_TRUE(heldB.isNil());
    EXPECT_FALSE(heldA.isNil());
    XtDestroyWidget(shell);
}

TEST_F(InterfaceControllerTest, BrowseOpensTheBrowserOfTheTopWidget)
{
    Linterface *i = newInterface();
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
    // The command must leave no wait state behind.
    EXPECT_FALSE(KivView::getWaitState());
}

TEST_F(InterfaceControllerTest, SaveAsksWhereWhileTheProjectHasNoPlace)
{
    TempDir dir;
    Linterface *i = newInterface();
    ASSERT_TRUE(i->setName("home"));
    InterfaceController c(i, nullptr);
    c.createMenuEntries();
    char cwd[4096];
    // The assertion fails if the working folder's path does not fit the buffer.
    ASSERT_TRUE(getcwd(cwd, sizeof cwd));
    // The file box shows the interface's file in the current folder; the
    // name chosen there is typed over it.
    const std::string chosen = dir.file("chosen.i");
    Captured out;
    {
        // Answers the box with yes and types the chosen path over the offered one.
        Boxes boxes({true}, chosen);
        out = capture([&] { c.act(entryNamed(c, "Save")); });
        // With no project place, the box offers the interface name plus ".i" in the working
        // folder, so "home" is offered as cwd/home.i.
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - Save interface|" + std::string(cwd) + "/home.i"});
    }
    EXPECT_EQ(out.out, "Interface successfully saved.\n");
    EXPECT_EQ(access(chosen.c_str(), F_OK), 0);

    // Once the project has a place, Save writes beside the project file,
    // into the file the interface was written to.
    ASSERT_TRUE(project->save((dir.path() + "/").c_str()));
    // Removing the file proves the second Save writes it again, rather than finding the first one.
    ASSERT_EQ(unlink(dir.file("chosen.i").c_str()), 0);
    out = capture([&] { c.act(entryNamed(c, "Save")); });
    EXPECT_EQ(out.out, "Interface successfully saved.\n");
    EXPECT_EQ(access(dir.file("chosen.i").c_str(), F_OK), 0);
    // No home.i appears: the interface keeps the file name it was last written to.
    EXPECT_NE(access(dir.file("home.i").c_str(), F_OK), 0);
}

TEST_F(InterfaceControllerTest, ThePopupCommandWritesTheInterfacesFilesWithoutStubs)
{
    TempDir out;
    Linterface *i = newInterface();
    ASSERT_TRUE(i->setName("Panel"));
    project->setLang(hooks.getLang("c++"));
    project->setSourcePath(out.path().c_str());
    // The language's template list and templates, as installed.
    setDataFolder(QUORVEL_SOURCE_DIR "/data/templates/c++");
    InterfaceController c(i, nullptr);
    c.createMenuEntries();
    Captured printed = capture([&] { c.act(entryNamed(c, "CodeGenerate")); });
    // Restored right after the command and before any check, so later tests see the usual folder
    // even if a check fails.
    setDataFolder(QUORVEL_SOURCE_DIR "/data");
    // Only these files appear; no stub files are written for the interface.
    EXPECT_EQ("Panel.rf Panel_base.C Panel_base.h TqView.C TqView.h", out.entries());
    EXPECT_NE(printed.out.find("File '" + out.file("Panel_base.C") + "' was successfully written."),
              std::string::npos)
        << printed.out;
    EXPECT_EQ("", printed.err);
}

// As the project's generation, the popup's never writes over a file the
// project reads: nothing is written, and one line tells why.
TEST_F(InterfaceControllerTest, ThePopupCommandWritesOverNoFileTheProjectReads)
{
    TempDir out;
    Linterface *i = newInterface();
    ASSERT_TRUE(i->setName("Panel"));
    project->setLang(hooks.getLang("c"));
    project->setSourcePath(out.path().c_str());
    // The project file lies inside the source folder, under the very name generation would use for
    // this interface.
    project->setFilename(out.file("Panel.rf").c_str());
    writeText(out.file("Panel.rf"), "kept\n");
    setDataFolder(QUORVEL_SOURCE_DIR "/data/templates/c");
    InterfaceController c(i, nullptr);
    c.createMenuEntries();
    Captured printed = capture([&] { c.act(entryNamed(c, "CodeGenerate")); });
    setDataFolder(QUORVEL_SOURCE_DIR "/data");
    EXPECT_EQ("Panel.rf", out.entries());
    // The existing file keeps its content and no other file appears.
    EXPECT_EQ("kept\n", readText(out.file("Panel.rf")));
    EXPECT_EQ(out.file("Panel.rf") +
                  ": the project reads it as the project file, and generation would write it for the interface "
                  "Panel; choose another source folder.\n",
              printed.err);
}

TEST_F(InterfaceControllerTest, GeneratedFilesAreWrittenInOrderWithOneErrorBoxForAllFailures)
{
    TempDir dir;
    writeText(dir.file("source.tmpl"), "generated text\n");
    // A folder named taken.C makes writing that destination fail with "Is a directory".
    ASSERT_EQ(mkdir(dir.file("taken.C").c_str(), 0700), 0);
    // One template is filled once and shared by every Lfile of both cases.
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
        // Starts at -1, so a call that never ran cannot pass for either expected result.
        int failed = -1;
        Captured out = capture([&] { failed = InterfaceController::writeGenerated(files); });
        EXPECT_EQ(out.out, c.printed);
        EXPECT_EQ(failed, c.box ? 1 : 0);
        std::vector<std::string> shown;
        if (c.box)
            shown.push_back("Quorvel - Error|Error seen. Look in the output window.");
        EXPECT_EQ(boxes.seen, shown);
        // In both cases the first destination always holds the template's text.
        EXPECT_EQ(readText(c.destinations[0]), "generated text\n");
        // The loop ends only because each deleted Lfile leaves the array, until none remain.
        while (files.getSize())
            delete (Lfile *)files[0];
        // Runs work left pending by the deletions before the next case starts.
        processPending();
    }
}

}  // namespace
