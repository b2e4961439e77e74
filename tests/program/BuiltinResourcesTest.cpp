// The built-in resource text: one resource a line, every part present, and
// the user's resources above it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <X11/Xresource.h>

#include "program/BuiltinResources.h"

namespace {

// The value of a fully named resource in db; "<none>" when it has none.
std::string value(XrmDatabase db, const char *name)
{
    char *type = nullptr;
    XrmValue v = {0, nullptr};
    if (!XrmGetResource(db, name, name, &type, &v) || !v.addr)
        return "<none>";
    return std::string(v.addr, v.size ? v.size - 1 : 0);
}

}  // namespace

TEST(BuiltinResources, OneResourceALineFromEveryPart)
{
    const char *text = builtinResources();
    size_t length = strlen(text);
    ASSERT_GT(length, 2u);
    EXPECT_EQ(text[0], '\n');
    EXPECT_EQ(text[length - 1], '\n');
    // No line continues onto the next, and every line names a resource.
    for (const char *line = text + 1; *line;) {
        const char *end = strchr(line, '\n');
        std::string l(line, end - line);
        EXPECT_NE(l.find(':'), std::string::npos) << l;
        EXPECT_NE(l.back(), '\\') << l;
        line = end + 1;
    }
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(text);
    // The first and last lines of each part, where two parts meet.
    struct Case {
        const char *name;
        const char *value;
    } cases[] = {
        {"Tarnu.defaultFontList", "-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-iso8859-1"},
        {"Tarnu.Popupmenu.PopupMenuLabel.labelString", "Selected objects"},
        {"Tarnu.MessageBox.okLabelString", "Ok"},
        {"Tarnu.LcreatorCreate.labelString", "Create"},
        {"Tarnu.Popupmenu.MenuEdit.labelString", "Menu Editor"},
        {"Tarnu.Popupmenu.x.AlignHeight.labelString", "Height"},
        {"Tarnu.MainWindow.title", "Quorvel"},
        {"Tarnu.MainWindow.x.FileExit.labelString", "Exit"},
        {"Tarnu.WidgetBrowse.x.Button.labelString", "Close"},
        {"ERROR_TITLE", "Quorvel - Error"},
        {"MAINWINDOW_TITLE", "Quorvel - %s"},
        {"QUERY_QUIT_MSG", "Do you want to quit Quorvel\nwithout saving the project?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(value(db, c.name), c.value) << c.name;

    // A user's line beats the built-in one; the others stay in force.
    XrmDatabase user = XrmGetStringDatabase("*MainWindow*FileExit.labelString: Quit\nERROR_TITLE: Oops\n");
    XrmCombineDatabase(db, &user, False);
    EXPECT_EQ(value(user, "Tarnu.MainWindow.x.FileExit.labelString"), "Quit");
    EXPECT_EQ(value(user, "ERROR_TITLE"), "Oops");
    EXPECT_EQ(value(user, "Tarnu.MainWindow.x.FileSave.labelString"), "Save");
    XrmDestroyDatabase(user);
}
