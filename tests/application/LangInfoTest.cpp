// The language list: three words per language, line breaks without meaning,
// entries with the flag set or cut short left out, long words refused.
#include <gtest/gtest.h>

#include <dirent.h>
#include <set>
#include <string>
#include <vector>

#include "application/LangInfo.h"
#include "tests/support/Capture.h"

namespace {

// The name and extension of one kept entry; the equality operator lets EXPECT_EQ compare whole
// vectors of them.
struct Kept {
    std::string name, extension;
    bool operator==(const Kept &o) const { return name == o.name && extension == o.extension; }
};

// Lets gtest print a Kept as name/extension when a comparison fails.
std::ostream &operator<<(std::ostream &os, const Kept &k)
{
    return os << k.name << "/" << k.extension;
}

// The languages a list of that text keeps; the lines written on standard
// error go to err.
std::vector<Kept> readFrom(const std::string &text, std::string *err = nullptr)
{
    // fmemopen reads the test text as a stream without a file on disk; the cast drops const only
    // because fmemopen takes a plain pointer, and mode "r" never writes to it.
    FILE *file = fmemopen((void *)text.data(), text.size(), "r");
    RefArray<LangInfo> kept;
    // capture runs readList and collects what it wrote to standard error into c.err.
    Captured c = capture([&] { LangInfo::readList(file, kept); });
    fclose(file);
    if (err)
        *err = c.err;
    std::vector<Kept> found;
    for (unsigned i = 0; i < kept.getSize(); i++) {
        found.push_back({kept[i]->getName(), kept[i]->getExtension()});
        // Every entry read from a list is expected to carry a special library of 0.
        EXPECT_EQ(kept[i]->getSpecialLib(), 0);
    }
    // This loop ends only because deleting an entry takes it out of kept, so index 0 is a new
    // entry each time until the array is empty.
    while (kept.getSize())
        delete (LangInfo *)kept[0];
    return found;
}

}  // namespace

TEST(LangInfoTest, ListKeepsEntriesWithoutTheFlagInFileOrder)
{
    // The longest words accepted: 63 characters for a name and 31 for an extension, one short of
    // the limits named in the next test's messages.
    const std::string name63(63, 'n'), ext31(31, 'e');
    struct Case {
        const char *what;
        std::string text;
        std::vector<Kept> kept;
    } cases[] = {
        {"flagged entry and two words left over", "c c FALSE pascal p TRUE x y\n", {{"c", "c"}}},
        {"line breaks carry no meaning", "c\nc\nFALSE   c++ C\tfalse\n", {{"c", "c"}, {"c++", "C"}}},
        {"every spelling of the flag", "a a TRUE b b True d d true e e TRUe f f yes", {{"e", "e"}, {"f", "f"}}},
        {"empty file", "", {}},
        {"only blanks", " \n\t\n", {}},
        {"last entry without end of line", "c c FALSE", {{"c", "c"}}},
        {"fields filled to their capacity", name63 + " " + ext31 + " no", {{name63, ext31}}},
    };
    // Traced: in "c c FALSE pascal p TRUE x y" pascal is flagged and "x y" lacks its third word,
    // so only c survives; TRUE, True and true set the flag, while TRUe and yes do not.
    for (const Case &c : cases)
        EXPECT_EQ(readFrom(c.text), c.kept) << c.what;
}

TEST(LangInfoTest, LongWordRefusesItsEntryAndTheNextEntryStillReads)
{
    struct Case {
        const char *what;
        std::string text;
        // The expected message quotes the first 20 characters of the long word followed by "...".
        const char *message;
    } cases[] = {
        {"name", std::string(64, 'n') + " x FALSE c c FALSE",
         "Error: lang.cf: a word longer than 63 characters ('nnnnnnnnnnnnnnnnnnnn...'); the entry is left out.\n"},
        {"extension", "p " + std::string(200, 'e') + " FALSE c c FALSE",
         "Error: lang.cf: a word longer than 31 characters ('eeeeeeeeeeeeeeeeeeee...'); the entry is left out.\n"},
        {"flag word", "p p " + std::string(32, 'F') + " c c FALSE",
         "Error: lang.cf: a word longer than 31 characters ('FFFFFFFFFFFFFFFFFFFF...'); the entry is left out.\n"},
    };
    for (const Case &c : cases) {
        std::string err;
        // The over-long word, however long, drops its whole entry, and reading then resumes so
        // that the following "c c FALSE" is still kept.
        EXPECT_EQ(readFrom(c.text, &err), (std::vector<Kept>{{"c", "c"}})) << c.what;
        EXPECT_EQ(err, c.message) << c.what;
    }
}

// The installed list names exactly the languages whose templates exist.
TEST(LangInfoTest, InstalledListNamesTheLanguagesWithTemplates)
{
    // Reads the list shipped in the source tree, not a test string, so this checks the real data.
    FILE *file = fopen(QUORVEL_SOURCE_DIR "/data/lang.cf", "r");
    ASSERT_TRUE(file);
    RefArray<LangInfo> kept;
    LangInfo::readList(file, kept);
    fclose(file);
    std::set<std::string> listed;
    while (kept.getSize()) {
        listed.insert(kept[0]->getName());
        delete (LangInfo *)kept[0];
    }
    std::set<std::string> templates;
    DIR *dir = opendir(QUORVEL_SOURCE_DIR "/data/templates");
    ASSERT_TRUE(dir);
    // Names starting with '.' are skipped, which leaves out "." and "..".
    while (dirent *e = readdir(dir))
        if (e->d_name[0] != '.')
            templates.insert(e->d_name);
    closedir(dir);
    EXPECT_EQ(listed, templates);
    // Also pins the installed set to exactly c and c++.
    EXPECT_EQ(listed, (std::set<std::string>{"c", "c++"}));
}
