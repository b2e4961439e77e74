// The template engine: the three key forms, list expansion, reading
// templates and writing generated files.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "codegen/Lfile.h"
#include "codegen/ListExpansion.h"
#include "codegen/Ltmpl.h"
#include "codegen/LtmplList.h"
#include "codegen/RecordList.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

// Each test gets its own TempDir, and make writes the text to a file there before building the
// Ltmpl from that path. The constructor does the reading, as the missing-file case below shows, so
// every template in these tests is read from a file.
class TemplateTest : public ::testing::Test {
protected:
    // A template read from a file holding text.
    Ltmpl make(const std::string &text, const char *name = "t.tmpl")
    {
        writeText(dir.file(name), text);
        return Ltmpl(dir.file(name).c_str());
    }

    // The tests create every file through dir, so dir.entries() at the end of the last test lists
    // exactly what was made, including the t.tmpl that make wrote.
    TempDir dir;
};

// Each row makes one call on a template holding text: doConditional(name, condition) when
// conditional is set, otherwise insertVariable(name, value). So value matters only for value keys
// and condition only for conditional ones.
struct KeyCase {
    const char *text;
    bool conditional;
    const char *name;
    const char *value;  // value key
    bool condition;     // conditional key
    const char *expected;
};

// Traced rules: "$$" is a pair that stays as it is, so in "$$$(NAME)" the first two dollars pair
// up and the third opens a key, giving "$$x". An inserted value is not scanned again. A
// conditional key takes everything before the first top-level comma when true and the rest when
// false, so "a,b,c" gives "b,c". A backslash keeps a comma or parenthesis literal, and parentheses
// inside an alternative nest.
const KeyCase keyCases[] = {
    {"a$(NAME)b$(NAME)", false, "NAME", "x", false, "axbx"},
    {"$(NAME)", false, "NAME", "a$(NAME)b", false, "a$(NAME)b"},
    {"$$(NAME)", false, "NAME", "x", false, "$$(NAME)"},
    {"$($(NAME)", false, "NAME", "x", false, "$($(NAME)"},
    {"$$$(NAME)", false, "NAME", "x", false, "$$x"},
    {"$(NAMES) $(NAME", false, "NAME", "x", false, "$(NAMES) $(NAME"},
    {"$(NAME,a,b)$", false, "NAME", "x", false, "$(NAME,a,b)$"},
    {"$(FLAG,yes,no)", true, "FLAG", nullptr, true, "yes"},
    {"$(FLAG,yes,no)", true, "FLAG", nullptr, false, "no"},
    {"<$(FLAG,yes,no)>$(FLAG,1,2)", true, "FLAG", nullptr, false, "<no>2"},
    {"$(FLAG,f(a,b);,g\\,h)", true, "FLAG", nullptr, true, "f(a,b);"},
    {"$(FLAG,f(a,b);,g\\,h)", true, "FLAG", nullptr, false, "g,h"},
    {"$(FLAG,a,b,c)", true, "FLAG", nullptr, true, "a"},
    {"$(FLAG,a,b,c)", true, "FLAG", nullptr, false, "b,c"},
    {"$(FLAG,\\\\\\),x)", true, "FLAG", nullptr, true, "\\)"},
    {"$(FLAG,a,)", true, "FLAG", nullptr, false, ""},
    // The chosen code is not searched again for the key.
    {"$(FLAG,$(FLAG,a,b),c)", true, "FLAG", nullptr, true, "$(FLAG,a,b)"},
    // A malformed occurrence stops the operation: it and the later ones stay.
    {"$(FLAG,x,y) $(FLAG,a) $(FLAG,b,c)", true, "FLAG", nullptr, true, "x $(FLAG,a) $(FLAG,b,c)"},
    {"$(FLAG,a)", true, "FLAG", nullptr, true, "$(FLAG,a)"},
    {"$(FLAG,", true, "FLAG", nullptr, true, "$(FLAG,"},
    {"$(FLAG,a,", true, "FLAG", nullptr, true, "$(FLAG,a,"},
    {"$(FLAG,a,b", true, "FLAG", nullptr, true, "$(FLAG,a,b"},
    {"$(FLAGS,a,b) $(FLAG) $$(FLAG,a,b)", true, "FLAG", nullptr, true, "$(FLAGS,a,b) $(FLAG) $$(FLAG,a,b)"},
};

class KeyExpansion : public TemplateTest, public ::testing::WithParamInterface<KeyCase> {};

// Both calls are expected to return 1 even where a malformed occurrence stops the work, so only
// the text shows what happened.
TEST_P(KeyExpansion, ReplacesTheKeysAsTheScanningRuleFindsThem)
{
    const KeyCase &c = GetParam();
    Ltmpl t = make(c.text);
    if (c.conditional)
        EXPECT_EQ(1, t.doConditional(c.name, c.condition));
    else
        EXPECT_EQ(1, t.insertVariable(c.name, c.value));
    EXPECT_STREQ(c.expected, t.getText());
    // getLength must stay equal to the text's length after every replacement, whether it shrinks
    // or grows.
    EXPECT_EQ(std::string(c.expected).size(), t.getLength());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyExpansion, ::testing::ValuesIn(keyCases));

// nextChar returns the first c at parenthesis depth zero that no backslash escapes. In
// "a(b,c)\\,d,e" the comma inside the parentheses and the escaped comma at offset 7 are passed
// over, so the result is offset 9. In "(x))" the first ')' closes the open '(', so offset 3 is
// found. It returns nullptr when the string ends inside parentheses or with a lone backslash.
TEST(NextChar, FindsTheCharacterOutsideParenthesesAndEscapes)
{
    const char *s = "a(b,c)\\,d,e";
    EXPECT_EQ(s + 9, Ltmpl::nextChar(s, ','));
    const char *close = "(x))";
    EXPECT_EQ(close + 3, Ltmpl::nextChar(close, ')'));
    EXPECT_EQ(nullptr, Ltmpl::nextChar("a\\", 'x'));
    EXPECT_EQ(nullptr, Ltmpl::nextChar("(,)", ','));
}

// Only the first occurrence is cut: ",sub.tmpl" is removed and the name copied out, while later
// occurrences keep their file names. An unclosed key, or a key that is absent, returns 0 and
// leaves the text alone.
TEST_F(TemplateTest, ListKeyIsCutToItsNameAndGivesItsFileName)
{
    Ltmpl t = make("a$(LIST,sub.tmpl)b$(LIST,other.tmpl)");
    char file[Ltmpl::FileNameSize];
    ASSERT_EQ(1, t.cutFilenameVariable("LIST", file, sizeof file));
    EXPECT_STREQ("sub.tmpl", file);
    EXPECT_STREQ("a$(LIST)b$(LIST,other.tmpl)", t.getText());

    Ltmpl open = make("$(LIST,sub.tmpl");
    EXPECT_EQ(0, open.cutFilenameVariable("LIST", file, sizeof file));
    EXPECT_STREQ("$(LIST,sub.tmpl", open.getText());
    EXPECT_EQ(0, open.cutFilenameVariable("OTHER", file, sizeof file));
}

TEST_F(TemplateTest, ListKeyWhoseFileNameDoesNotFitIsRefusedNotCut)
{
    // A name of exactly FileNameSize characters leaves no room for the terminating NUL in a buffer
    // of that size.
    std::string text = "$(LIST," + std::string(Ltmpl::FileNameSize, 'f') + ")";
    Ltmpl t = make(text);
    char file[Ltmpl::FileNameSize];
    // The refusal is reported on standard error, which capture collects, and the template text
    // stays unchanged.
    Captured c = capture([&] { EXPECT_EQ(0, t.cutFilenameVariable("LIST", file, sizeof file)); });
    EXPECT_NE(std::string::npos, c.err.find("Error: the file name of the key $(LIST,...)")) << c.err;
    EXPECT_EQ(text, t.getText());
}

// A long file must arrive whole. An unreadable path, whether missing or a directory, gives isRead
// false, and the missing one gives an empty text.
TEST_F(TemplateTest, ReadsWholeFilesAndTellsWhenOneCannotBeOpened)
{
    std::string big(100000, 'x');
    Ltmpl t = make(big);
    EXPECT_TRUE(t.isRead());
    EXPECT_EQ(big, t.getText());

    Ltmpl missing(dir.file("missing.tmpl").c_str());
    EXPECT_FALSE(missing.isRead());
    EXPECT_STREQ("", missing.getText());
    Ltmpl folder(dir.path().c_str());
    EXPECT_FALSE(folder.isRead());
}

// An element that fills its one value into a copy of the sub-template.
struct Item {
    const char *value;
    // expandList calls this once per element, each time on a fresh copy of the sub-template.
    void fillout(Ltmpl &t) const { t.insertVariable("V", value); }
};

// Each key that names a file expands with its own sub-template, so the same list gives "[a][b]"
// and "a\nb\n" in one text.
TEST_F(TemplateTest, ListExpansionFillsOneCopyPerElementInOrder)
{
    writeText(dir.file("item.tmpl"), "[$(V)]");
    writeText(dir.file("line.tmpl"), "$(V)\n");
    RecordList<Item> items;
    items.add(new Item{"a"});
    items.add(new Item{"b"});
    Ltmpl t = make("$(ITEMS,item.tmpl) $(ITEMS,line.tmpl)$(ITEMS)");
    // Sub-template names in the keys are looked up in this directory.
    SubTemplates subs(dir.path().c_str());
    expandList(t, "ITEMS", subs, items);
    // A plain key takes the expansion of the first key with a file.
    EXPECT_STREQ("[a][b] a\nb\n[a][b]", t.getText());
}

// 1000 elements make the text about 3000 characters longer than the template, and the text after
// the key must survive that growth.
TEST_F(TemplateTest, ListLongerThanItsTemplateKeepsTheTextAroundIt)
{
    writeText(dir.file("item.tmpl"), "[$(V)]");
    RecordList<Item> items;
    std::string expected = "<";
    for (int i = 0; i < 1000; i++) {
        items.add(new Item{"x"});
        expected += "[x]";
    }
    SubTemplates subs(dir.path().c_str());
    Ltmpl t = make("<$(ITEMS,item.tmpl)>");
    expandList(t, "ITEMS", subs, items);
    EXPECT_EQ(expected + ">", t.getText());
    EXPECT_EQ(expected.size() + 1, t.getLength());
}

// An empty list and a sub-template that cannot be found both remove the key without putting
// anything in its place.
TEST_F(TemplateTest, ListKeyDisappearsForAnEmptyListOrAMissingSubTemplate)
{
    writeText(dir.file("item.tmpl"), "[$(V)]");
    RecordList<Item> none, one;
    one.add(new Item{"a"});
    SubTemplates subs(dir.path().c_str());
    Ltmpl empty = make("<$(ITEMS,item.tmpl)>");
    expandList(empty, "ITEMS", subs, none);
    EXPECT_STREQ("<>", empty.getText());
    Ltmpl missing = make("<$(ITEMS,gone.tmpl)>");
    expandList(missing, "ITEMS", subs, one);
    EXPECT_STREQ("<>", missing.getText());
}

TEST_F(TemplateTest, FileIsReplacedWholeAndFailuresReturnErrno)
{
    Ltmpl t = make("generated\n");
    // The third argument is what isUserFile reports back, and fileExist reports 0 until write has
    // created the file.
    Lfile file(t, dir.file("out.C").c_str(), 1);
    EXPECT_EQ(0, file.fileExist());
    EXPECT_EQ(0, file.write());
    EXPECT_EQ(1, file.fileExist());
    EXPECT_EQ("generated\n", readText(dir.file("out.C")));
    EXPECT_EQ(1, file.isUserFile());

    writeText(dir.file("old.C"), "an old and longer text\n");
    Lfile replacing(t, dir.file("old.C").c_str(), 0);
    // The file is truncated, so no tail of the longer old text is left behind.
    EXPECT_EQ(0, replacing.write());
    EXPECT_EQ("generated\n", readText(dir.file("old.C")));

    // write returns 0 on success and otherwise the errno of the step that failed: a missing folder
    // gives ENOENT, and /dev/full accepts the open but fails the write.
    Lfile noFolder(t, dir.file("none/out.C").c_str(), 0);
    EXPECT_EQ(ENOENT, noFolder.write());
    Lfile full(t, "/dev/full", 0);
    EXPECT_EQ(ENOSPC, full.write());

    // A destination of DestinationSize characters or more is refused with ENAMETOOLONG before any
    // file is created, which the final entries check confirms.
    std::string tooLong = dir.path() + "/" + std::string(Lfile::DestinationSize, 'n');
    Lfile cut(t, tooLong.c_str(), 0);
    EXPECT_EQ(ENAMETOOLONG, cut.write());
    EXPECT_EQ(0, cut.fileExist());
    EXPECT_EQ("old.C out.C t.tmpl", dir.entries());
}

}  // namespace
