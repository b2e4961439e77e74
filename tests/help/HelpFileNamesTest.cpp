/*
 * Tests two name helpers: helpHeaderName, which turns a help file's path into a header name within
 * a fixed buffer, and exportFileName, which gives an export file the suffix of its format.
 */
#include <gtest/gtest.h>

#include <string>

#include "help/HelpFileNames.h"

namespace {

// Only the dots of the last component change, and folders keep theirs. A name with no dot, or an
// empty one, just gains .h.
TEST(HelpFileNames, HeaderNameTurnsTheDotsOfTheLastComponentIntoUnderscores)
{
    struct Case {
        const char *file, *header;
    } cases[] = {
        {"kiv.hlp", "kiv_hlp.h"},
        {"docs/my.app.hlp", "docs/my_app_hlp.h"},
        {"/a.b/c.d/help", "/a.b/c.d/help.h"},
        {"../x.hlp", "../x_hlp.h"},
        {"", ".h"},
    };
    for (const Case &c : cases) {
        char header[64] = "";
        EXPECT_TRUE(helpHeaderName(c.file, header, sizeof header)) << c.file;
        EXPECT_STREQ(header, c.header) << c.file;
    }
}

// The result must fit together with its NUL. abc.hlp needs 10 bytes and fits; abcd.hlp needs 11,
// so it is refused and the buffer is left as it was. The 4094-character path plus .h and a NUL
// needs 4097 bytes.
TEST(HelpFileNames, HeaderNameThatDoesNotFitIsRefusedWhole)
{
    char header[10] = "old";
    EXPECT_TRUE(helpHeaderName("abc.hlp", header, sizeof header));  // "abc_hlp.h" and its NUL
    EXPECT_STREQ(header, "abc_hlp.h");
    EXPECT_FALSE(helpHeaderName("abcd.hlp", header, sizeof header));
    EXPECT_STREQ(header, "abc_hlp.h");
    std::string path(4094, 'a');
    char big[4096];
    EXPECT_FALSE(helpHeaderName(path.c_str(), big, sizeof big));
}

// The part after the last dot of the last component is replaced. A name with no dot there is
// returned unchanged, and a trailing dot takes the new suffix.
TEST(HelpFileNames, ExportNameTakesTheSuffixOfTheFormat)
{
    struct Case {
        const char *name;
        HelpExport::Format format;
        const char *expected;
    } cases[] = {
        {"/w/documentation.txt", HelpExport::latex, "/w/documentation.tex"},
        {"/w/documentation.tex", HelpExport::html, "/w/documentation.html"},
        {"/w/documentation.html", HelpExport::plainText, "/w/documentation.txt"},
        {"/w/doc.old.txt", HelpExport::html, "/w/doc.old.html"},
        {"/w.d/documentation", HelpExport::latex, "/w.d/documentation"},
        {"documentation", HelpExport::html, "documentation"},
        {"a.", HelpExport::latex, "a.tex"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exportFileName(c.name, c.format), c.expected) << c.name;
}

}  // namespace
