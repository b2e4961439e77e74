/*
 * Tests LinkArray, a section's list of hypertext links, and HelpNodeLink. It covers parsing saved
 * "target begin end" triples, holding out-of-range numbers within range, writing the links back
 * out, moving or dropping links after a text edit, finding the link under a click, and dropping
 * links whose target is deleted. ranges shows an array as target:begin-end entries so each case
 * compares one string. asString uses getString's two calls: the first asks for the length and the
 * second fills a buffer of exactly that size.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Capture.h"
#include "help/HelpNode.h"
#include "help/HelpNodeLink.h"
#include "help/LinkArray.h"

namespace {

std::string ranges(LinkArray &links)
{
    std::string s;
    for (unsigned i = 0; i < links.getSize(); i++) {
        HelpNodeLink *link = links[i];
        s += std::to_string(link->getTargetId()) + ":" + std::to_string(link->getBegin()) + "-" +
             std::to_string(link->getEnd()) + " ";
    }
    return s;
}

std::string asString(LinkArray &links)
{
    unsigned int length = 0;
    links.getString(nullptr, length);
    std::string buffer(length, '#');
    links.getString(&buffer[0], length);
    // The length includes the terminating NUL, which is checked and then dropped.
    EXPECT_EQ(buffer.size(), length);
    EXPECT_EQ(buffer.back(), '\0');
    buffer.pop_back();
    return buffer;
}

TEST(LinkArray, RestoreFromStringReadsUpToTheFirstIncompleteLink)
{
    // Numbers may be separated by any whitespace; reading stops at the first triple that is
    // incomplete or holds a non-number and keeps the triples before it, so "1 2 3 4 5" gives only
    // 1:2-3. An empty range such as 7-7 is kept.
    struct Case {
        const char *value;
        const char *links;
    } cases[] = {
        {"9 274 287 7 12 42 ", "9:274-287 7:12-42 "},
        {"  9 274 287\n7 12 42", "9:274-287 7:12-42 "},
        {"5 10", ""},
        {"5 10 20 x 1 2", "5:10-20 "},
        {"1 2 3 4 5", "1:2-3 "},
        {"3 7 7 ", "3:7-7 "},
        {"", ""},
        {"x", ""},
    };
    for (const Case &c : cases) {
        LinkArray links;
        links.restoreFromString(c.value);
        EXPECT_EQ(ranges(links), c.links) << "value \"" << c.value << "\"";
    }
}

TEST(LinkArray, NumbersBeyondTheirRangeAreHeldInItWithAWarning)
{
    // 4294967297 is held at 2147483647 and -4294967297 at -2147483648, and a negative begin
    // becomes 0. One warning quotes the triple as written and as read. In-range numbers, even -1
    // as a target or 2147483647 as both ends, give no warning.
    struct Case {
        const char *value;
        const char *links;
        const char *warnings;
    } cases[] = {
        {"4294967297 0 5 ", "2147483647:0-5 ",
         "Warning: hypertext link \"4294967297 0 5\" out of range; read as 2147483647 0 5.\n"},
        {" -4294967297 0 5 1 2 3", "-2147483648:0-5 1:2-3 ",
         "Warning: hypertext link \"-4294967297 0 5\" out of range; read as -2147483648 0 5.\n"},
        {"1 -3 99999999999999999999999 ", "1:0-2147483647 ",
         "Warning: hypertext link \"1 -3 99999999999999999999999\" out of range; read as 1 0 "
         "2147483647.\n"},
        {"-1 0 2 2 2147483647 2147483647 ", "-1:0-2 2:2147483647-2147483647 ", ""},
    };
    for (const Case &c : cases) {
        LinkArray links;
        Captured printed = capture([&] { links.restoreFromString(c.value); });
        EXPECT_EQ(ranges(links), c.links) << c.value;
        EXPECT_EQ(printed.err, c.warnings) << c.value;

        // An edit in front of the links moves them without leaving the range of long.
        links.update(0, 0, 5);
        // A link ending at 2147483647, moved right by 5, would wrap to a negative number in a
        // 32-bit int; each end must still be at least 5.
        for (unsigned i = 0; i < links.getSize(); i++)
            EXPECT_GE(links[i]->getEnd(), 5) << c.value;
    }
}

TEST(LinkArray, GetStringWritesUnresolvedLinksWithTheirIdAndOnlyIntoABufferLargeEnough)
{
    LinkArray links;
    links.restoreFromString("9 274 287 7 12 42 ");
    EXPECT_EQ(asString(links), "9 274 287 7 12 42 ");

    // A buffer of 5 cannot hold the 19 bytes needed (18 characters and the NUL), so getString
    // leaves it untouched and reports 19 in length.
    unsigned int length = 5;
    char small[5] = "keep";
    links.getString(small, length);
    EXPECT_STREQ(small, "keep");
    EXPECT_EQ(length, 19u);

    LinkArray none;
    EXPECT_EQ(asString(none), "");

    unsigned int one = 0;
    links[1]->getString(nullptr, one);
    EXPECT_EQ(one, 9u);  // "7 12 42 " and the NUL
}

TEST(LinkArray, UpdateMovesCutsOrDeletesLinksAfterAnEdit)
{
    // One link over characters 4 to 8 (end 9); an edit replaces start..end
    // by length characters.
    struct Case {
        long start, end;
        int length;
        const char *after;
        const char *what;
    } cases[] = {
        {2, 2, 3, "1:7-12 ", "insert before"},
        {4, 4, 3, "1:7-12 ", "insert at the first character"},
        {6, 6, 3, "1:4-12 ", "insert inside"},
        {9, 9, 3, "1:4-9 ", "insert at the end"},
        {12, 12, 3, "1:4-9 ", "insert after"},
        {0, 2, 5, "1:7-12 ", "replace before"},
        {2, 5, 0, "1:2-6 ", "delete over the beginning"},
        {5, 7, 0, "1:4-7 ", "delete inside"},
        {6, 12, 0, "1:4-6 ", "delete over the end"},
        {6, 12, 4, "1:4-6 ", "replace over the end"},
        {3, 10, 0, "", "delete covering"},
        {4, 9, 2, "", "replace exactly"},
        {9, 12, 0, "1:4-9 ", "delete after"},
    };
    // Traced for "delete over the beginning": removing 2..5 moves the start 4 to the edit start 2,
    // and the end 9 back by 3 to 6. An insert at 4 shifts the whole link to 7-12, while an insert
    // at 9 leaves it at 4-9. A link lying wholly inside the replaced range is deleted.
    for (const Case &c : cases) {
        LinkArray links;
        links.restoreFromString("1 4 9 ");
        links.update(c.start, c.end, c.length);
        EXPECT_EQ(ranges(links), c.after) << c.what;
    }
}

TEST(LinkArray, UpdateDeletesEveryCoveredLinkAndKeepsTheOthersInOrder)
{
    LinkArray links;
    links.restoreFromString("1 0 2 2 3 5 3 6 8 4 10 12 ");
    // 0-2 is cut to 0-1, 3-5 and 6-8 lie inside 1..9 and go, and 10-12 moves back by 8 to 2-4.
    links.update(1, 9, 0);
    EXPECT_EQ(ranges(links), "1:0-1 4:2-4 ");
}

TEST(LinkArray, ClickedNodeIsTheTargetOfTheFirstLinkHoldingThePosition)
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode root(nothing);
    HelpNode *a = new HelpNode(&root, 0);
    HelpNode *b = new HelpNode(&root, 0);
    root.add(a);
    root.add(b);
    LinkArray links;
    links.add(new HelpNodeLink(a, 2, 6));
    links.add(new HelpNodeLink(b, 4, 9));
    links.add(new HelpNodeLink(b, 12, 12));
    links.restoreFromString("7 10 12 ");  // unresolved

    // A link holds positions from its begin up to, but not including, its end. 5 lies in both a's
    // 2-6 and b's 4-9, and the first link, a's, wins. 6 is only in b's link. The empty range 12-12
    // and the unresolved 10-12 catch no click.
    EXPECT_EQ(links.getClickedHelpNode(1), nullptr);
    EXPECT_EQ(links.getClickedHelpNode(2), a);
    EXPECT_EQ(links.getClickedHelpNode(5), a);
    EXPECT_EQ(links.getClickedHelpNode(6), b);
    EXPECT_EQ(links.getClickedHelpNode(9), nullptr);
    EXPECT_EQ(links.getClickedHelpNode(11), nullptr);
    EXPECT_EQ(links.getClickedHelpNode(12), nullptr);
}

TEST(HelpNodeLink, DiesWithItsTargetAndLeavesItsArray)
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode root(nothing);
    HelpNode *a = new HelpNode(&root, 0);
    root.add(a);
    LinkArray links;
    links.add(new HelpNodeLink(a, 0, 1));
    links.add(new HelpNodeLink(&root, 1, 2));
    links.add(new HelpNodeLink(a, 2, 3));
    // Both links to a leave the array; only the one to root stays.
    delete a;
    ASSERT_EQ(links.getSize(), 1u);
    EXPECT_EQ(links[0]->getHelpNode(), &root);
}

}  // namespace
