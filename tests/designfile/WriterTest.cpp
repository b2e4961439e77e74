/*
 * Tests writeFile against real files. Records built in memory are written into a temporary folder,
 * then compared with fixture text or parsed back, to check escaping, order and indentation. The
 * file-handling tests look at what is left on disk: the old file's permissions or the umask, a
 * symbolic link kept in place, and the old content with no extra entries after a failed save. They
 * also check the error codes returned for a read-only file, a folder path and a missing folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/Capture.h"
#include "tests/designfile/Records.h"
#include "tests/support/TempDir.h"
#include "designfile/YReader.h"
#include "designfile/YWriter.h"

namespace {

std::string fixture(const char *name)
{
    return std::string(QUORVEL_FIXTURES) + "/designfile/" + name;
}

// Records that match the fixture example.i: a shell whose title holds quotes, with one push button
// child that has help id 3, a quick help text and a private width resource.
ResultPtr exampleRecords()
{
    ResultPtr r = newResult();
    r->root = makeWidget("mainShell", "TopLevelShell");
    addResource(r->root, "title", "Say \"hello\"", "public");
    _YWidget *ok = makeWidget("okButton", "XmPushButton", 3, "Confirm");
    addResource(ok, "width", "120", "private");
    addChild(r->root, ok);
    return r;
}

ResultPtr parseQuietly(const std::string &path)
{
    ResultPtr r;
    // The parse result goes into a ResultPtr from inside the capture lambda, so it is released by
    // free_YResult like the records built here.
    capture([&] { r.reset(parse(path.c_str())); });
    return r;
}

TEST(Writer, InterfaceFileComesOutByteForByte)
{
    TempDir dir;
    ResultPtr r = exampleRecords();
    ASSERT_EQ(writeFile(dir.file("out.i").c_str(), r.get()), 0);
    EXPECT_EQ(readText(dir.file("out.i")), readText(fixture("example.i")));
    EXPECT_EQ(dir.entries(), "out.i");  // no temporary file left behind
}

TEST(Writer, ProjectAndMethodEntriesInTheirOrder)
{
    TempDir dir;
    ResultPtr r = newResult();
    setField(r->palette, "my.pal");
    r->interfaces = new_interface();
    setField(r->interfaces->name, "a.i");
    r->interfaces->next = new_interface();
    setField(r->interfaces->next->name, "b \"quoted\".i");
    r->modules = new_module();
    setField(r->modules->name, "m.c");
    setField(r->lang, "c");
    setField(r->helpfile, "kiv.hlp");
    setField(r->sourcedir, "src");
    r->methods = new_method();
    setField(r->methods->name, "init");
    m_strcpy(&r->methods->text, "puts(\"x\");\n");
    // Expected order: the method block first, then PALETTE, each INTERFACE in list order, MODULE,
    // LANG, HELPFILE and SOURCEDIR. Quotes become backslash-quote, while the newline in the method
    // text stays as it is.
    ASSERT_EQ(writeFile(dir.file("p.prj").c_str(), r.get()), 0);
    // Empty texts (STARTUP here) are left out.
    EXPECT_EQ(readText(dir.file("p.prj")),
              "METHOD\n\"init\"\n\"puts(\\\"x\\\");\n\"\n"
              "PALETTE \"my.pal\"\n"
              "INTERFACE \"a.i\"\n"
              "INTERFACE \"b \\\"quoted\\\".i\"\n"
              "MODULE \"m.c\"\n"
              "LANG \"c\"\n"
              "HELPFILE \"kiv.hlp\"\n"
              "SOURCEDIR \"src\"\n");
}

TEST(Writer, EmptyRecordWritesAnEmptyFileThatReadsAsEmptyProject)
{
    TempDir dir;
    ResultPtr r = newResult();
    ASSERT_EQ(writeFile(dir.file("e.prj").c_str(), r.get()), 0);
    EXPECT_EQ(readText(dir.file("e.prj")), "");
    ResultPtr back = parseQuietly(dir.file("e.prj"));
    EXPECT_EQ(back->error, 0);
    EXPECT_STREQ(back->parseError, "");
    EXPECT_EQ(back->root, nullptr);
}

TEST(Writer, NullArgumentsWriteNothing)
{
    TempDir dir;
    ResultPtr r = newResult();
    // A null path or a null result returns a nonzero code and creates no file in the folder.
    EXPECT_EQ(writeFile(nullptr, r.get()), 22);
    EXPECT_EQ(writeFile(dir.file("x").c_str(), nullptr), 22);
    EXPECT_EQ(dir.entries(), "");
}

TEST(Writer, ValuesReadBackUnchanged)
{
    const char *values[] = {
        "Say \"hello\"", "a\\\"b", "\\\"", "!not a comment", "two\nlines\n", "", "back\\slash n\\n",
        "\"\"", "WIDGET { } METHOD", "\t tab \r",
    };
    TempDir dir;
    std::string path = dir.file("v.i");
    for (const char *value : values) {
        // Each value is one that writesBack accepts, so each must survive the round trip below.
        EXPECT_TRUE(writesBack(value)) << value;
        // The help ids cover the -1 of a widget without one, zero, and both int extremes, so the
        // number must read back without overflow.
        for (int helpid : {-1, 0, 7, 120, INT_MAX, INT_MIN}) {
            ResultPtr r = newResult();
            r->root = makeWidget("top", "TopLevelShell", helpid, value, value);
            addResource(r->root, "labelString", value, "public");
            r->methods = new_method();
            setField(r->methods->name, value);
            m_strcpy(&r->methods->text, value);
            // The same path is written every round, so from the second round on the writer
            // replaces an existing file.
            ASSERT_EQ(writeFile(path.c_str(), r.get()), 0);

            ResultPtr back = parseQuietly(path);
            ASSERT_STREQ(back->parseError, "") << value;
            _YWidget *w = back->root;
            ASSERT_NE(w, nullptr);
            EXPECT_STREQ(w->quickhelp, value);
            EXPECT_STREQ(w->viewdata, value);
            EXPECT_EQ(w->helpid, helpid);
            ASSERT_NE(w->resources, nullptr);
            EXPECT_STREQ(w->resources->value, value);
            EXPECT_STREQ(w->resources->type, "public");
            ASSERT_NE(back->methods, nullptr);
            EXPECT_STREQ(back->methods->name, value);
            EXPECT_STREQ(back->methods->text, value);
        }
    }
}

TEST(Writer, ValueEndingInABackslashIsWrittenAsItIs)
{
    // The format has no escape for a backslash: stored files rely on that,
    // so such a value is written unchanged and its closing quote is lost.
    TempDir dir;
    ResultPtr r = newResult();
    r->root = makeWidget("top", "TopLevelShell");
    addResource(r->root, "directory", "C:\\", "public");
    addResource(r->root, "width", "10", "private");
    ASSERT_EQ(writeFile(dir.file("b.i").c_str(), r.get()), 0);
    EXPECT_NE(readText(dir.file("b.i")).find("\n  directory \"C:\\\" public\n  width \"10\" private\n"),
              std::string::npos);
    ResultPtr back = parseQuietly(dir.file("b.i"));
    ASSERT_STREQ(back->parseError, "");
    // The file holds "C:\" public, and the reader takes \" as an escaped quote. The value
    // therefore runs on to the quote before 10, taking in the first type and the second name, and
    // the type read is private.
    EXPECT_STREQ(back->root->resources->value, "C:\" public\n  width ");
    EXPECT_STREQ(back->root->resources->type, "private");
    // What takes values in asks first.
    for (const char *value : {"C:\\", "\\", "a\\\\"})
        EXPECT_FALSE(writesBack(value)) << value;
}

TEST(Writer, NestingDeeperThanTheOldIndentationLimit)
{
    const int depth = 300;
    ResultPtr r = newResult();
    r->root = makeWidget("w", "XmForm");
    _YWidget *w = r->root;
    for (int i = 1; i < depth; i++) {
        addChild(w, makeWidget("w", "XmForm"));
        w = w->child;
    }
    TempDir dir;
    ASSERT_EQ(writeFile(dir.file("deep.i").c_str(), r.get()), 0);
    std::string text = readText(dir.file("deep.i"));
    std::string innermost = "\n" + std::string(2 * (depth - 1), ' ') + "WIDGET {\n" +
                            std::string(2 * depth, ' ') + "NAME \"w\"\n";
    EXPECT_NE(text.find(innermost), std::string::npos);

    ResultPtr back = parseQuietly(dir.file("deep.i"));
    ASSERT_STREQ(back->parseError, "");
    int levels = 0;
    // Follows the first-child chain, counting one level per widget.
    for (_YWidget *b = back->root; b; b = b->child)
        levels++;
    EXPECT_EQ(levels, depth);
}

TEST(Writer, ExistingFileKeepsItsPermissionsAndNewFilesFollowTheUmask)
{
    TempDir dir;
    ResultPtr r = exampleRecords();
    std::string old = dir.file("old.i");
    writeText(old, "old");
    chmod(old.c_str(), 0640);
    ASSERT_EQ(writeFile(old.c_str(), r.get()), 0);
    struct stat st;
    ASSERT_EQ(stat(old.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Under umask 027 a new file comes out 0640, which is what a 0666 creation mode leaves. The
    // mask is restored before any assert can return early.
    mode_t mask = umask(027);
    int e = writeFile(dir.file("new.i").c_str(), r.get());
    umask(mask);
    ASSERT_EQ(e, 0);
    ASSERT_EQ(stat(dir.file("new.i").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(Writer, SymbolicLinkStaysAndItsFileIsReplaced)
{
    TempDir dir;
    writeText(dir.file("real.i"), "old");
    // The link target is relative, so it resolves inside the temporary folder.
    ASSERT_EQ(symlink("real.i", dir.file("link.i").c_str()), 0);
    ResultPtr r = exampleRecords();
    ASSERT_EQ(writeFile(dir.file("link.i").c_str(), r.get()), 0);
    struct stat st;
    ASSERT_EQ(lstat(dir.file("link.i").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readText(dir.file("real.i")), readText(fixture("example.i")));
}

TEST(Writer, FailedSaveLeavesTheOldFileAsItWas)
{
    TempDir dir;
    std::string path = dir.file("keep.i");
    writeText(path, "old content\n");
    ResultPtr r = exampleRecords();
    // 500 copies of this value make far more than the 4096 bytes allowed below.
    for (int i = 0; i < 500; i++)
        addResource(r->root, "labelString", "a value long enough to pass the limit", "public");

    // A file size limit makes a write fail half-way.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the test
    // process. The limit and the handler are both restored before the checks.
    void (*oldHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    int e = writeFile(path.c_str(), r.get());
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(e, EFBIG);
    EXPECT_EQ(readText(path), "old content\n");
    EXPECT_EQ(dir.entries(), "keep.i");
}

TEST(Writer, ReadOnlyFileIsNotReplaced)
{
    // Whoever may not write the file may not replace it either, even where
    // the folder lets them. Root may write anything: the save runs as nobody.
    TempDir dir;
    // The open folder lets the unprivileged child create entries, so only the file's own mode can
    // refuse the save.
    chmod(dir.path().c_str(), 0777);
    std::string path = dir.file("ro.i");
    writeText(path, "old content\n");
    chmod(path.c_str(), 0444);
    ResultPtr r = exampleRecords();
    // Only the forked child drops privileges. Its exit status carries writeFile's code, and 255
    // marks a failed drop.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(255);
        _exit(writeFile(path.c_str(), r.get()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EACCES);
    EXPECT_EQ(readText(path), "old content\n");
    EXPECT_EQ(dir.entries(), "ro.i");
}

TEST(Writer, FolderAndMissingFolderAreErrors)
{
    TempDir dir;
    ResultPtr r = exampleRecords();
    // A path naming the folder itself gives EISDIR, a file in a missing subfolder gives ENOENT,
    // and neither leaves anything behind.
    EXPECT_EQ(writeFile(dir.path().c_str(), r.get()), EISDIR);
    EXPECT_EQ(writeFile(dir.file("no/such.i").c_str(), r.get()), ENOENT);
    EXPECT_EQ(dir.entries(), "");
}

}  // namespace
