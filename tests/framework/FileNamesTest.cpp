/*
 * Table-driven checks of the in-place file-name helpers withSuffix, changeSuffix, withoutSuffix,
 * getBasename and getPath. run copies each name into a buffer of the stated size, so the rows show
 * that an edit that would not fit leaves the name as it was. getPath prints a warning on stderr
 * and keeps dest when the folder part does not fit.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/Capture.h"
#include "framework/core/FileNames.h"

namespace {

// Selects which helper run applies to the case's buffer.
enum Op { WITH, CHANGE, WITHOUT, BASENAME };

struct Case {
    Op op;
    const char *name;
    unsigned long size;  // of the buffer that holds the name
    const char *result;
};

// Each name sits in a heap buffer of exactly its size, so a write past the
// size is caught by the address sanitizer.
std::string run(const Case &c)
{
    std::vector<char> buffer(c.size);
    // The copy includes the NUL, so each size must be at least the name's length plus one.
    std::memcpy(buffer.data(), c.name, std::strlen(c.name) + 1);
    switch (c.op) {
    case WITH: withSuffix(buffer.data(), c.size, "prj"); break;
    case CHANGE: changeSuffix(buffer.data(), c.size, "i"); break;
    case WITHOUT: withoutSuffix(buffer.data()); break;
    case BASENAME: getBasename(buffer.data()); break;
    }
    return buffer.data();
}

TEST(FileNamesTest, ChangesNamesInPlaceWithinTheSize)
{
    // "project.prj" needs 11 characters plus NUL, so size 12 fits and 11 leaves "project";
    // "file.i" needs 7, so size 6 keeps "file". A dot inside a folder name is no suffix.
    const Case cases[] = {
        {WITH, "project", 256, "project.prj"},
        {WITH, "project.prj", 256, "project.prj"},
        {WITH, "dir.d/project", 256, "dir.d/project.prj"},
        {WITH, "a.b", 256, "a.b.prj"},
        {WITH, "project", 12, "project.prj"},  // exactly fits with its NUL
        {WITH, "project", 11, "project"},
        {CHANGE, "a/b.c/file", 256, "a/b.c/file.i"},
        {CHANGE, "x.prj", 256, "x.i"},
        {CHANGE, "file", 7, "file.i"},
        {CHANGE, "file", 6, "file"},
        {CHANGE, "x.prj", 6, "x.i"},
        {CHANGE, "xy.p", 5, "xy.i"},
        {CHANGE, "x.", 3, "x."},  // "x.i" does not fit: the name stays whole
        {WITHOUT, "a.b.c", 6, "a.b"},
        {WITHOUT, ".rc", 4, ".rc"},
        {WITHOUT, "dir.x/file", 11, "dir.x/file"},
        {BASENAME, "file.i", 7, "file.i"},
        {BASENAME, "a/b/c.i", 8, "c.i"},
        {BASENAME, "/x", 3, "/x"},
        {BASENAME, "a/b/", 5, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(run(c), c.result) << c.op << " " << c.name << " size " << c.size;
}

TEST(FileNamesTest, NullNamesAreLeftAlone)
{
    // Null names must be ignored without a crash.
    withSuffix(nullptr, 10, "prj");
    changeSuffix(nullptr, 10, "i");
    withoutSuffix(nullptr);
    getBasename(nullptr);
    char dest[4] = "old";
    getPath(nullptr, dest, sizeof dest);
    EXPECT_STREQ(dest, "old");
}

TEST(FileNamesTest, GetPathCopiesTheFolderPartOrWarns)
{
    // "ab/" plus its NUL needs 4 bytes, so size 4 fits while size 3 and size 0 warn and keep dest.
    struct {
        const char *path;
        unsigned long size;
        const char *dest;
        const char *err;
    } cases[] = {
        {"a/b/c.i", 256, "a/b/", ""},
        {"/x", 256, "/", ""},
        {"file.i", 256, "", ""},
        {"ab/cd", 4, "ab/", ""},
        {"ab/cd", 3, "keep", "Warning: getPath()\n"},
        {"file.i", 0, "keep", "Warning: getPath()\n"},
    };
    for (const auto &c : cases) {
        // Preset with "keep" so a dest that getPath leaves alone is seen.
        std::vector<char> dest(8, '\0');
        std::strcpy(dest.data(), "keep");
        Captured printed = capture([&] { getPath(c.path, dest.data(), c.size); });
        EXPECT_STREQ(dest.data(), c.dest) << c.path << " size " << c.size;
        EXPECT_EQ(printed.err, c.err) << c.path << " size " << c.size;
        EXPECT_EQ(printed.out, "");
    }
}

}  // namespace
