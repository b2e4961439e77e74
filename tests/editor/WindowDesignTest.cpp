// Rules every design file of the editor's windows keeps, whichever window.
#include <gtest/gtest.h>

#include <X11/xpm.h>
#include <algorithm>
#include <string>

#include "designfile/YWriter.h"
#include "tests/editor/WindowDesign.h"
#include "tests/support/TempDir.h"

namespace {

class EveryWindowDesign : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ASSERT_EQ(design.error(), "") << design.path(); }

    bool designed(const std::string &name) const
    {
        for (const WindowDesign::Placed &w : design.widgets())
            if (w.name == name)
                return true;
        return false;
    }

    WindowDesign design{GetParam()};
};

// A reader that prints nothing saw no character outside strings that it had
// to skip (a digit or underscore in a resource name splits that name).
TEST_P(EveryWindowDesign, ReadsWithoutStrayText)
{
    EXPECT_EQ(design.stray(), "");
}

// The file is kept as the builder itself saves it, so that loading and saving
// it there changes nothing.
TEST_P(EveryWindowDesign, SavedBackUnchanged)
{
    TempDir dir;
    std::string copy = dir.file("window.i");
    ASSERT_EQ(writeFile(copy.c_str(), const_cast<_YResult *>(design.result())), 0);
    EXPECT_EQ(readText(copy), readText(design.path()));
}

// The generated class is named after the file and roots a top-level shell.
TEST_P(EveryWindowDesign, OneTopLevelShellNamedAfterTheFile)
{
    const _YWidget *root = design.result()->root;
    EXPECT_EQ(root->name, GetParam());
    EXPECT_STREQ(root->className, "TopLevelShell");
    EXPECT_STREQ(root->managed, "TRUE");
    EXPECT_EQ(root->next, nullptr);
    EXPECT_EQ(design.result()->methods, nullptr);
}

TEST_P(EveryWindowDesign, ConnectionsAndRelationsNameDesignedWidgets)
{
    std::vector<WindowDesign::Placed> widgets = design.widgets();
    for (const WindowDesign::Resource &c : design.connections()) {
        if (c.attribute != "manage")
            continue;
        // Only a widget that nothing else shows is worth a manage connection.
        auto target = std::find_if(widgets.begin(), widgets.end(),
                                   [&](const WindowDesign::Placed &w) { return w.name == c.value; });
        ASSERT_NE(target, widgets.end()) << c.widget << " manages " << c.value;
        EXPECT_FALSE(target->managed) << c.value;
    }
    for (const WindowDesign::Resource &r : design.relations()) {
        EXPECT_TRUE(designed(r.value)) << r.widget << "." << r.name << " " << r.value;
        EXPECT_EQ(r.attribute, "private") << r.widget << "." << r.name;
    }
    // A side attached to a widget names it, and only such a side does: the
    // form takes a side without its widget as attached to the form itself.
    for (const WindowDesign::Placed &w : widgets)
        for (const std::string side : {"top", "bottom", "left", "right"}) {
            const std::string *attachment = design.value(w.name, side + "Attachment");
            bool toWidget =
                attachment && (*attachment == "XmATTACH_WIDGET" || *attachment == "XmATTACH_OPPOSITE_WIDGET");
            EXPECT_EQ(toWidget, design.value(w.name, side + "Widget") != nullptr) << w.name << " " << side;
        }
}

// File boxes close themselves on OK and Cancel: this toolkit leaves them
// open unless told.
TEST_P(EveryWindowDesign, FileBoxesCloseThemselves)
{
    for (const WindowDesign::Placed &w : design.widgets())
        if (w.className == "XmCreateFileSelectionDialog") {
            const std::string *autoUnmanage = design.value(w.name, "autoUnmanage");
            ASSERT_NE(autoUnmanage, nullptr) << w.name;
            EXPECT_EQ(*autoUnmanage, "1") << w.name;
        }
}

TEST_P(EveryWindowDesign, PicturesAreReadFromReadableFiles)
{
    for (const WindowDesign::Resource &p : design.pictures()) {
        SCOPED_TRACE(p.widget + " " + p.value);
        EXPECT_EQ(p.attribute, "load");
        XpmImage image;
        std::string file = WindowDesign::sourcePath("data/pixmaps/" + p.value);
        ASSERT_EQ(XpmReadFileToXpmImage(const_cast<char *>(file.c_str()), &image, nullptr), XpmSuccess);
        EXPECT_GT(image.width, 0u);
        XpmFreeXpmImage(&image);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowDesign, ::testing::ValuesIn(WindowDesign::windows()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return info.param; });

}  // namespace
