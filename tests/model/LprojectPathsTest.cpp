/*
 * Tests of the LprojectPaths functions that turn a save path, a file name or a stored entry into
 * the path to write or read: project, interface and palette targets, interface sources, help file
 * entries and program file names. Each function writes into a caller's buffer of a given size and
 * answers false when it cannot. result() makes that call on a 4096-character buffer, returning the
 * text written or "<refused>", and checks that a refusal leaves the buffer as it was. Most tables
 * end with tooLong, which no buffer of that size can take.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/LprojectPaths.h"

namespace {

using namespace LprojectPaths;

// 4100 characters, more than result()'s default buffer of 4096 holds.
const std::string tooLong(4100, 'x');
const char *const refused = "<refused>";

// The result of f on a buffer of size characters, or "<refused>" when f
// answers false; the buffer must then be left as it was.
template <typename F>
std::string result(F f, size_t size = 4096)
{
    std::string buffer(size, '\0');
    // The marker a refused call must leave in place.
    buffer.replace(0, 4, "kept");
    if (!f(&buffer[0], size)) {
        EXPECT_EQ(std::string(buffer.c_str()), "kept");
        return refused;
    }
    return buffer.c_str();
}

TEST(LprojectPaths, ProjectTargets)
{
    // Null or empty paths keep the file name as it stands, a path ending in '/' puts the file
    // name's base name into that folder, and any other path gets .prj unless it already ends so;
    // x.prj.bak still gets one, as only the last suffix counts.
    struct Case {
        const char *path, *filename, *target;
    } cases[] = {
        {nullptr, "Untitled.prj", "Untitled.prj"},
        {"", "/old/dir/p.prj", "/old/dir/p.prj"},
        {nullptr, "/old/dir/plain", "/old/dir/plain"},  // the name as it stands
        {"/some/dir/", "Untitled.prj", "/some/dir/Untitled.prj"},
        {"/some/dir/", "/old/dir/p.prj", "/some/dir/p.prj"},
        {"x", "Untitled.prj", "x.prj"},
        {"x.prj", "Untitled.prj", "x.prj"},
        {"/a b/my project", "Untitled.prj", "/a b/my project.prj"},
        {"x.prj.bak", "Untitled.prj", "x.prj.bak.prj"},
        {tooLong.c_str(), "Untitled.prj", refused},
    };
    for (const Case &c : cases)
        EXPECT_EQ(result([&](char *d, size_t s) { return projectTarget(d, s, c.path, c.filename); }), c.target)
            << (c.path ? c.path : "(null)");
    // The suffix must fit as well: a name cut short of it is no target.
    std::string justFits(4091, 'y');
    // 4091 characters plus .prj make 4095, and the terminating null byte fills the 4096-character
    // buffer exactly; one character more needs 4097 and is refused.
    EXPECT_EQ(result([&](char *d, size_t s) { return projectTarget(d, s, justFits.c_str(), "p.prj"); }),
              justFits + ".prj");
    justFits += 'y';
    EXPECT_EQ(result([&](char *d, size_t s) { return projectTarget(d, s, justFits.c_str(), "p.prj"); }), refused);
}

TEST(LprojectPaths, InterfaceAndPaletteTargetsAndSources)
{
    // A null path puts main.i in the project file's folder, an empty one in the current folder;
    // the others follow the project target's rules with the .i suffix.
    struct Case {
        const char *path, *projectFile, *target;
    } cases[] = {
        {nullptr, "/p/demo.prj", "/p/main.i"},
        {nullptr, "demo.prj", "main.i"},
        {"", "/p/demo.prj", "main.i"},
        {"out/", "/p/demo.prj", "out/main.i"},
        {"/a b/", "/p/demo.prj", "/a b/main.i"},
        {"other", "/p/demo.prj", "other.i"},
        {"other.i", "/p/demo.prj", "other.i"},
        {tooLong.c_str(), "/p/demo.prj", refused},
    };
    for (const Case &c : cases)
        EXPECT_EQ(result([&](char *d, size_t s) { return interfaceTarget(d, s, c.path, c.projectFile, "main"); }),
                  c.target)
            << (c.path ? c.path : "(null)");

    // The palette goes where the interfaces go, by its own file name.
    struct PaletteCase {
        const char *path, *name, *target;
    } palettes[] = {
        {nullptr, "Templates.pal", "/p/Templates.pal"},
        {"", "mine", "mine.pal"},
        {"out/", "mine.pal", "out/mine.pal"},
        {"/q/other", "Templates.pal", "/q/other.pal"},
        {tooLong.c_str(), "Templates.pal", refused},
    };
    for (const PaletteCase &c : palettes)
        EXPECT_EQ(result([&](char *d, size_t s) { return paletteTarget(d, s, c.path, "/p/demo.prj", c.name); }),
                  c.target)
            << (c.path ? c.path : "(null)");

    // A source keeps only the entry's base name and takes it from the project file's folder, which
    // for x.prj is none.
    EXPECT_EQ(result([](char *d, size_t s) { return interfaceSource(d, s, "sub/dir/a.i", "/p/x.prj"); }), "/p/a.i");
    EXPECT_EQ(result([](char *d, size_t s) { return interfaceSource(d, s, "/abs/a.i", "x.prj"); }), "a.i");
    // /p/a.i needs seven bytes with its null, so a buffer of six refuses it.
    EXPECT_EQ(result([](char *d, size_t s) { return interfaceSource(d, s, "a.i", "/p/x.prj"); }, 6), refused);
}

// Joins a relative path to cwd with exactly one slash; an absolute path stays as it is.
std::string absolute(const std::string &path, const std::string &cwd)
{
    if (path[0] == '/')
        return path;
    return cwd + (cwd.back() == '/' ? "" : "/") + path;
}

TEST(LprojectPaths, HelpFileEntriesNameTheSameFileWhenReadBack)
{
    // An entry is relative to the project folder when the help file lies inside it, and absolute
    // otherwise; a relative help file outside the folder is made absolute from cwd.
    struct Case {
        const char *helpFile, *folder, *cwd, *entry;
    } cases[] = {
        {"kiv.hlp", "", "/work", "kiv.hlp"},
        {"/p/kiv.hlp", "/p/", "/work", "kiv.hlp"},
        {"/p/doc/kiv.hlp", "/p/", "/work", "doc/kiv.hlp"},
        {"sub/kiv.hlp", "sub/", "/work", "kiv.hlp"},
        {"kiv.hlp", "/work/", "/work/", "kiv.hlp"},
        {"kiv.hlp", "/p/", "/work", "/work/kiv.hlp"},
        {"/etc/kiv.hlp", "/p/", "/work", "/etc/kiv.hlp"},
        {"/p2/kiv.hlp", "/p/", "/work", "/p2/kiv.hlp"},
        {"/etc/kiv.hlp", "", "", "/etc/kiv.hlp"},  // no current folder known
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.helpFile) + " in " + c.folder);
        std::string entry =
            result([&](char *d, size_t s) { return helpFileEntry(d, s, c.helpFile, c.folder, c.cwd); });
        EXPECT_EQ(entry, c.entry);
        // Read back by a project file in that folder.
        std::string projectFile = std::string(c.folder) + "demo.prj";
        std::string read =
            result([&](char *d, size_t s) { return helpFileFromEntry(d, s, entry.c_str(), projectFile.c_str()); });
        // Without a known cwd the two paths cannot be made absolute to compare, so only the entry
        // is checked.
        if (*c.cwd) {
            EXPECT_EQ(absolute(read, c.cwd), absolute(c.helpFile, c.cwd));
        }
    }
    EXPECT_EQ(result([](char *d, size_t s) { return helpFileFromEntry(d, s, "/abs/h.hlp", "/p/demo.prj"); }),
              "/abs/h.hlp");
    EXPECT_EQ(result([](char *d, size_t s) { return helpFileFromEntry(d, s, "h.hlp", "/p/demo.prj"); }),
              "/p/h.hlp");
}

TEST(LprojectPaths, ProgramFilenameReplacesOnlyInTheBaseName)
{
    // Only the base name is kept and cleaned: the blank and the characters $, (, ) and : each turn
    // into '_', while the .prj suffix and its dot stay.
    EXPECT_EQ(result([](char *d, size_t s) { return programFilename(d, s, "/tmp/a b/my pro$j(1):x.prj"); }),
              "my_pro_j_1__x.prj");
    EXPECT_EQ(result([](char *d, size_t s) { return programFilename(d, s, "demo.prj"); }), "demo.prj");
}

}  // namespace
