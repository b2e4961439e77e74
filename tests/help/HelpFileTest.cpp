#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <random>
#include <string>

#include <sys/stat.h>

#include "help/HelpFile.h"
#include "help/HelpNode.h"
#include "tests/help/HelpTree.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/TempDir.h"

namespace {

// A file of another system's line ends (CR LF, or CR alone, which the
// resource parser does not take as they are in a UTF-8 locale) reads as the
// same file with newlines; one with a NUL byte is refused, with the byte's place, where the
// resource reader would silently stop; a missing file is no fault.
TEST(HelpFile, ReadsCrLfAndCrAsNewlinesAndSaysWhyAFileGaveNoDocument)
{
    ScopedLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.available());
    const std::string lf = "*RyvHelp.help_0.title: Manual\n"
                           "*RyvHelp.help_0.ident: HID_MANUAL\n"
                           "*RyvHelp.help_0.text: one\\n\\\ntwo\\n\\\nthree\n";
    std::string crlf, cr;
    for (char c : lf) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    const std::string whole = "0{Manual|HID_MANUAL|one\ntwo\nthree|}";
    // Valid help, but one byte over the limit of what is read.
    std::string huge = lf + "*RyvHelp.help_0.nextId: 7\n";
    huge.resize((64u << 20) + 1, '\n');
    using Unread = HelpFile::Unread;
    struct Case {
        const char *name;
        std::string bytes;  // empty: a folder
        const char *document;  // null: refused
        Unread why;
        long nulAt;
    } cases[] = {
        {"lf", lf, whole.c_str(), Unread::none, -1},
        {"crlf", crlf, whole.c_str(), Unread::none, -1},
        {"cr", cr, whole.c_str(), Unread::none, -1},
        {"lone-cr", "! The ts name.\r*", nullptr, Unread::noHelp, -1},
        {"nul", lf + std::string(1, '\0') + "more\n", nullptr, Unread::nulByte, (long)lf.size()},
        {"passwd", "root:x:0:0:root:/root:/bin/bash\n", nullptr, Unread::noHelp, -1},
        {"huge", huge, nullptr, Unread::tooBig, -1},
        {"folder", "", nullptr, Unread::system, -1},
    };
    TempDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file(c.name);
        if (c.bytes.empty())
            ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
        else
            writeText(path, c.bytes);
        HelpFile::Fault fault;
        std::unique_ptr<TableHelpSource> read = HelpFile::read(path.c_str(), fault);
        EXPECT_EQ(fault.why, c.why);
        EXPECT_EQ(fault.nulAt, c.nulAt);
        if (!c.document) {
            EXPECT_EQ(read, nullptr);
            continue;
        }
        ASSERT_NE(read, nullptr);
        HelpNode root(*read);
        EXPECT_EQ(describe(&root), c.document);
    }
    HelpFile::Fault fault;
    EXPECT_EQ(HelpFile::read(dir.file("folder").c_str(), fault).get(), nullptr);
    EXPECT_EQ(fault.err, EISDIR);
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    EXPECT_EQ(HelpFile::read(dir.file("fifo").c_str(), fault).get(), nullptr);
    EXPECT_EQ(fault.why, Unread::notRegular);
    EXPECT_EQ(HelpFile::read(dir.file("none.hlp").c_str(), fault).get(), nullptr);
    EXPECT_EQ(fault.why, Unread::missing);
}

// A help file is read without the resource manager, whose tables would make
// reading a large document take the square of its size; it must read every
// file as the resource manager does.
TEST(HelpFile, TableReadsEveryFileAsTheResourceManagerDoes)
{
    std::unique_ptr<HelpNode> tricky(trickyDocument());
    const std::string texts[] = {
        written(tricky.get()),
        "! a comment: *RyvHelp.help_0.title: no\n"
        "#include \"none\"\n"
        "  *RyvHelp.help_0.title  :\t  Top \\\n  continued\n"
        "RyvHelp.help_0.Text: class \\101\\102\\7x a\\qb \\ c\\\\\n"
        "*help_0.ident: HID_TOP\n"
        "*RyvHelp.help_0.sections: 2 1\n"
        "*RyvHelp.help_1.title: first\n"
        "*RyvHelp.help_1.title: second\n"
        "*XmPushButton.help_2.text:\n"
        "*Other.help_2.title: not mine\n"
        "*RyvHelp.help_2.title no colon\n",
    };
    for (const std::string &text : texts) {
        XrmDatabase db = XrmGetStringDatabase(text.c_str());
        DatabaseHelpSource fromDatabase(db);
        TableHelpSource fromTable(text);
        HelpNode expected(fromDatabase), read(fromTable);
        XrmDestroyDatabase(db);
        EXPECT_EQ(describe(&read), describe(&expected)) << text;
    }
}

// The resources of help_0 as a source gives them: each one's value, or "-".
std::string resourcesOf(HelpSource &source)
{
    HelpResources record;
    source.getResources("help_0", record);
    std::string shown;
    for (String value : {record.title, record.ident, record.sections, record.hypertextLinks, record.text,
                         record.nextId})
        shown += std::string(value ? value : "-") + "|";
    return shown;
}

std::string resourcesByManager(const std::string &text)
{
    XrmDatabase db = XrmGetStringDatabase(text.c_str());
    DatabaseHelpSource source(db);
    std::string shown = resourcesOf(source);
    XrmDestroyDatabase(db);
    return shown;
}

// Of several lines that give a resource the reader takes the one the
// resource manager gives, which is not always the later one; and a line the
// manager gives to no resource gives none.
TEST(HelpFile, TableTakesTheLineTheResourceManagerTakes)
{
    struct Case {
        const char *name;
        const char *text;
        const char *title;  // "-": none
    } cases[] = {
        {"tight over loose", "*RyvHelp.help_0.title: tight\n*RyvHelp*help_0.title: loose\n", "tight"},
        {"name over class", "*RyvHelp.help_0.title: name\n*RyvHelp.help_0.Title: class\n", "name"},
        {"widget name over class", "*RyvHelp.help_0.title: name\n*XmPushButton.help_0.title: class\n", "name"},
        {"widget named over left out", "*RyvHelp.help_0.title: named\n*help_0.title: left out\n", "named"},
        {"an earlier level decides first", "RyvHelp*title: every section\n*help_0.title: mine\n",
         "every section"},
        {"? for the section", "*RyvHelp.?.title: any\n", "any"},
        {"? over a skipped level", "?.help_0.title: one level\n*help_0.title: skipped\n", "one level"},
        {"? as the resource", "*RyvHelp.help_0.?: x\n", "-"},
        {"bound to the root", "help_0.title: a\n.help_0.title: b\n", "-"},
        {"two sections", "*help_0*help_1.title: x\n", "-"},
        {"ending in a binding", "*RyvHelp.help_0.title.: x\n", "-"},
        {"same name, later", "*help_0.title: first\n*help_0.title: second\n", "second"},
        {"backslash ending the file", "*help_0.title: ends\\", "ends"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TableHelpSource table(c.text);
        const std::string expected = resourcesByManager(c.text);
        EXPECT_EQ(expected.substr(0, expected.find('|')), c.title);
        EXPECT_EQ(resourcesOf(table), expected);
        EXPECT_EQ(table.holds("help_0"), expected != "-|-|-|-|-|-|");
    }
}

// Files merged by hand mix every binding, class and "?"; a seeded sweep of
// such files finds what a list of cases misses.
TEST(HelpFile, TableReadsFilesMergedByHandAsTheResourceManagerDoes)
{
    const char *components[] = {"RyvHelp", "XmPushButton", "?", "help_0", "help_1", "title",
                                "Title", "text", "Ident", "sections", "other"};
    const char *leads[] = {"", ".", "*"};
    const char *bindings[] = {".", "*", ".*"};
    std::mt19937 random(62);
    auto pick = [&random](unsigned count) { return (unsigned)(random() % count); };
    for (int file = 0; file < 3000; file++) {
        std::string text;
        for (unsigned line = 0, lines = 1 + pick(5); line < lines; line++) {
            text += leads[pick(3)];
            for (unsigned c = 0, count = 1 + pick(4); c < count; c++)
                text += std::string(c ? bindings[pick(3)] : "") + components[pick(11)];
            text += ": v" + std::to_string(line) + "\n";
        }
        TableHelpSource table(text);
        ASSERT_EQ(resourcesOf(table), resourcesByManager(text)) << text;
    }
}

}  // namespace
