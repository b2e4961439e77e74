/*
 * Checks AtomicFile::write by saving a fixed text into files set up in a temporary folder, each
 * save in a forked child so that switching users, file size limits and signals never reach the
 * test process. Each Case builds its target, states the save's expected result (0 or an error
 * number), the folder's entries afterwards and further checks. runCases runs each case as set-up,
 * save, check, then the entries. Cases this system cannot build are printed and left out, and the
 * groups that need root skip themselves without it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/TempDir.h"
#include "framework/core/AtomicFile.h"

namespace {

const char *const newContent = "new content\n";
const char *const oldContent = "old content\n";
// The user the root-run saves switch to, so that permission checks apply to them.
const uid_t nobody = 65534;

bool root() { return geteuid() == 0; }

struct How {
    // Run the save as user nobody (only where the tests run as root).
    bool asNobody = false;
    // A file size limit in bytes; 0 for none.
    rlim_t sizeLimit = 0;
    // What the content answers after writing.
    int contentError = 0;
};

// Saves newContent to path in a child process, as the program does: with
// SIGXFSZ ignored. Answers the save's result.
int saveInChild(const std::string &path, const How &how = How())
{
    // Only the child switches user and sets the size limit, so later cases start from the test's
    // own state.
    pid_t child = fork();
    if (child == 0) {
        // Ignoring SIGXFSZ makes a write past the size limit fail with EFBIG instead of killing
        // the child.
        signal(SIGXFSZ, SIG_IGN);
        alarm(10);  // a save that freezes fails the case instead of the run
        // Without root the case runs as the test's own user, because setuid would fail; exit codes
        // 255 and 254 mark a failed set-up and match no expected error.
        if (how.asNobody && root() && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(255);
        if (how.sizeLimit) {
            struct rlimit limit = {how.sizeLimit, how.sizeLimit};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(254);
        }
        // The save's result becomes the exit status, so the expected error numbers must fit in 0
        // to 255.
        _exit(AtomicFile::write(path.c_str(), [&](FILE *f) {
            fputs(newContent, f);
            return how.contentError;
        }));
    }
    int status = 0;
    // A child ended by a signal, such as the alarm, gives -1, which no case expects.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct stat statOf(const std::string &path)
{
    struct stat st = {};
    // lstat describes a link itself rather than its target, which the link cases rely on.
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

// A device node in the folder like the system's (1, 3 is null, 1, 7 is
// full); empty where device nodes cannot be made or used.
std::string makeDevice(TempDir &dir, const char *name, unsigned minor)
{
    struct statvfs fs;
    // A node on a filesystem mounted nodev cannot be opened, and mknod fails without root; either
    // way the case is left out.
    bool made = statvfs(dir.path().c_str(), &fs) == 0 && !(fs.f_flag & ST_NODEV) &&
                mknod(dir.file(name).c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    return made ? dir.file(name) : "";
}

struct Case {
    const char *what;
    How how;
    // Makes what is to be saved and answers the path to save to; empty when
    // this system cannot make it.
    std::function<std::string(TempDir &)> setUp;
    // What the folder holds afterwards.
    const char *entries;
    std::function<void(TempDir &)> check;
    // 0 means the save is expected to succeed.
    int error = 0;
};

template <size_t N>
void runCases(const Case (&cases)[N])
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // Users other than the owner need to get through the folder to reach the file.
        chmod(dir.path().c_str(), 0755);  // for the saves run as nobody
        std::string path = c.setUp(dir);
        if (path.empty()) {
            printf("(%s: cannot be made here; left out)\n", c.what);
            continue;
        }
        EXPECT_EQ(saveInChild(path, c.how), c.error);
        c.check(dir);
        // The expected entries are the folder's names in name order with spaces between, so a
        // temporary file left behind fails here.
        EXPECT_EQ(dir.entries(), c.entries);
    }
}

TEST(AtomicFile, SavingKeepsWhatTheFileIs)
{
    const Case cases[] = {
        {"mode", {},
         [](TempDir &d) {
             writeText(d.file("f"), oldContent);
             chmod(d.file("f").c_str(), 0640);
             return d.file("f");
         },
         "f",
         [](TempDir &d) {
             // The save must keep the file's permission bits and leave a regular file.
             EXPECT_EQ(statOf(d.file("f")).st_mode, S_IFREG | 0640);
             EXPECT_EQ(readText(d.file("f")), newContent);
         }},
        {"set-group-ID mode", {},
         [](TempDir &d) {
             writeText(d.file("f"), oldContent);
             chmod(d.file("f").c_str(), 02750);
             return d.file("f");
         },
         "f", [](TempDir &d) { EXPECT_EQ(statOf(d.file("f")).st_mode, S_IFREG | 02750); }},
        {"hard links", {},
         [](TempDir &d) {
             writeText(d.file("f"), oldContent);
             EXPECT_EQ(link(d.file("f").c_str(), d.file("other").c_str()), 0);
             return d.file("f");
         },
         "f other",
         [](TempDir &d) {
             // The link count staying at 2 and "other" showing the new text mean that the same
             // file was written, not a replacement.
             EXPECT_EQ(statOf(d.file("f")).st_nlink, 2u);
             EXPECT_EQ(readText(d.file("other")), newContent);
         }},
        {"dangling symbolic link in a subfolder", {},
         [](TempDir &d) {
             mkdir(d.file("sub").c_str(), 0700);
             // The target is relative to the link's own folder, so the save must create "made" one
             // level up and leave the link as a link.
             EXPECT_EQ(symlink("../made", d.file("sub/link").c_str()), 0);
             return d.file("sub/link");
         },
         "made sub",
         [](TempDir &d) {
             EXPECT_TRUE(S_ISLNK(statOf(d.file("sub/link")).st_mode));
             EXPECT_EQ(readText(d.file("made")), newContent);
         }},
        {"link to a link", {},
         [](TempDir &d) {
             writeText(d.file("f"), oldContent);
             EXPECT_EQ(symlink("f", d.file("inner").c_str()), 0);
             // The outer link holds an absolute path to the inner one, so the save follows two
             // links before reaching f.
             EXPECT_EQ(symlink(d.file("inner").c_str(), d.file("outer").c_str()), 0);
             return d.file("outer");
         },
         "f inner outer",
         [](TempDir &d) {
             EXPECT_TRUE(S_ISLNK(statOf(d.file("inner")).st_mode));
             EXPECT_EQ(readText(d.file("f")), newContent);
         }},
        // Root writes any folder: there the save runs as nobody.
        {"writable file in a folder the user may not write", {true},
         [](TempDir &d) {
             writeText(d.file("f"), oldContent);
             chmod(d.file("f").c_str(), 0666);
             chmod(d.path().c_str(), 0555);
             return d.file("f");
         },
         "f",
         [](TempDir &d) {
             // The folder's write permission is given back only after the save.
             chmod(d.path().c_str(), 0755);
             EXPECT_EQ(readText(d.file("f")), newContent);
         }},
    };
    runCases(cases);
}

// The file that the failing save left as it was.
void oldFileKept(TempDir &d) { EXPECT_EQ(readText(d.file("f")), oldContent); }

std::string oldFile(TempDir &d)
{
    writeText(d.file("f"), oldContent);
    return d.file("f");
}

TEST(AtomicFile, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    int fifo = -1;
    const Case cases[] = {
        {"size limit", {false, 4}, oldFile, "f", oldFileKept, EFBIG},
        {"size limit, written in place", {false, 8},
         [](TempDir &d) {
             // With a second link the file is written in place; the 8-byte limit stops the 12-byte
             // text, and the case expects "other" to read its 4 old bytes again.
             writeText(d.file("f"), "old\n");
             EXPECT_EQ(link(d.file("f").c_str(), d.file("other").c_str()), 0);
             return d.file("f");
         },
         "f other", [](TempDir &d) { EXPECT_EQ(readText(d.file("other")), "old\n"); }, EFBIG},
        {"content failed", {false, 0, EIO}, oldFile, "f", oldFileKept, EIO},
        {"file the user may not write", {true},
         [](TempDir &d) {
             chmod(d.path().c_str(), 0777);
             // As nobody, a 0444 file in a 0777 folder must fail with EACCES rather than be
             // replaced.
             chmod(oldFile(d).c_str(), 0444);
             return d.file("f");
         },
         "f", oldFileKept, EACCES},
        {"loop of links", {},
         [](TempDir &d) {
             EXPECT_EQ(symlink("b", d.file("a").c_str()), 0);
             EXPECT_EQ(symlink("a", d.file("b").c_str()), 0);
             // Two links pointing at each other must end the save with ELOOP and leave both links.
             return d.file("a");
         },
         "a b", [](TempDir &) {}, ELOOP},
        {"FIFO that nobody reads", {},
         [](TempDir &d) {
             EXPECT_EQ(mkfifo(d.file("p").c_str(), 0600), 0);
             return d.file("p");
         },
         "p", [](TempDir &d) { EXPECT_TRUE(S_ISFIFO(statOf(d.file("p")).st_mode)); }, EINVAL},
        // Its reader could stop reading and hold the save, or leave and end
        // the program with SIGPIPE.
        {"FIFO with a reader", {},
         [&fifo](TempDir &d) {
             EXPECT_EQ(mkfifo(d.file("p").c_str(), 0600), 0);
             // The non-blocking open gives the FIFO a reader without waiting for a writer; the
             // descriptor is shared with the check through fifo.
             fifo = open(d.file("p").c_str(), O_RDONLY | O_NONBLOCK);
             return d.file("p");
         },
         "p",
         [&fifo](TempDir &) {
             char text[64];
             // Reading nothing shows that the save wrote no bytes into the pipe.
             EXPECT_LE(read(fifo, text, sizeof text), 0);
             close(fifo);
         },
         EINVAL},
        {"folder", {}, [](TempDir &d) { return d.path(); }, "", [](TempDir &) {}, EISDIR},
        {"missing folder", {}, [](TempDir &d) { return d.file("no/f"); }, "", [](TempDir &) {},
         ENOENT},
    };
    runCases(cases);
}

// A file left as a save killed midway leaves it: an hour old.
void leftover(TempDir &d, const char *name)
{
    writeText(d.file(name), "half");
    // Both the access and the modification time are set an hour back.
    struct timespec times[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, d.file(name).c_str(), times, 0), 0);
}

TEST(AtomicFile, SavingRemovesOnlyItsOwnLeftoversOfTheSameFile)
{
    const Case cases[] = {
        {"leftovers of the file", {},
         [](TempDir &d) {
             // Each is the file's name after a dot, then ".tarnu-save-" and six letters or digits,
             // so both are removed and only f stays.
             leftover(d, ".f.tarnu-save-AbC123");
             leftover(d, ".f.tarnu-save-zz9900");
             return oldFile(d);
         },
         "f", [](TempDir &d) { EXPECT_EQ(readText(d.file("f")), newContent); }},
        {"what only looks like one", {},
         [](TempDir &d) {
             leftover(d, ".g.tarnu-save-AbC123");    // another file's
             leftover(d, ".f.tarnu-save-AbC12");     // five letters
             leftover(d, ".f.tarnu-save-AbC1234");   // seven
             leftover(d, ".f.tarnu-save-AbC-23");    // not mkstemp's letters
             leftover(d, "f.tarnu-save-AbC123");     // no leading dot
             leftover(d, ".f.i.tarnu-save-AbC123");  // of f.i
             // The user's own files of six letters or digits.
             leftover(d, ".f.backup");
             leftover(d, ".f.b4edit");
             leftover(d, ".f.notes1");
             // This one keeps the current time and the next one is a link, so both stay along with
             // every near match above.
             writeText(d.file(".f.tarnu-save-Fresh1"), "a save running now");
             EXPECT_EQ(symlink("f", d.file(".f.tarnu-save-Link01").c_str()), 0);
             return oldFile(d);
         },
         ".f.b4edit .f.backup .f.i.tarnu-save-AbC123 .f.notes1 .f.tarnu-save-AbC-23 .f.tarnu-save-AbC12 "
         ".f.tarnu-save-AbC1234 .f.tarnu-save-Fresh1 .f.tarnu-save-Link01 .g.tarnu-save-AbC123 f "
         "f.tarnu-save-AbC123",
         [](TempDir &d) { EXPECT_EQ(readText(d.file("f")), newContent); }},
    };
    runCases(cases);
}

// A link to the file "victim" planted in the folder, a shared sticky one
// of owner, by the user of uid linkOwner.
std::string plantedLink(TempDir &d, uid_t folderOwner, uid_t linkOwner)
{
    writeText(d.file("victim"), oldContent);
    chmod(d.file("victim").c_str(), 0666);
    // The link's owner is set with lchown so that the link, not its target, changes hands.
    EXPECT_EQ(symlink("victim", d.file("p.prj").c_str()), 0);
    EXPECT_EQ(lchown(d.file("p.prj").c_str(), linkOwner, linkOwner), 0);
    EXPECT_EQ(chown(d.path().c_str(), folderOwner, folderOwner), 0);
    // The folder becomes writable by all with the sticky bit.
    chmod(d.path().c_str(), 01777);
    return d.file("p.prj");
}

void victimKept(TempDir &d) { EXPECT_EQ(readText(d.file("victim")), oldContent); }
void victimWritten(TempDir &d) { EXPECT_EQ(readText(d.file("victim")), newContent); }

TEST(AtomicFile, LinksInSharedFoldersAreFollowedOnlyWhenTrusted)
{
    if (!root())
        GTEST_SKIP() << "needs root to give links owners";
    const Case cases[] = {
        {"another user's link", {true}, [](TempDir &d) { return plantedLink(d, 0, 4321); }, "p.prj victim",
         victimKept, EACCES},
        {"the folder owner's link", {true}, [](TempDir &d) { return plantedLink(d, 4321, 4321); }, "p.prj victim",
         victimWritten},
        {"the user's own link", {true}, [](TempDir &d) { return plantedLink(d, 0, nobody); }, "p.prj victim",
         victimWritten},
    };
    runCases(cases);
}

TEST(AtomicFile, SavingAsRootKeepsOwnerAndGroupAndDevices)
{
    if (!root())
        GTEST_SKIP() << "needs root";
    const Case cases[] = {
        {"owner and group", {},
         [](TempDir &d) {
             writeText(d.file("f"), oldContent);
             EXPECT_EQ(chown(d.file("f").c_str(), 4321, 8765), 0);
             chmod(d.file("f").c_str(), 0604);
             return d.file("f");
         },
         "f",
         [](TempDir &d) {
             struct stat st = statOf(d.file("f"));
             // Saving as root must give the file back its owner 4321, group 8765 and mode 0604.
             EXPECT_EQ(st.st_uid, 4321u);
             EXPECT_EQ(st.st_gid, 8765u);
             EXPECT_EQ(st.st_mode, S_IFREG | 0604);
             EXPECT_EQ(readText(d.file("f")), newContent);
         }},
        {"owner the user may not give: written in place", {true},
         [](TempDir &d) {
             chmod(d.path().c_str(), 0777);  // so that only the owner stops a rename
             writeText(d.file("f"), oldContent);
             chmod(d.file("f").c_str(), 0666);
             return d.file("f");
         },
         "f",
         [](TempDir &d) {
             // nobody cannot give a new file to root, so the case expects the same file written in
             // place with owner 0 kept.
             EXPECT_EQ(statOf(d.file("f")).st_uid, 0u);
             EXPECT_EQ(readText(d.file("f")), newContent);
         }},
        {"device", {},
         [](TempDir &d) { return makeDevice(d, "null", 3); },
         "null", [](TempDir &d) { EXPECT_TRUE(S_ISCHR(statOf(d.file("null")).st_mode)); }},
        {"full device", {},
         [](TempDir &d) { return makeDevice(d, "full", 7); },
         "full", [](TempDir &d) { EXPECT_TRUE(S_ISCHR(statOf(d.file("full")).st_mode)); }, ENOSPC},
    };
    runCases(cases);
}

}  // namespace
