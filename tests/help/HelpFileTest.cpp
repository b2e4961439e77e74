#include <gtest/gtest.h>

#include <string>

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
TEST(HelpFile, ReadsCrLfAndCrAsNewlinesAndRefusesANulByteSayingWhere)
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
    // The document of a file without a help resource.
    const std::string empty = [] {
        XrmDatabase none = XrmGetStringDatabase("");
        std::string document;
        {
            DatabaseHelpSource source(none);
            HelpNode root(source);
            document = describe(&root);
        }
        XrmDestroyDatabase(none);
        return document;
    }();
    struct Case {
        std::string bytes;
        const char *document;  // null: refused
        long nulAt;
    } cases[] = {
        {lf, whole.c_str(), -1},
        {crlf, whole.c_str(), -1},
        {cr, whole.c_str(), -1},
        {"! The ts name.\r*", empty.c_str(), -1},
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
