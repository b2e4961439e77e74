// The settings file: where it is, the lines written, and that the resource
// manager reads every value back unchanged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "application/SettingsFile.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

std::string lookUp(XrmDatabase db, const std::string &name)
{
    char *type = nullptr;
    XrmValue value;
    if (!XrmGetResource(db, name.c_str(), name.c_str(), &type, &value))
        return "<none>";
    return std::string(value.addr, value.size - 1);
}

}  // namespace

TEST(SettingsFileTest, PathIsInTheHomeFolderOnly)
{
    // A 5000-character home makes the path longer than the 4096-byte buffer, so path answers
    // false, as it does for an unset or empty HOME.
    const std::string longHome(5000, 'h');
    struct Case {
        const char *home;
        bool found;
        const char *path;
    } cases[] = {
        {"/home/u", true, "/home/u/.tarnurc"},
        {nullptr, false, ""},
        {"", false, ""},
        {longHome.c_str(), false, ""},
    };
    for (const Case &c : cases) {
        ScopedEnv home("HOME", c.home);
        char path[4096] = "";
        EXPECT_EQ(SettingsFile::path(path, sizeof path), c.found) << (c.home ? c.home : "(unset)");
        // The buffer is checked only on success; after a failure its content is not tested.
        if (c.found) {
            EXPECT_STREQ(path, c.path);
        }
    }
}

TEST(SettingsFileTest, LinesReadBackUnchangedAndReplaceTheFile)
{
    TempDir dir;
    std::string path = dir.file(".tarnurc");
    // A stale line is written first so the test can show that write replaces the file instead of
    // appending to it.
    writeText(path, "Tarnu.stale:\tgone\n");
    // Values with leading blanks, tabs, backslashes, a line break, control bytes and a non-ASCII
    // byte, each of which must survive escaping and come back from Xrm unchanged.
    const std::pair<const char *, const char *> values[] = {
        {"gridOn", "False"},
        {"gridValue", "25"},
        {"lwhereFont", "-adobe-helvetica-medium-r-*-*-14-*-*-*-*-*-iso8859-1"},
        {"leading", "  two blanks"},
        {"tabbed", "\ta\tb"},
        {"backslash", "a\\nb\\"},
        {"lineBreak", "one\ntwo"},
        {"control", "bell\a del\x7f latin \xe9"},
    };
    SettingsFile file;
    EXPECT_TRUE(file.isEmpty());
    for (const auto &v : values)
        file.put(v.first, v.second);
    ASSERT_EQ(file.write(path.c_str()), 0);

    std::string text = readText(path);
    // rfind at position 0 tests a prefix: the file must begin with these two lines, in put order,
    // each as Tarnu.name, a colon, a tab and the value.
    EXPECT_EQ(text.rfind("Tarnu.gridOn:\tFalse\nTarnu.gridValue:\t25\n", 0), 0u) << text;
    EXPECT_EQ(text.find("stale"), std::string::npos);
    // The resource manager must be initialized before a database is read.
    XrmInitialize();
    XrmDatabase db = XrmGetFileDatabase(path.c_str());
    ASSERT_TRUE(db);
    for (const auto &v : values)
        EXPECT_EQ(lookUp(db, std::string("Tarnu.") + v.first), v.second) << v.first;
    XrmDestroyDatabase(db);
}

TEST(SettingsFileTest, FailedWriteAnswersTheErrnoAndLeavesNoFile)
{
    TempDir dir;
    SettingsFile file;
    file.put("gridOn", "True");
    // A missing parent folder gives ENOENT and a path that is a directory gives EISDIR; the empty
    // listing shows that neither attempt left a file behind.
    EXPECT_EQ(file.write(dir.file("missing/.tarnurc").c_str()), ENOENT);
    EXPECT_EQ(file.write(dir.path().c_str()), EISDIR);
    EXPECT_EQ(dir.entries(), "");
}
