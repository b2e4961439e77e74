// Design files holding what editing refuses (a shell inside a container, a
// count without its list, a reference to the parent, a value out of range)
// load into live widgets on the test display: each such part is left out
// with one warning naming the file, the widget and the resource, and the
// rest of the file loads and shows.
#include "tests/live/LiveFixture.h"

#include <cstring>
#include <string>

#include <Xm/Xm.h>

#include "model/Lproperty.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

const std::string fixtures = QUORVEL_SOURCE_DIR "/tests/fixtures/load/";

class LoadedFileTest : public LiveFixture {
protected:
    // The project of one interface, the fixture file, loaded and shown as
    // the program loads a project; its interface.
    Linterface *loadShown(const char *file)
    {
        writeText(work.file(file), readText(fixtures + file));
        writeText(work.file("p.prj"), std::string("INTERFACE \"") + file + "\"\n");
        delete project;
        project = load(work.file("p.prj"));
        if (project->getInterfaces()->getSize() != 1)
            return nullptr;
        Linterface *ifc = (*project->getInterfaces())[0];
        show(ifc);
        return ifc;
    }

    static bool isDefault(Lwidget *w, const char *resource)
    {
        for (Lresource *r : w->getProperties()->all())
            if (std::strcmp(r->getName(), resource) == 0)
                return r->isDefault();
        return false;
    }

    TempDir work;
};

// The file, the widget and the resource (or child) named in the warning.
TEST_F(LoadedFileTest, WhatTheToolkitCannotTakeIsLeftOutWithAWarningAndTheRestShows)
{
    struct Case {
        const char *file;
        const char *widget;    // it loads and shows
        const char *resource;  // set back to default, or "" for a child left out
        const char *child;     // left out, or ""
        const char *why;
    } cases[] = {
        {"shell-in-container.i", "w1", "", "inner", "XmContainer cannot hold a TopLevelShell"},
        {"application-shell-in-container.i", "w1", "", "inner", "XmContainer cannot hold a ApplicationShell"},
        {"option-menu-in-button.i", "drawn", "", "options", "XmDrawnButton cannot hold a XmCreateOptionMenu"},
        {"scrolled-text-in-container.i", "box", "", "inside", "XmContainer cannot hold a XmCreateScrolledText"},
        {"dialog-shell-two-children.i", "top", "", "board", "a dialog shell holds one child"},
        {"entry-parent-names-parent.i", "button", "entryParent", "", "'w1' holds 'button'"},
        {"popup-count-without-list.i", "popup", "postFromCount", "", "it counts 1 of postFromList, which holds 0"},
        {"pulldown-count-without-list.i", "pulldown", "postFromCount", "", "it counts 1 of postFromList, which holds 0"},
        {"empty-column-count.i", "pulldown", "numColumns", "", "\"\" is not a number"},
        {"blank-column-count.i", "pulldown", "numColumns", "", "\" \" is not a number"},
        {"long-accelerator.i", "button", "accelerator", "", "longer than 100 characters"},
        {"scroll-bar-minimum.i", "bar", "minimum", "", "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"separator-shadow.i", "line", "shadowThickness", "", "65536 is out of range (0 to 1000)"},
        // Twice the highlight and the shadow in 16 bits: 0.
        {"separator-highlight.i", "line", "highlightThickness", "", "65535 is out of range (0 to 1000)"},
        // Lines times their height in 16 bits: 0.
        {"list-visible-count.i", "list", "visibleItemCount", "", "2147483647 is out of range (-2147483648 to 1000)"},
        // The toolkit's layout of the combo box would never end.
        {"combo-box-empty-items.i", "combo", "items", "", "a combo box's items are all empty"},
        // Without a window manager the shell would wait that long at each resize.
        {"shell-wm-timeout.i", "top", "wmTimeout", "", "2147483647 is out of range (-2147483648 to 10000)"},
        {"depth.i", "form", "depth", "", "2147483647 is not the depth of the screen (24)"},
        {"depth-zero.i", "form", "depth", "", "0 is not the depth of the screen (24)"},
        {"row-column-without-columns.i", "rows", "numColumns", "", "0 is out of range (1 to 32767)"},
        {"separator-without-shadow.i", "line", "shadowThickness", "",
         "a separator of type XmSHADOW_ETCHED_IN has no size without a shadow"},
        {"long-menu-post.i", "rows", "menuPost", "", "longer than 100 characters"},
        {"text-selection-count.i", "text", "selectionArrayCount", "", "it counts 2147483647 of the text's 4 ways to select"},
        {"long-menu-accelerator.i", "popup", "menuAccelerator", "", "longer than 100 characters"},
        {"option-menu-names-button.i", "options", "subMenuId", "", "'target' is no pulldown menu"},
        {"command-as-prompt.i", "command", "dialogType", "", "a XmCommand is made only as XmDIALOG_COMMAND"},
        // A form's attachment names a sibling the form lays out, not a dialog.
        {"attachment-to-dialog.i", "button", "leftWidget", "", "'dialog' is no child laid out in 'form' beside 'button'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = work.file(c.file);
        Linterface *ifc = nullptr;
        Captured out = capture([&] { ifc = loadShown(c.file); });
        std::string what = *c.child ? std::string("the child '") + c.child + "'" : c.resource;
        EXPECT_EQ(out.err, "Warning: " + path + ": " + what + " of widget '" + c.widget + "' is left out: " + c.why +
                               ".\n");
        ASSERT_TRUE(ifc);
        Lwidget *w = ifc->getShell()->findNamedWidget(c.widget);
        ASSERT_TRUE(w);
        // Popup and pulldown menus are made, not shown.
        EXPECT_TRUE(live(w));
        if (*c.child)
            EXPECT_FALSE(ifc->getShell()->findNamedWidget(c.child));
        else
            EXPECT_TRUE(isDefault(w, c.resource)) << "not kept, not saved";
    }
}

// Motif keeps a shell's own callbacks in a form of its own: the live shell
// is made without them, and the design keeps them.
TEST_F(LoadedFileTest, AShellKeepsItsCallbacksThatTheToolkitCannotBeHanded)
{
    Linterface *ifc = nullptr;
    Captured out = capture([&] { ifc = loadShown("shell-realize-callback.i"); });
    EXPECT_EQ(out.err, "");
    ASSERT_TRUE(ifc);
    EXPECT_TRUE(live(ifc->getShell()->findNamedWidget("form")));
    EXPECT_FALSE(isDefault(ifc->getShell(), "realizeCallback"));
    EXPECT_FALSE(isDefault(ifc->getShell(), "focusMovedCallback"));
}

// A link shows its interface and holds no child: a link back to its own
// interface goes, and the rest of the file shows.
TEST_F(LoadedFileTest, ALinkHoldingAChildLosesTheChild)
{
    std::string path = work.file("link-holding-a-child.i");
    Linterface *ifc = nullptr;
    Captured out = capture([&] { ifc = loadShown("link-holding-a-child.i"); });
    EXPECT_EQ(out.err.substr(0, out.err.find('\n') + 1),
              "Warning: " + path + ": the child 'inner' of widget 'link' is left out: a link holds no children.\n");
    ASSERT_TRUE(ifc);
    EXPECT_FALSE(ifc->getShell()->findNamedWidget("inner"));
    EXPECT_TRUE(live(ifc->getShell()->findNamedWidget("form")));
}

// The toolkit takes a list only with its count: a count past the list is
// left out, and the count follows the list.
TEST_F(LoadedFileTest, ACountFollowsItsList)
{
    std::string path = work.file("list-count-past-items.i");
    Linterface *ifc = nullptr;
    Captured out = capture([&] { ifc = loadShown("list-count-past-items.i"); });
    EXPECT_EQ(out.err,
              "Warning: " + path + ": itemCount of widget 'list' is left out: it counts 5 of items, which holds 2.\n");
    ASSERT_TRUE(ifc);
    Lwidget *list = ifc->getShell()->findNamedWidget("list");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getProperties()->getResource("itemCount"), 2);
    int shown = 0;
    XtVaGetValues(live(list), XmNitemCount, &shown, nullptr);
    EXPECT_EQ(shown, 2);
}

// An XmContainer divides by the size of its largest child: an empty form
// inside it still shows.
TEST_F(LoadedFileTest, AContainerOfAnEmptyManagerShows)
{
    // The manager shown, left unmanaged and named by the container, or in a
    // container that counts in font units (one unit is no pixel).
    for (auto [file, manager] : {std::pair{"container-of-empty-form.i", "form"},
                                 std::pair{"container-of-hidden-empty-manager.i", "hidden"},
                                 std::pair{"container-in-font-units.i", "form"}}) {
        SCOPED_TRACE(file);
        Linterface *ifc = nullptr;
        Captured out = capture([&] { ifc = loadShown(file); });
        EXPECT_EQ(out.err, "");
        ASSERT_TRUE(ifc);
        EXPECT_TRUE(live(ifc->getShell()->findNamedWidget(manager)));
    }
}

}  // namespace
