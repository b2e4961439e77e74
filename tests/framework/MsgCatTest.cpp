/*
 * Checks the message catalogue against the built-in resource text: the table of keys and texts,
 * how texts are formatted with arguments, and how a user's resources may replace them. The fixture
 * builds a database as the program does, with the user's lines first and the built-in text merged
 * under them without overriding. The built-in text is converted from Latin-1 to the locale's
 * encoding before the merge. A catalogue built with a null database falls back to the built-in
 * text directly. Replacements are accepted only when their conversions match the built-in ones,
 * and output is cut to the buffer given.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/MessageResources.h"
#include "framework/MsgCat.h"
#include "framework/core/LocaleText.h"
#include "tests/support/ScopedLocale.h"

namespace {

// A display database as the program builds it: the user's resources first,
// then the built-in text, in the locale's encoding, merged in without
// overriding them.
class MsgCatTest : public ::testing::Test {
protected:
    // Each call releases the previous catalogue and database first, so a reference it returned
    // earlier must not be used after the next call. The merge's False keeps any user line over the
    // built-in line of the same name.
    MsgCat &catalogue(const char *userResources = "")
    {
        release();
        XrmInitialize();
        database = XrmGetStringDatabase(userResources);
        XrmCombineDatabase(XrmGetStringDatabase(LocaleText::fromLatin1(messageResources).c_str()), &database, False);
        cat.reset(new MsgCat(database));
        return *cat;
    }
    void TearDown() override { release(); }
    void release()
    {
        // The catalogue goes before the database it was built on is destroyed.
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
    // Each line, the last one too, ends with a newline and holds a colon. The key is everything
    // before the first colon, so the count of 67 checked below is the count of lines.
    for (const char *line = messageResources; *line;) {
        const char *end = std::strchr(line, '\n');
        keys.emplace_back(line, std::strchr(line, ':') - line);
        line = end + 1;
    }
    return keys;
}

// The value of a resource line "name:<blanks>value", and its name.
std::string valueOf(const std::string &line, std::string &name)
{
    // For the line KEY, colon, tab, blank, x, the name is KEY and the value x; a line with nothing
    // but blanks after the colon gives an empty value.
    size_t colon = line.find(':');
    name = line.substr(0, colon);
    size_t value = line.find_first_not_of(" \t", colon + 1);
    return value == std::string::npos ? "" : line.substr(value);
}

// Every message line of the built-in resource text, in order, and every line
// of the test display's fallback resources, byte for byte as the texts are
// given for the catalogue (a line break written as backslash and n).
TEST_F(MsgCatTest, BuiltInLinesHoldTheCataloguesTexts)
{
    // One entry per built-in line, in file order. Texts keep the two characters backslash and n
    // where the resource line has them, since they are compared with the raw line and with
    // builtinMessageValue. The last entry's null text sends that line to the wysiwyg comparison.
    struct Text {
        const char *key;
        const char *text;
    } messages[] = {
        {"ERROR_TITLE", "Quorvel - Error"},
        {"CANT_OPEN_FILE", "Can't open file '%s'."},
        {"QUERY_OVERWRITE_TITLE", "Quorvel - File exist"},
        {"QUERY_OVERWRITE", "Do you wan't to overwrite '%s'?"},
        {"FILE_WRITTEN", "File '%s' was successfully written."},
        {"ERROR_SYSTEM", "System Error:\\n%s: %s"},
        {"MAINWINDOW_TITLE", "Quorvel - %s"},
        {"QUERY_QUIT_MSG", "Do you want to quit Quorvel\\nwithout saving the project?"},
        {"QUERY_QUIT_OPTIONS_CHANGED", "Options has changed!\\nDo you want to quit without saving the options?"},
        {"QUERY_QUIT_TITLE", "Quorvel - Quit"},
        {"INTERFACE_NOT_EXIST", "A interface called '%s' don't exist."},
        {"INVALID_FILE_FORMAT", "%s: Invalid file format."},
        {"ERROR_SEEN", "Error seen. Look in the output window."},
        {"WRITE_FILE_ERROR", "System Error:\\n'%s': %s"},
        {"CARE_OVERWRITE", "%s%s(may contain changes)"},
        {"SHOULD_BE_WRITTEN", "%s%s(should be written)"},
        {"STARTING_PROGRAM", "--- Starting: %s"},
        {"CHILD_RETURNED", "--- exit[%d]"},
        {"CHILD_GET_SIGNAL", "--- terminated by signal %d"},
        {"CHILD_STOPPED", "--- stopped by signal %d"},
        {"PROJECT_SAVE_SUCCESS", "Project successfully saved."},
        {"QUERY_INTERFACE_DELETE_MSG", "Do you want to delete '%s'?"},
        {"QUERY_INTERFACE_DELETE_TITLE", "Quorvel - Delete interface"},
        {"INTERFACE_SAVE_TITLE", "Quorvel - Save interface"},
        {"INTERFACE_SAVE_SUCCESS", "Interface successfully saved."},
        {"ERROR_FILE_NOT_FOUND", "Can't find file '%s'."},
        {"QUERY_NEW_PROJECT_TITLE", "New project?"},
        {"QUERY_NEW_PROJECT", "Changes will be lost."},
        // The program's own: a project is neither replaced nor ended while
        // a command waits for the answer to its question.
        {"QUESTION_WAITING", "A question waits for its answer: answer it, then try again."},
        {"ERROR_NO_VALID_FORMAT", "File '%s' has invalid format."},
        {"AUTOSAVING_DONE", "Auto Saving: %s at %s"},
        {"AUTOSAVING_ERROR", "Auto Saving ERROR %s at %s"},
        {"SAY_CALLBACK_CALLED", "Callback '%s' called by widget '%s'."},
        {"QUERY_WIDGET_DELETE_TITLE", "Quorvel - Delete widget"},
        {"QUERY_WIDGET_DELETE_MSG", "Widget '%s' has children.\\nDo you really want to delete it."},
        {"WIDGET_BROWSE_TITLE", "Tree structure: %s (%s)"},
        {"RES_EDIT_TITLE", "Resources: %s (%s)"},
        {"ATTRIB_PUBLIC", "Resource value is set in the resource file."},
        {"ATTRIB_PRIVATE", "Resource value is set in the generated code."},
        {"ATTRIB_INCLUDE", "Pixmap is included in the source code."},
        {"ATTRIB_LOAD", "Pixmap is read at runtime."},
        {"ATTRIB_METHOD", "Function which you have to implement."},
        {"ATTRIB_MANAGE", "Widget (e.g. Dialog) which is managed."},
        {"RES_EDIT_REFUSED", "Nothing applied: %s."},
        {"RES_EDIT_NO_DIALOG", "There is no %s yet: edit the value in its field."},
        {"MENU_EDIT_TITLE", "Menu edit: %s (%s)"},
        {"ERROR_MENUEDIT_TITLE", "Error while swaping widgets"},
        {"ERROR_MENUEDIT_MSG", "Select only one widget."},
        {"SAMPLE_FONT_TEXT",
         "Pferde essen keinen Gurkensalat.\\nabcdefgeijklmnopqrstuvwxyz\\nABCDEFGEIJKLMNOPQRSTUVWXYZ\\n\"!\xA7"
         "$%&/()=?+-*#~"},
        {"ERROR_CREATE_DIALOG", "Can't create a dialog on root."},
        // The program's own: typed text that does not fit is refused with it.
        {"TEXT_TOO_LONG", "The name or path beginning '%s' is too long."},
        {"HELP_FILE_UNREAD", "The help file '%s' was not read (%s); it is replaced only if you agree."},
        {"OPTIONS_FILE_UNREAD", "The options file '%s' was not read (%s); it is replaced only if you agree."},
        {"HELP_UNREAD_TOO_BIG", "it is larger than 64 MiB"},
        {"HELP_SAVE_TOO_BIG",
         "The help file '%s' is not saved: it would be larger than 64 MiB and could not be opened again."},
        {"HELP_UNREAD_NOT_REGULAR", "it is not a regular file"},
        {"HELP_UNREAD_NUL", "it holds a NUL byte at offset %s"},
        {"HELP_UNREAD_NO_HELP", "it holds no help document"},
        {"HELP_NO_ID_LEFT", "No section number is left in this document: no subsection was added."},
        {"HELP_IDENT_INVALID", "'%s' is not a C identifier."},
        {"HELP_IDENT_USED", "'%s' is the identifier of the section '%s' already."},
        {"HELP_EXPORT_OWN_FILE", "'%s' holds the help document; export it to another file."},
        {"FILE_CHANGED_ON_DISK", "'%s' was changed by another program since Quorvel read or saved it.\\n"
                                 "Do you want to overwrite it?"},
        {"PROJECT_NOT_SAVED", "The project was not saved."},
        {"INTERFACE_FILE_SHARED", "The interfaces '%s' and '%s' would both be saved into '%s': nothing was saved."},
        {"LCREATOR_DESCRIPTION", "%s"},
        {"DEFAULT_WYSIWYG_RESOURCES", nullptr},  // the lines below
    };
    // The resource lines packed into DEFAULT_WYSIWYG_RESOURCES, in order, as name and value.
    Text wysiwyg[] = {
        {"*dragReceiverProtocolStyle", "DRAG_PREFER_DYNAMIC"},
        {"*dragInitiatorProtocolStyle", "DRAG_PREFER_DYNAMIC"},
        {"*RyvHelp*Box.labelFontList", "-adobe-helvetica-bold-r-normal--14-140-75-75-p-82-iso8859-1"},
        {"*RyvHelp*titleLabel.labelString", "Title:"},
        {"*RyvHelp*contentsDialog.dialogTitle", "Contents"},
        {"*RyvHelp.title", "Help System"},
        {"*RyvHelp*Exit.labelString", "Close"},
        {"*Popupmenu*fontList", "-adobe-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1"},
        {"*Popupmenu.MenuEdit.labelString", "Menu Editor"},
        {"*Popupmenu.PopupMenuLabel.labelString", "Selected Objects"},
        {"*PulldownMenu*fontList", "-adobe-helvetica-bold-r-normal--12-*-*-*-*-*-iso8859-1"},
        {"*PulldownMenu*AlignLeft.labelString", "Left"},
        {"*PulldownMenu.AlignTop.labelString", "Top"},
        {"*PulldownMenu.AlignRight.labelString", "Right"},
        {"*PulldownMenu.AlignBottom.labelString", "Bottom"},
        {"*PulldownMenu.AlignVCenter.labelString", "Vertical Center"},
        {"*PulldownMenu.AlignHCenter.labelString", "Horizontal Center"},
        {"*PulldownMenu.AlignWidth.labelString", "Width"},
        {"*PulldownMenu.AlignHeight.labelString", "Height"},
    };
    std::vector<std::string> lines;
    for (const char *line = messageResources; *line;) {
        const char *end = std::strchr(line, '\n');
        lines.emplace_back(line, end - line);
        line = end + 1;
    }
    // A line added or dropped in either place fails here before any text is compared.
    ASSERT_EQ(lines.size(), sizeof messages / sizeof messages[0]);
    for (size_t i = 0; i < lines.size(); i++) {
        std::string key, value = valueOf(lines[i], key);
        EXPECT_EQ(key, messages[i].key) << "line " << i;
        if (messages[i].text) {
            EXPECT_EQ(value, messages[i].text) << key;
            EXPECT_STREQ(builtinMessageValue(key.c_str()), messages[i].text) << key;
            continue;
        }
        std::vector<std::string> resources;
        // Splits at each backslash-n pair, skipping its two characters, and from <= size keeps the
        // last piece. For a value a, backslash, n, b: the first pass takes 0 to 1, giving a; the
        // next starts at 3 and runs to the end, giving b; from becomes 6 and the loop ends. A
        // value ending in a pair would add an empty piece and fail the count.
        for (size_t from = 0, to; from <= value.size(); from = to + 2) {
            to = value.find("\\n", from);
            if (to == std::string::npos)
                to = value.size();
            resources.push_back(value.substr(from, to - from));
        }
        ASSERT_EQ(resources.size(), sizeof wysiwyg / sizeof wysiwyg[0]) << key;
        for (size_t j = 0; j < resources.size(); j++) {
            std::string name, resourceValue = valueOf(resources[j], name);
            EXPECT_EQ(name, wysiwyg[j].key) << key << " line " << j;
            EXPECT_EQ(resourceValue, wysiwyg[j].text) << name;
        }
    }
}

TEST_F(MsgCatTest, FormatsTheBuiltInTexts)
{
    MsgCat &m = catalogue();
    // The backslash-n pairs of the resource text come out as real line breaks, and each argument
    // fills the conversions in order, as the system error and signal number cases show.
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
    // The number of built-in keys, counted from the newline-ended lines.
    EXPECT_EQ(builtinKeys().size(), 67u);
}

// Without a database (or without the key in it) the built-in text is used,
// resolved exactly as the resource manager reads the line.
TEST_F(MsgCatTest, BuiltInTextWithoutDatabaseEqualsTheMergedOne)
{
    MsgCat &merged = catalogue();
    // A null database makes the catalogue use the built-in text; keys whose texts take %s or %d
    // are skipped because no arguments are passed here.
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
    // An unknown key yields an empty string.
    bare.getMsg(buffer, "NO_SUCH_KEY");
    EXPECT_STREQ(buffer, "");
}

// The sample's "§" reaches the toolkit in the encoding of the locale, from
// the database and without one.
TEST_F(MsgCatTest, BuiltInTextsAreInTheLocalesEncoding)
{
    for (const LocaleSample &c : localeSamples) {
        // Each sample locale must be installed, or the test fails. catalogue() is called again
        // inside the locale so the built-in text is converted in its encoding, and only the
        // sample's last line is compared.
        ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.available()) << c.locale;
        MsgCat bare(static_cast<XrmDatabase>(nullptr));
        for (MsgCat *m : {&catalogue(), &bare}) {
            m->getMsg(buffer, "SAMPLE_FONT_TEXT");
            const char *last = std::strrchr(buffer, '\n');
            EXPECT_STREQ(last ? last + 1 : buffer, c.lastLine) << c.locale;
        }
    }
}

TEST_F(MsgCatTest, UserTextReplacesTheBuiltInOneWithOrWithoutStar)
{
    // Tight and loose user lines both replace the built-in title. When both are given, the tight
    // ERROR_TITLE wins over *ERROR_TITLE in either order, and lines for other names leave the
    // built-in texts in place.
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
    // The built-in MAINWINDOW_TITLE takes one %s. An extra conversion, a %d, no conversion or a
    // huge width rejects the replacement, and the built-in text is printed. A %-7s still counts as
    // the %s and pads to seven places, while %n and %x are printed as written and %% prints one
    // percent sign.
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
    // The same %s%s%n is accepted for ERROR_SYSTEM, whose built-in text has two %s, and prints
    // ab%n; a %04d stands for the %d of CHILD_RETURNED, so 7 becomes 0007.
    catalogue("ERROR_SYSTEM: %s%s%n\nCHILD_RETURNED: exit %04d").getMsg(buffer, "ERROR_SYSTEM", "a", "b");
    EXPECT_STREQ(buffer, "ab%n");
    cat->getMsg(buffer, "CHILD_RETURNED", 7);
    EXPECT_STREQ(buffer, "exit 0007");
}

TEST_F(MsgCatTest, CutsTheTextAtTheBuffersSize)
{
    MsgCat &m = catalogue("*QUERY_OVERWRITE: %s and more");
    // An eight-byte array holds seven characters and the terminator, so both the built-in title
    // and the replacement's argument are cut after seven characters; the size-taking form with 12
    // keeps eleven.
    char small[8];
    m.getMsg(small, "MAINWINDOW_TITLE", "project.prj");
    EXPECT_STREQ(small, "Quorvel");
    m.getMsg(small, "QUERY_OVERWRITE", "abcdefghijkl");
    EXPECT_STREQ(small, "abcdefg");
    std::vector<char> heap(12, 'x');
    m.getMsg(heap.data(), heap.size(), "ERROR_SYSTEM", "p", "error text");
    EXPECT_STREQ(heap.data(), "System Erro");
    // With a size of 1 only the terminator is written; the bytes after it keep the earlier text,
    // so nothing past the given size is touched.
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
    // Lines are joined by real newlines with a tab after each colon, the form the resource manager
    // reads.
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
        // The name is also passed as the class. Each test name has extra components that only a
        // star in the pattern can match, so a hit shows each line was parsed as its own resource.
        ASSERT_TRUE(XrmGetResource(db, c.name, c.name, &type, &value)) << c.name;
        EXPECT_STREQ(value.addr, c.value);
    }
    XrmDestroyDatabase(db);
}

}  // namespace
