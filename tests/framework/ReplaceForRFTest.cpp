/*
 * replaceForRF escapes line breaks and backslashes so a value can be written as a line of an X
 * resource file. A call with a null destination reports the size needed. The tests check that
 * size, that Xrm reads each value back unchanged, and that the output never runs past the given
 * size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <X11/Xresource.h>

#include "framework/core/ReplaceForRF.h"

namespace {

// The first call, with a null destination, stores the size needed into size. The second call
// writes into a buffer of exactly that size.
std::string replaced(const std::string &text)
{
    unsigned long size = 0;
    replaceForRF(text.c_str(), nullptr, size);
    // The '#' fill makes any byte left unwritten show up in the checks below.
    std::vector<char> dest(size, '#');  // exactly the size asked for
    unsigned long given = size;
    replaceForRF(text.c_str(), dest.data(), given);
    EXPECT_EQ(given, size);
    // The size asked for is the escaped length plus the terminating NUL, with no slack.
    EXPECT_EQ(std::string(dest.data()).size() + 1, size) << text;
    return dest.data();
}

TEST(ReplaceForRFTest, EscapesLineBreaksAndAsksForTheSizeFirst)
{
    unsigned long size = 0;
    replaceForRF("ab\ncd", nullptr, size);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(replaced("ab\ncd"), "ab\\ncd");
    EXPECT_EQ(replaced(""), "");
    // Each backslash is doubled.
    EXPECT_EQ(replaced("a\\b"), "a\\\\b");
    EXPECT_EQ(replaced("end\\"), "end\\\\");
}

// Written as a line of a resource file followed by another line, each text
// reads back unchanged and the next line stays a resource of its own.
TEST(ReplaceForRFTest, ResourceFileReadsTheSameTextBack)
{
    const char *texts[] = {"one line", "two\nlines", "\n\n", "ends in \\", "ends in \\\\",
                           "\\", "before break\\\nafter", "C:\\\\\n", "C:\\new\\101 end",
                           "   three blanks", "\t tab and blank", "escaped \\n and\nbroken", "inner  blanks  ",
                           "\\\\server\\ share"};
    // Xrm must be initialized before a database is built from a string.
    XrmInitialize();
    for (const char *text : texts) {
        // The following "next" line checks that no escaped value, such as one ending in a
        // backslash, runs on into the next resource.
        std::string file = "value: " + replaced(text) + "\nnext: line\n";
        XrmDatabase db = XrmGetStringDatabase(file.c_str());
        char *type;
        XrmValue value;
        ASSERT_TRUE(XrmGetResource(db, "value", "Value", &type, &value)) << file;
        EXPECT_EQ(std::string(value.addr), std::string(text)) << file;
        ASSERT_TRUE(XrmGetResource(db, "next", "Next", &type, &value)) << file;
        EXPECT_STREQ(value.addr, "line");
        XrmDestroyDatabase(db);
    }
}

TEST(ReplaceForRFTest, NeverWritesPastTheGivenSize)
{
    std::vector<char> dest(4, '#');
    unsigned long size = dest.size();
    // Four bytes hold "ab" and the NUL. The two-character escape would need a fifth, so it is left
    // out whole rather than cut in half.
    replaceForRF("ab\ncd", dest.data(), size);
    EXPECT_STREQ(dest.data(), "ab");  // the escape would not fit
    EXPECT_EQ(size, 4u);
}

}  // namespace
