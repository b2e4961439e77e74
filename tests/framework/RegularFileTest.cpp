/*
 * RegularFile::read is tried on one path per case, and its return is compared with an errno value.
 * A file within the limit is read whole. Every other case (too big, missing, a directory, a FIFO,
 * a device) must leave the text empty.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <unistd.h>

#include "framework/core/RegularFile.h"
#include "tests/support/FifoFeeder.h"
#include "tests/support/TempDir.h"

TEST(RegularFile, ReadsAWholeRegularFileUpToTheLimitAndNothingElse)
{
    TempDir dir;
    // The embedded NUL checks that all four bytes come back, not just the text before it.
    writeText(dir.file("four"), std::string("a\0bc", 4));
    FifoFeeder fifo(dir.file("fifo"), "fed");
    struct Case {
        std::string path;
        std::size_t limit;
        int error;
        std::string text;
    } cases[] = {
        {dir.file("four"), 4, 0, std::string("a\0bc", 4)},
        {dir.file("four"), 3, EFBIG, ""},
        {dir.file("missing"), 4, ENOENT, ""},
        {dir.path(), 4, EISDIR, ""},
        {dir.file("fifo"), 4, EINVAL, ""},
        {"/dev/zero", 1 << 20, EINVAL, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path + " limit " + std::to_string(c.limit));
        // Starting from "old" shows each call replaces the text, emptying it on error.
        std::string text = "old";
        EXPECT_EQ(RegularFile::read(c.path.c_str(), text, c.limit), c.error);
        EXPECT_EQ(text, c.text);
    }
    EXPECT_FALSE(fifo.fed());
}
