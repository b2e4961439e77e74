#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "help/HelpText.h"

namespace {

std::string replaced(const char *text, const char *from, const char *to)
{
    char *copy = myReplace(strdup(text), from, to);
    std::string result = copy;
    free(copy);
    return result;
}

std::string nice(const std::string &text, int width = 75)
{
    std::string copy = text;
    makeItNice(&copy[0], width);
    return copy;
}

std::string word(size_t length, char c = 'x') { return std::string(length, c); }

TEST(HelpText, MyReplaceScansLeftToRightWithoutOverlapOrRescanning)
{
    struct Case {
        const char *text, *from, *to, *expected;
    } cases[] = {
        {"a<b>c", "<", "&#60;", "a&#60;b>c"},
        {"aaa", "aa", "b", "ba"},             // no overlap
        {"xx", "x", "xx", "xxxx"},            // inserted text not scanned again
        {"\n\n\n", "\n\n", "P", "P\n"},
        {"abc", "", "zzz", "abc"},            // nothing to look for
        {"abc", "d", "e", "abc"},
        {"", "a", "b", ""},
        {"abab", "ab", "", ""},               // shrinks
        {"<<<<", "<", "&#60;", "&#60;&#60;&#60;&#60;"},  // grows fivefold
        {"\xc3\xa9<\xc3\xa9", "<", "&#60;", "\xc3\xa9&#60;\xc3\xa9"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(replaced(c.text, c.from, c.to), c.expected) << c.text << " / " << c.from;
}

TEST(HelpText, MakeItNiceBreaksLinesAtTheirLastBlankOnly)
{
    std::string a74 = word(74, 'a');
    struct Case {
        std::string text, expected;
    } cases[] = {
        // 75 columns fit; the blank after them becomes the break.
        {a74 + "b c", a74 + "b\nc"},
        // An 80-column line breaks at its last blank before column 76.
        {word(40) + " " + word(30) + " " + word(8), word(40) + " " + word(30) + "\n" + word(8)},
        // A word longer than the line stays whole, on a line of its own.
        {word(100) + " next", word(100) + "\nnext"},
        {"lead " + word(100) + " tail", "lead\n" + word(100) + "\ntail"},
        // The newline that ends a line ends its count: the next line gets
        // the whole width again.
        {word(40) + " " + word(34) + "\n" + word(70) + " z", word(40) + " " + word(34) + "\n" + word(70) + " z"},
        {word(75) + "\n" + word(73) + " z", word(75) + "\n" + word(73) + " z"},
        // Blanks only: lines of at most 75, length kept.
        {std::string(160, ' '), std::string(75, ' ') + "\n" + std::string(75, ' ') + "\n" + std::string(8, ' ')},
        // Tabs are blanks too.
        {a74 + "b\tc", a74 + "b\nc"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nice(c.text), c.expected) << c.text;
}

TEST(HelpText, MakeItNiceCountsAUtf8CharacterAsOneColumnAndNeverSplitsIt)
{
    // 70 two-byte characters, a blank and a word: 75 columns fit, 76 break.
    std::string e70;
    for (int i = 0; i < 70; i++)
        e70 += "\xc3\xa9";
    EXPECT_EQ(nice(e70 + " word"), e70 + " word");
    EXPECT_EQ(nice(e70 + " words"), e70 + "\nwords");
    // A character whose second byte is 0xA0 (a blank in Latin-1) is not a
    // place to break.
    std::string a80;
    for (int i = 0; i < 80; i++)
        a80 += "\xc3\xa0";
    EXPECT_EQ(nice(a80), a80);
    // Wrapping at width 1 leaves every sequence whole.
    EXPECT_EQ(nice("\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", 1), "\xc3\xa9\n\xe2\x82\xac\n\xf0\x9f\x98\x80");
}

TEST(HelpText, FindStringsFindsTheFirstPlaceWithOrWithoutCase)
{
    struct Case {
        const char *text, *search;
        char caseSensitive;
        long at;  // -1: none
    } cases[] = {
        {"the Widget palette", "widget", 0, 4},
        {"the Widget palette", "widget", 1, -1},
        {"the Widget widget", "widget", 1, 11},
        {"aaa", "aa", 1, 0},
        {"ab", "abc", 0, -1},  // never past the end
        {"", "a", 0, -1},
        {"caf\xc3\xa9", "\xc3\xa9", 0, 3},
    };
    for (const Case &c : cases) {
        const char *hit = findStrings(c.text, c.search, c.caseSensitive);
        EXPECT_EQ(hit ? hit - c.text : -1, c.at) << c.text << " / " << c.search;
    }
}

// The text widget's wrap search costs the square of each run without a
// blank: a text whose runs add up to too much is shown unwrapped, whatever
// its length otherwise.
TEST(HelpText, WrapsSlowlyWeighsEachRunWithoutABlankByItsSquare)
{
    auto runs = [](int count, int length, const std::string &character, const char *between) {
        std::string text;
        for (int i = 0; i < count; i++) {
            text += i ? between : "";
            for (int j = 0; j < length; j++)
                text += character;
        }
        return text;
    };
    const struct {
        const char *what;
        std::string text;
        bool slow;
    } cases[] = {
        {"empty", "", false},
        {"one run of 1,000", runs(1, 1000, "x", ""), false},
        {"one run of 1,500", runs(1, 1500, "x", ""), true},
        {"1,000 two-byte characters", runs(1, 1000, "\xC3\xA9", ""), false},
        {"1,500 two-byte characters", runs(1, 1500, "\xC3\xA9", ""), true},
        {"300,000 characters in words", runs(30000, 9, "x", " "), false},
        {"runs of 1,000 between blanks", runs(3, 1000, "x", " "), true},
        {"runs of 1,000 on lines", runs(2, 1000, "x", "\n"), false},
        {"runs of 200 that fit", runs(100, 200, "x", " "), false},
        {"runs of 1,000 between tabs", runs(3, 1000, "x", "\t"), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(wrapsSlowly(c.text.c_str()), c.slow) << c.what;
}

}  // namespace
