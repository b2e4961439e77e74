#include <gtest/gtest.h>

#include <string>

#include "help/HelpFile.h"
#include "help/HelpNode.h"
#include "tests/help/HelpTree.h"
#include "tests/support/TempDir.h"

namespace {

// A file of another system's line ends reads as the same file with
// newlines; one with a NUL byte is refused, with the byte's place, where the
// resource reader would silently stop; a missing file is no fault.
TEST(HelpFile, ReadsCrLfAsNewlinesAndRefusesANulByteSayingWhere)
{
    const std::string lf = "*RyvHelp.help_0.title: Manual\n"
                           "*RyvHelp.help_0.ident: HID_MANUAL\n"
                           "*RyvHelp.help_0.text: one\\n\\\ntwo\\n\\\nthree\n";
    std::string crlf;
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string whole = "0{Manual|HID_MANUAL|one\ntwo\nthree|}";
    struct Case {
        std::string bytes;
        const char *document;  // null: refused
        long nulAt;
    } cases[] = {
        {lf, whole.c_str(), -1},
        {crlf, whole.c_str(), -1},
        {lf + std::string(1, '\0') + "more\n", nullptr, (long)lf.size()},
    };
    TempDir dir;
    const std::string path = dir.file("kiv.hlp");
    for (const Case &c : cases) {
        writeText(path, c.bytes);
        long nulAt = 7;
        XrmDatabase db = HelpFile::read(path.c_str(), nulAt);
        EXPECT_EQ(nulAt, c.nulAt);
        if (!c.document) {
            EXPECT_EQ(db, nullptr);
            continue;
        }
        ASSERT_NE(db, nullptr);
        DatabaseHelpSource source(db);
        HelpNode root(source);
        EXPECT_EQ(describe(&root), c.document);
        XrmDestroyDatabase(db);
    }
    long nulAt = 7;
    EXPECT_EQ(HelpFile::read(dir.file("none.hlp").c_str(), nulAt), nullptr);
    EXPECT_EQ(nulAt, -1);
}

}  // namespace
