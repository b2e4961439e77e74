#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/MessageResources.h"
#include "framework/MsgCat.h"

namespace {

// A display database as the program builds it: the user's resources first,
// then the built-in text merged in without overriding them.
class MsgCatTest : public ::testing::Test {
protected:
    MsgCat &catalogue(const char *userResources = "")
    {
        release();
        XrmInitialize();
        database = XrmGetStringDatabase(userResources);
        XrmCombineDatabase(XrmGetStringDatabase(messageResources), &database, False);
        cat.reset(new MsgCat(database));
        return *cat;
    }
    void TearDown() override { release(); }
    void release()
    {
        cat.reset();
        if (database)
            XrmDestroyDatabase(database);
        database = nullptr;
    }

    XrmDatabase database = nullptr;
    std::unique_ptr<MsgCat> cat;
    char buffer[1024];
};

// The keys of the built-in message lines, in order.
std::vector<std::string> builtinKeys()
{
    std::vector<std::string> keys;
    for (const char *line = messageResources; *line;) {
        const char *end = std::strchr(line, '\n');
        keys.emplace_back(line, std::strchr(line, ':') - line);
        line = end + 1;
    }
    return keys;
}

TEST_F(MsgCatTest, FormatsTheBuiltInTexts)
{
    MsgCat &m = catalogue();
    m.getMsg(buffer, "ERROR_SYSTEM", "/tmp/a.i", "No such file or directory");
    EXPECT_STREQ(buffer, "System Error:\n/tmp/a.i: No such file or directory");
    m.getMsg(buffer, "MENU_EDIT_TITLE", "menuBar", "XmCreateMenuBar");
    EXPECT_STREQ(buffer, "Menu edit: menuBar (XmCreateMenuBar)");
    m.getMsg(buffer, "QUERY_OVERWRITE", "x.txt");
    EXPECT_STREQ(buffer, "Do you wan't to overwrite 'x.txt'?");
    m.getMsg(buffer, "CARE_OVERWRITE", "src/a.c", "   ");
    EXPECT_STREQ(buffer, "src/a.c   (may contain changes)");
    m.getMsg(buffer, "CHILD_GET_SIGNAL", -9);
    EXPECT_STREQ(buffer, "--- terminated by signal -9");
    m.getMsg(buffer, "QUERY_QUIT_OPTIONS_CHANGED");
    EXPECT_STREQ(buffer, "Options has changed!\nDo you want to quit without saving the options?");
    // "%&" is no conversion: it is shown as it stands.
    m.getMsg(buffer, "SAMPLE_FONT_TEXT");
    EXPECT_STREQ(buffer, "Pferde essen keinen Gurkensalat.\nabcdefgeijklmnopqrstuvwxyz\n"
                         "ABCDEFGEIJKLMNOPQRSTUVWXYZ\n\"!\xA7$%&/()=?+-*#~");
    EXPECT_EQ(builtinKeys().size(), 49u);
}

// Without a database (or without the key in it) the built-in text is used,
// resolved exactly as the resource manager reads the line.
TEST_F(MsgCatTest, BuiltInTextWithoutDatabaseEqualsTheMergedOne)
{
    MsgCat &merged = catalogue();
    MsgCat bare(static_cast<XrmDatabase>(nullptr));
    char fromBare[4096], fromMerged[4096];
    for (const std::string &key : builtinKeys()) {
        const char *value = builtinMessageValue(key.c_str());
        ASSERT_NE(value, nullptr) << key;
        if (std::strstr(value, "%s") || std::strstr(value, "%d"))
            continue;
        merged.getMsg(fromMerged, key.c_str());
        bare.getMsg(fromBare, key.c_str());
        EXPECT_STREQ(fromBare, fromMerged) << key;
        EXPECT_NE(fromBare[0], '\0') << key;
    }
    bare.getMsg(buffer, "NO_SUCH_KEY");
    EXPECT_STREQ(buffer, "");
}

TEST_F(MsgCatTest, UserTextReplacesTheBuiltInOneWithOrWithoutStar)
{
    struct Case {
        const char *user;
        const char *title;
    } cases[] = {
        {"ERROR_TITLE: My error", "My error"},
        {"*ERROR_TITLE: My error", "My error"},
        {"ERROR_TITLE: Tight\n*ERROR_TITLE: Loose", "Tight"},
        {"*ERROR_TITLE: Loose\nERROR_TITLE: Tight", "Tight"},
        {"ERROR_TITLE_X: other\n*QUIT: other", "Quorvel - Error"},
    };
    for (const Case &c : cases) {
        MsgCat &m = catalogue(c.user);
        m.getMsg(buffer, "ERROR_TITLE");
        EXPECT_STREQ(buffer, c.title) << c.user;
        m.getMsg(buffer, "QUERY_QUIT_TITLE");
        EXPECT_STREQ(buffer, "Quorvel - Quit") << c.user;
    }
}

// A replacement is used only when its conversions are those of the built-in
// text, in order; anything else after a '%' is printed, never interpreted.
TEST_F(MsgCatTest, ReplacementMustKeepTheConversions)
{
    struct Case {
        const char *user;
        const char *expected;
    } cases[] = {
        {"*MAINWINDOW_TITLE: %s%s%n", "Quorvel - a.prj"},
        {"MAINWINDOW_TITLE: %d", "Quorvel - a.prj"},
        {"MAINWINDOW_TITLE: no name", "Quorvel - a.prj"},
        {"MAINWINDOW_TITLE: %999999s", "Quorvel - a.prj"},
        {"MAINWINDOW_TITLE: [%-7s] %n%x%%", "[a.prj  ] %n%x%"},
        {"*MAINWINDOW_TITLE: Project %s", "Project a.prj"},
    };
    for (const Case &c : cases) {
        catalogue(c.user).getMsg(buffer, "MAINWINDOW_TITLE", "a.prj");
        EXPECT_STREQ(buffer, c.expected) << c.user;
    }
    catalogue("ERROR_SYSTEM: %s%s%n\nCHILD_RETURNED: exit %04d").getMsg(buffer, "ERROR_SYSTEM", "a", "b");
    EXPECT_STREQ(buffer, "ab%n");
    cat->getMsg(buffer, "CHILD_RETURNED", 7);
    EXPECT_STREQ(buffer, "exit 0007");
}

TEST_F(MsgCatTest, CutsTheTextAtTheBuffersSize)
{
    MsgCat &m = catalogue("*QUERY_OVERWRITE: %s and more");
    char small[8];
    m.getMsg(small, "MAINWINDOW_TITLE", "project.prj");
    EXPECT_STREQ(small, "Quorvel");
    m.getMsg(small, "QUERY_OVERWRITE", "abcdefghijkl");
    EXPECT_STREQ(small, "abcdefg");
    std::vector<char> heap(12, 'x');
    m.getMsg(heap.data(), heap.size(), "ERROR_SYSTEM", "p", "error text");
    EXPECT_STREQ(heap.data(), "System Erro");
    m.getMsg(heap.data(), 1, "ERROR_TITLE");
    EXPECT_EQ(heap[0], '\0');
    EXPECT_STREQ(heap.data() + 1, "ystem Erro");
}

// The test display's fallback text: resource lines that the resource
// manager reads back one by one.
TEST_F(MsgCatTest, WysiwygResourcesAreResourceLines)
{
    char text[4096];
    catalogue().getMsg(text, "DEFAULT_WYSIWYG_RESOURCES");
    EXPECT_EQ(std::string(text).find("*dragReceiverProtocolStyle:\tDRAG_PREFER_DYNAMIC\n"
                                     "*dragInitiatorProtocolStyle:\tDRAG_PREFER_DYNAMIC\n"),
              0u);
    XrmDatabase db = XrmGetStringDatabase(text);
    struct Case {
        const char *name;
        const char *value;
    } cases[] = {
        {"test.RyvHelp.title", "Help System"},
        {"test.RyvHelp.form.titleLabel.labelString", "Title:"},
        {"test.x.Popupmenu.PopupMenuLabel.labelString", "Selected Objects"},
        {"test.x.PulldownMenu.AlignHeight.labelString", "Height"},
        {"test.RyvHelp.a.Box.labelFontList", "-adobe-helvetica-bold-r-normal--14-140-75-75-p-82-iso8859-1"},
    };
    for (const Case &c : cases) {
        char *type;
        XrmValue value;
        ASSERT_TRUE(XrmGetResource(db, c.name, c.name, &type, &value)) << c.name;
        EXPECT_STREQ(value.addr, c.value);
    }
    XrmDestroyDatabase(db);
}

}  // namespace
