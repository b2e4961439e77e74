// The whole road of the program's main window as a user takes it, under the
// program's own resource text.
#include "tests/editor/BuildConsoleFixture.h"

#include <string>
#include <vector>

#include <X11/keysym.h>
#include <Xm/DragDrop.h>
#include <Xm/FileSB.h>
#include <Xm/ScrollBar.h>

#include "program/BuiltinResources.h"
#include "tests/support/Boxes.h"
#include "tests/support/ProgramRun.h"

namespace {

// The build console under the program's own resource text, as a user meets
// it.
class BuildConsoleRoadTest : public BuildConsoleFixture {
protected:
    BuildConsoleRoadTest() : BuildConsoleFixture(builtinResources()) {}
};

// The whole road as a user takes it, with the real build programs: the
// project opened from the File menu, generated, every file written, then
// xmkmf, make depend, make and the program, whose window maps, and Stop.
TEST_F(BuildConsoleRoadTest, OpenGenerateWriteBuildAndRunFromTheMenus)
{
    ASSERT_TRUE(fromMenu("File", "FileOpen", "loadProjectDialog"));
    // The box opens on the working folder: the name is typed after it. In a
    // file box End picks the list's last entry, so the arrow key takes the
    // cursor from wherever the click put it to the end.
    Widget name = XmFileSelectionBoxGetChild(child("loadProjectDialog"), XmDIALOG_TEXT);
    ASSERT_EQ(boxText("loadProjectDialog"), work.path() + "/");
    auto typed = [&] { return boxText("loadProjectDialog") == work.file("shop.prj"); };
    std::vector<KeySym> toEnd(boxText("loadProjectDialog").size(), XK_Right);
    ASSERT_TRUE(playGesture(joined({clickSteps(name), keySteps(name, toEnd), typeSteps(name, "shop.prj", typed)})))
        << boxText("loadProjectDialog");
    Widget ok = XmFileSelectionBoxGetChild(child("loadProjectDialog"), XmDIALOG_OK_BUTTON);
    ASSERT_TRUE(playGesture(clickSteps(ok, [&] { return project()->getInterfaces()->getSize() == 2; })));
    EXPECT_EQ(project()->getFilename(), work.file("shop.prj"));
    EXPECT_FALSE(XtIsManaged(child("loadProjectDialog")));

    ASSERT_TRUE(fromMenu("Project", "ProjectGenerate", "ProjectGenerateDialog"));
    ASSERT_TRUE(click("PGOk", [&] { return viewable(child("overwriteDialog")); }));
    // Every file is offered selected: Write writes them all.
    size_t files = rows().size();
    ASSERT_GE(files, 3u);
    EXPECT_EQ(rows(true).size(), files);
    {
        Boxes boxes;
        ASSERT_TRUE(click("owOk", [&] { return !viewable(child("overwriteDialog")); }));
        EXPECT_TRUE(outputHas("Imakefile' was successfully written.\n"));
        EXPECT_EQ(count("' was successfully written.\n"), files);
        EXPECT_TRUE(boxes.seen.empty());
    }

    const struct {
        const char *toggle, *command;
    } steps[] = {{"xmkmfToggleButton", "xmkmf "},
                 {"makeDependToggleButton", "make depend "},
                 {"makeToggleButton", "make "}};
    for (size_t i = 0; i < 3; i++) {
        ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
        EXPECT_EQ(selectedStep(), steps[i].toggle);
        ASSERT_TRUE(click("execOkButton", [&] { return !viewable(child("executeDialog")); }));
        EXPECT_TRUE(outputHas("--- Starting: " + std::string(steps[i].command) + "\n"));
        ASSERT_TRUE(runUntil([&] { return count("--- exit[") == i + 1; }, 180000)) << output();
        ASSERT_EQ(count("--- exit[0]"), i + 1) << output();
    }

    ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
    EXPECT_EQ(selectedStep(), "execToggleButton");
    ASSERT_TRUE(click("execOkButton", [&] { return !viewable(child("executeDialog")); }));
    EXPECT_TRUE(outputHas("--- Starting: ./shop \n"));
    EXPECT_TRUE(runUntil([&] { return viewableWindow(display, "orders") != 0; }, 20000)) << output();

    // Opened again, the dialog offers Stop.
    ASSERT_TRUE(fromMenu("Project", "ProjectExecute", "executeDialog"));
    EXPECT_TRUE(running());
    ASSERT_TRUE(click("StopIcon", [&] { return !running(); }));
    EXPECT_TRUE(outputHas("--- terminated by signal 9\n"));
}

// Under the program's resources no scroll bar of a window is a drop site:
// the toolkit would register each with a target read from the scroll bar's
// own memory, three round trips at every start and a new entry in the
// server's target table each time. Nor is the read-only output pane, which
// takes no drops: the first drop site of a start reads the server's target
// table, five round trips.
TEST_F(BuildConsoleRoadTest, NeitherAScrollBarNorTheOutputPaneIsADropSite)
{
    EXPECT_FALSE(XmDropSiteRegistered(child("XmText_1")));
    std::vector<Widget> bars;
    std::vector<Widget> open = {window->getPopupShell()};
    while (!open.empty()) {
        Widget w = open.back();
        open.pop_back();
        if (XmIsScrollBar(w))
            bars.push_back(w);
        if (XtIsComposite(w)) {
            WidgetList children = nullptr;
            Cardinal n = 0;
            XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &n, nullptr);
            open.insert(open.end(), children, children + n);
        }
    }
    ASSERT_FALSE(bars.empty());
    for (Widget bar : bars)
        EXPECT_FALSE(XmDropSiteRegistered(bar)) << XtName(XtParent(bar)) << "." << XtName(bar);
}

}  // namespace
