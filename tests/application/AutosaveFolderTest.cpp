// The autosave folder: its name, and that only a folder of the user's alone
// is used, the next name being tried past anything else in the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "application/AutosaveFolder.h"
#include "tests/support/Capture.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

namespace {

// The expected suffix of the folder name: the user id masked to its low 16 bits, in decimal, so
// the names below match whichever user runs the tests.
std::string uidText()
{
    return std::to_string(getuid() & 0xffff);
}

}  // namespace

TEST(AutosaveFolderTest, NameIsTheUsersFolderInTheTemporaryFolder)
{
    // Too long to leave room in the 4096-byte buffer below for the suffix, so name must report
    // that it does not fit.
    const std::string longTmp(5000, 't');
    // Each case gives the TMPDIR value (null leaves it unset), whether the name fits, and the name
    // expected when it does.
    struct Case {
        const char *tmpdir;
        bool fits;
        std::string name;
    } cases[] = {
        {nullptr, true, "/tmp/qvl-" + uidText()},
        {"", true, "/tmp/qvl-" + uidText()},
        {"/var/scratch", true, "/var/scratch/qvl-" + uidText()},
        {longTmp.c_str(), false, ""},
    };
    for (const Case &c : cases) {
        // ScopedEnv sets TMPDIR for this iteration only. By the cases, both unset and empty fall
        // back to /tmp.
        ScopedEnv tmp("TMPDIR", c.tmpdir);
        char name[4096] = "";
        // name returns whether the whole name fitted into the buffer. The text is compared only
        // then, because what the buffer holds after a failure is not part of the contract tested
        // here.
        EXPECT_EQ(AutosaveFolder::name(name, sizeof name), c.fits) << (c.tmpdir ? c.tmpdir : "(unset)");
        if (c.fits) {
            EXPECT_EQ(name, c.name);
        }
    }
}

TEST(AutosaveFolderTest, OnlyAFolderOfTheUsersAloneIsUsed)
{
    // Each case arranges what lies at the base name before prepare runs, and gives the suffix
    // prepare must settle on.
    struct Case {
        const char *what;
        // False when the case cannot be set up here.
        std::function<bool(const std::string &base)> arrange;
        const char *chosen;  // appended to the base name
    } cases[] = {
        {"nothing there: made", [](const std::string &) { return true; }, ""},
        {"own private folder", [](const std::string &b) { return mkdir(b.c_str(), 0700) == 0; }, ""},
        {"plain file", [](const std::string &b) {
             // A regular file at the base name is in the way, so prepare moves on to the name with
             // "a" appended.
             writeText(b, "x");
             return true;
         },
         "a"},
        {"symbolic link to an own folder",
         [](const std::string &b) {
             // A link is refused even when it leads to a private folder of the user's own. The
             // lstat check below would see the link, not a folder.
             return mkdir((b + "-real").c_str(), 0700) == 0 && symlink((b + "-real").c_str(), b.c_str()) == 0;
         },
         "a"},
        {"dangling symbolic link", [](const std::string &b) { return symlink("/nonexistent/x", b.c_str()) == 0; }, "a"},
        {"folder others may write",
         [](const std::string &b) {
             // chmod after mkdir, because mkdir's mode is reduced by the umask and 0777 would not
             // reach the folder.
             return mkdir(b.c_str(), 0700) == 0 && chmod(b.c_str(), 0777) == 0;
         },
         "a"},
        {"folder of another owner",
         [](const std::string &b) {
             // Only a privileged user can give a folder away.
             return mkdir(b.c_str(), 0700) == 0 && chown(b.c_str(), getuid() + 4321, (gid_t)-1) == 0;
         },
         "a"},
        {"two names in the way",
         [](const std::string &b) {
             // Both the base and base+"a" are taken, so the search goes one step further and ends
             // at base+"aa".
             writeText(b, "x");
             writeText(b + "a", "x");
             return true;
         },
         "aa"},
    };
    for (const Case &c : cases) {
        // A fresh temporary folder for each case, so one case's leftovers cannot decide the next.
        TempDir dir;
        std::string base = dir.file("qvl-1");
        // A case that cannot be set up here, such as giving a folder away without privilege, is
        // reported and skipped, not failed.
        if (!c.arrange(base)) {
            std::cout << "skipped: " << c.what << "\n";
            continue;
        }
        char path[4096];
        // prepare works in place on a buffer with room to grow, so the base name is copied into a
        // 4096-byte array first.
        snprintf(path, sizeof path, "%s", base.c_str());
        // prepare returns true once path names a usable folder; the name may have changed on the
        // way.
        ASSERT_TRUE(AutosaveFolder::prepare(path, sizeof path)) << c.what;
        EXPECT_EQ(path, base + c.chosen) << c.what;
        struct stat s;
        // lstat, not stat, so a link left at the chosen name would show as a link and fail the
        // folder check.
        ASSERT_EQ(lstat(path, &s), 0) << c.what;
        EXPECT_TRUE(S_ISDIR(s.st_mode)) << c.what;
        EXPECT_EQ(s.st_uid, getuid()) << c.what;
        // No group or other permission bits may be set.
        EXPECT_EQ(s.st_mode & 077, 0u) << c.what;
    }
}

TEST(AutosaveFolderTest, FolderThatCannotBeMadeIsReported)
{
    TempDir dir;
    // The parent "missing" does not exist, so mkdir of the base fails and prepare reports the
    // mkdir error.
    std::string base = dir.file("missing/qvl-1");
    char path[4096];
    snprintf(path, sizeof path, "%s", base.c_str());
    bool made = true;
    Captured c = capture([&] { made = AutosaveFolder::prepare(path, sizeof path); });
    EXPECT_FALSE(made);
    EXPECT_EQ(c.err, "mkdir: No such file or directory\n");

    // A name that can grow no further is not cut.
    writeText(dir.file("f"), "x");
    // The buffer's size is exactly the name and its NUL, so no "a" can be appended to step past
    // the file in the way: prepare must fail, not truncate the name.
    std::string name = dir.file("f");
    char buffer[4096];
    snprintf(buffer, name.size() + 1, "%s", name.c_str());
    c = capture([&] { made = AutosaveFolder::prepare(buffer, name.size() + 1); });
    EXPECT_FALSE(made);
    EXPECT_EQ(c.err, "Error: no autosave folder: '" + name + "' cannot be used.\n");
}

TEST(AutosaveFolderTest, EachProjectFileHasAFolderOfItsOwn)
{
    // Appends the project's folder to a fixed base and fails the test if it does not fit.
    auto folderOf = [](const char *projectFile) {
        char path[4096] = "/t/qvl-1";
        EXPECT_TRUE(AutosaveFolder::addProjectFolder(path, sizeof path, projectFile)) << projectFile;
        return std::string(path);
    };
    const std::string a = folderOf("/home/u/a/demo.prj");
    // The project's name, then 16 hex digits.
    ASSERT_EQ(a.size(), std::string("/t/qvl-1/demo.prj-").size() + 16);
    // The first 18 characters: the base (9), the project file's name and a dash (9).
    EXPECT_EQ(a.compare(0, 18, "/t/qvl-1/demo.prj-"), 0);
    // Everything after the dash is lowercase hex.
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef", 18), std::string::npos);
    EXPECT_EQ(folderOf("/home/u/a/demo.prj"), a);  // the next run finds it again
    // Another folder, another name, or the unnamed project's file name each give a folder of its
    // own.
    for (const char *other : {"/home/u/b/demo.prj", "/home/u/a/demo.prj2", "/home/u/a/Untitled.prj"})
        EXPECT_NE(folderOf(other), a) << other;
    // A long name is cut in the folder's name only; the hash keeps it apart.
    const std::string longName = "/x/" + std::string(300, 'n') + ".prj";
    const std::string cut = folderOf(longName.c_str());
    // The expected length is the base's 9 characters, 64 characters of the long name and 17 for
    // the dash and the 16 hex digits.
    EXPECT_EQ(cut.size(), std::string("/t/qvl-1/").size() + 64 + 17);

    // What does not fit leaves the path as it was.
    char small[24] = "/t/qvl-1";
    // 24 bytes hold the base but not the base, the name and the hash: addProjectFolder returns
    // false, and the check after it shows the buffer left as it was.
    EXPECT_FALSE(AutosaveFolder::addProjectFolder(small, sizeof small, "/home/u/a/demo.prj"));
    EXPECT_STREQ(small, "/t/qvl-1");
}
