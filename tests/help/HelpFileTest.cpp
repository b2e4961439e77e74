#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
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

}  // namespace
