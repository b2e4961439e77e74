// Reading the enumeration table "enums.cf" of the data folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/LresTestSupport.h"
#include "tests/support/Capture.h"

namespace {

// The identifiers of type in the table, "" when it is not listed.
std::string identifiersOf(const char *type)
{
    // The early return keeps types that the table does not list, such as Alignment in the first
    // test, from reaching makeResource; an unlisted type gives "".
    if (!LresEnum::isValid(type))
        return "";
    auto r = makeResource("r", type, 1);
    auto *e = static_cast<LresEnum *>(r.get());
    // The identifiers come by the two-call protocol: a null buffer only sets n to the count, and
    // the second call fills exactly n entries.
    unsigned n = 0;
    e->getPossibleIdentifiers(nullptr, n);
    std::vector<const char *> names(n);
    e->getPossibleIdentifiers(names.data(), n);
    std::string all;
    // The identifiers are joined with single spaces in table order, so "XmA" and "XmB" give "XmA
    // XmB".
    for (const char *name : names)
        all += std::string(all.empty() ? "" : " ") + name;
    return all;
}

TEST(LresEnumTest, TypesPairsAndALastTypeWithoutEnd)
{
    // Newlines and spaces both separate words, a type's pairs may share its line, and a last type
    // without "end" is still read, with nothing on stderr.
    Captured c = capture([] {
        useEnumTable("Packing\n  XmPACK_TIGHT 1\n  XmPACK_COLUMN 2\nend\n"
                     "Orientation XmVERTICAL 1 XmHORIZONTAL 2");
    });
    EXPECT_EQ(c.err, "");
    EXPECT_EQ(identifiersOf("Packing"), "XmPACK_TIGHT XmPACK_COLUMN");
    EXPECT_EQ(identifiersOf("Orientation"), "XmVERTICAL XmHORIZONTAL");
    EXPECT_EQ(identifiersOf("Alignment"), "");
}

TEST(LresEnumTest, ALaterTypeOfTheSameNameWins)
{
    // The second Packing replaces the first instead of adding to it, so only XmB is left.
    useEnumTable("Packing XmA 1 end Packing XmB 2 end");
    EXPECT_EQ(identifiersOf("Packing"), "XmB");
}

TEST(LresEnumTest, ReadingAnewReplacesTheTable)
{
    // Each reading starts from an empty table, so Packing is gone after the second call.
    useEnumTable("Packing XmA 1 end");
    useEnumTable("Orientation XmB 2 end");
    EXPECT_EQ(identifiersOf("Packing"), "");
    EXPECT_EQ(identifiersOf("Orientation"), "XmB");
}

// Bad words stop the reading where they stand; what came before is kept.
TEST(LresEnumTest, BadWordsAreRefusedWithAMessage)
{
    // Each case gives the text, what follows "Error: <path>" on stderr, and the Packing
    // identifiers kept; an overlong type name keeps nothing, and a word after an identifier that
    // is not a number, or the end of text there, stops the reading too.
    struct Case {
        std::string text, message, packing;
    } cases[] = {
        {"Packing XmA 1 " + std::string(1024, 'W') + " 2 end Orientation XmB 2 end",
         ": word longer than 1023 characters.\n", "XmA"},
        {"Packing XmA 1 XmB " + std::string(1024, '9') + " end",
         ": word longer than 1023 characters.\n", "XmA"},
        {std::string(1024, 'P') + " XmA 1 end", ": word longer than 1023 characters.\n", ""},
        {"Packing XmA 1 XmB two end", ": no number after XmB.\n", "XmA"},
        {"Packing XmA 1 XmB", ": no number after XmB.\n", "XmA"},
    };
    for (const Case &c : cases) {
        Captured out = capture([&] { useEnumTable(c.text); });
        // useEnumTable sets the folder without a trailing slash, so the reader adds one.
        std::string path = std::string(getDataFolder()) + "/enums.cf";
        EXPECT_EQ(out.err, "Error: " + path + c.message) << c.text.substr(0, 40);
        EXPECT_EQ(identifiersOf("Packing"), c.packing) << c.text.substr(0, 40);
        // Orientation is never listed, because every case stops before it or lacks it.
        EXPECT_EQ(identifiersOf("Orientation"), "");
    }
    // A word of exactly 1023 characters is a word.
    useEnumTable("Packing " + std::string(1023, 'X') + " 1 end");
    EXPECT_EQ(identifiersOf("Packing"), std::string(1023, 'X'));
}

TEST(LresEnumTest, MissingFileLeavesTheTableEmpty)
{
    // The table is filled first so that its clearing can be seen.
    useEnumTable("Packing XmA 1 end");
    TempDir empty;
    setDataFolder((empty.path() + "/").c_str());
    // readConfig is called directly, because useEnumTable would write the file back.
    Captured c = capture([] { LresEnum::readConfig(); });
    EXPECT_EQ(c.err, "Fatal error: can't find config file " + empty.path() + "/enums.cf\n");
    EXPECT_EQ(identifiersOf("Packing"), "");
    // With the table cleared, an enumeration type no longer makes a resource at all.
    EXPECT_EQ(makeResource("packing", "Packing", 1), nullptr);
}

TEST(LresEnumTest, TableFileOfTheDataFolder)
{
    // A slash is added only when the folder lacks one, and an empty folder gives the bare file
    // name.
    struct Case {
        const char *folder, *path;
    } cases[] = {{"/opt/q/lib/X11/tarnu", "/opt/q/lib/X11/tarnu/enums.cf"},
                 {"/opt/q/", "/opt/q/enums.cf"},
                 {"", "enums.cf"}};
    for (const Case &c : cases) {
        setDataFolder(c.folder);
        EXPECT_EQ(getDataFile("enums.cf"), c.path);
    }
}

}  // namespace
