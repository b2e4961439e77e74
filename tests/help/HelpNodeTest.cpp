/*
 * Tests HelpNode, a section of a help document. A node reads itself and its subsections from a
 * resource database through a DatabaseHelpSource and keeps an id, title, identifier, text and a
 * LinkArray. Documents come from strings and fixture files and are compared through describe and
 * through the text that written and header produce. The cases cover warnings for malformed section
 * lists, ids for new sections, deriving and checking identifiers, change flags, and the removal of
 * links into deleted subtrees. Reading warnings go to stderr and are gathered with capture or
 * readQuietly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/support/Capture.h"
#include "help/HelpNode.h"
#include "tests/help/HelpTree.h"
#include "tests/support/ScopedLocale.h"

namespace {

// The title and text a section gets when its resources are missing.
const char *const inconsistentTitle = "Warning: Inconsistent Help resources.";
const char *const inconsistentText =
    "Warning: Inconsistent Help resources.\nCheck the resources file entries.";

XrmDatabase databaseFrom(const std::string &text)
{
    XrmInitialize();
    return XrmGetStringDatabase(text.c_str());
}

XrmDatabase fixture(const char *name)
{
    XrmInitialize();
    std::string path = std::string(HELP_FIXTURES) + "/" + name;
    XrmDatabase db = XrmGetFileDatabase(path.c_str());
    EXPECT_NE(db, nullptr) << path;
    return db;
}

// The ids of the title lines of a help file, or of the #define lines of a
// header, in order.
std::string idsInOrder(const std::string &text)
{
    std::string ids;
    size_t from = 0;
    while (from < text.size()) {
        size_t stop = text.find('\n', from);
        std::string line = text.substr(from, stop - from);
        from = stop + 1;
        unsigned int id;
        char title[8], ident[64];
        // %7[^:] reads at most seven characters up to the colon, and strcmp keeps only title
        // lines; the second pattern takes the id from a header's #define line.
        if ((sscanf(line.c_str(), "*RyvHelp.help_%u.%7[^:]", &id, title) == 2 &&
             strcmp(title, "title") == 0) ||
            sscanf(line.c_str(), "#define %63s %u", ident, &id) == 2)
            ids += std::to_string(id);
    }
    return ids;
}

TEST(HelpNode, WritersAndFindWalkInPreOrder)
{
    // 0 { 1 { 2 { 3 } } 3 }: a second node 3 below the first, so that a
    // breadth-first walk gives another order and finds the other node.
    HelpNode *root = trickyDocument();
    // The second node with id 3 hangs under 2, so a pre-order walk meets it before the root's own
    // child 3.
    HelpNode *second = new HelpNode(root, 3);
    root->find(2)->add(second);
    second->setTitle("Second");

    // Both writers give 0 1 2, the deep 3, then the root's 3, and find returns the deep one, the
    // first met in pre-order.
    EXPECT_EQ(idsInOrder(written(root)), "01233");
    EXPECT_EQ(idsInOrder(header(root)), "01233");
    EXPECT_EQ(root->find(3), second);
    delete root;
}

TEST(HelpNode, WrittenDocumentReadsBackEqual)
{
    HelpNode *original = trickyDocument();
    std::string text = written(original);
    HelpNode *copy = nullptr;
    XrmDatabase db = databaseFrom(text);
    Captured printed = capture([&] {
        DatabaseHelpSource source(db);
        copy = new HelpNode(source);
    });
    XrmDestroyDatabase(db);
    // Reading the written text prints nothing and gives a tree that describes and writes the same,
    // so a second save changes nothing.
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(describe(copy), describe(original));
    EXPECT_EQ(written(copy), text);
    delete copy;
    delete original;
}

TEST(HelpNode, ReadsADocumentAndResolvesLinksForwardBackwardAndToItself)
{
    HelpNode *root = nullptr;
    XrmDatabase db = fixture("small.hlp");
    Captured printed = capture([&] {
        DatabaseHelpSource source(db);
        root = new HelpNode(source);
    });
    XrmDestroyDatabase(db);
    EXPECT_EQ(printed.err, "");
    // Each node shows as id{title|ident|text|links children}, with links as target:begin-end; the
    // links go forward (0 to 2), backward (1 to 0) and to the node itself (0 to 0).
    EXPECT_EQ(describe(root), "0{Contents|HID_TOP|Intro and more|2:0-5 0:6-8 "
                              "1{First|HID_FIRST|one\ntwo|0:0-3 2{Deep||deep text|}}"
                              "3{Last|HID_LAST|last|1:2-4 }}");
    HelpNode *deep = root->find(2);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ((*root->getLinks())[0]->getHelpNode(), deep);
    EXPECT_EQ((*root->getLinks())[1]->getHelpNode(), root);
    EXPECT_STREQ(deep->getPath(), "help_2");
    EXPECT_EQ(root->find(4), nullptr);

    // Pre-order both ways.
    std::string forward, backward;
    // getNext and getLast cross levels in pre-order, so the backward walk from 3 reaches 2, a
    // child of 1, before 1.
    for (HelpNode *n = root; n; n = n->getNext())
        forward += std::to_string(n->getId());
    for (HelpNode *n = root->find(3); n; n = n->getLast())
        backward += std::to_string(n->getId());
    EXPECT_EQ(forward, "0123");
    EXPECT_EQ(backward, "3210");
    delete root;
}

TEST(HelpNode, MissingResourcesGiveTheWarningTextsSilently)
{
    HelpNode *root = nullptr;
    // help_0 lists section 4, and neither section has any other resource.
    XrmDatabase db = databaseFrom("*RyvHelp.help_0.sections: 4\n");
    Captured printed = capture([&] {
        DatabaseHelpSource source(db);
        root = new HelpNode(source);
    });
    XrmDestroyDatabase(db);
    // Missing resources print nothing on either stream. Each node gets the warning title and text,
    // an empty identifier and no links, and section 4 keeps its listed id.
    EXPECT_EQ(printed.out + printed.err, "");
    ASSERT_EQ(root->getSize(), 1u);
    for (HelpNode *node : {root, (*root)[0]}) {
        EXPECT_STREQ(node->getTitle(), inconsistentTitle);
        EXPECT_STREQ(node->getText(), inconsistentText);
        EXPECT_STREQ(node->getIdent(), "");
        EXPECT_EQ(node->getLinks()->getSize(), 0u);
    }
    EXPECT_EQ((*root)[0]->getId(), 4u);
    delete root;
}

TEST(HelpNode, SectionsThatAreNotATreeAreSkippedWithAWarningEach)
{
    HelpNode *root = nullptr;
    XrmDatabase db = fixture("broken.hlp");
    Captured printed = capture([&] {
        DatabaseHelpSource source(db);
        root = new HelpNode(source);
    });
    XrmDestroyDatabase(db);
    // Each skipped entry warns once, naming the section whose list held it. The link to 9, which
    // names no section, is reported and stays unresolved, shown as nil below.
    EXPECT_EQ(printed.err,
              "Warning: help_1: section 1 is read already; skipped.\n"
              "Warning: help_1: section \"0\" is not a positive number; skipped.\n"
              "Warning: help_2: section 1 is read already; skipped.\n"
              "Warning: help_0: section \"x\" is not a positive number; skipped.\n"
              "Warning: help_0: section \"0\" is not a positive number; skipped.\n"
              "Warning: help_0: section \"-2\" is not a positive number; skipped.\n"
              "Warning: help_0: section 2 is read already; skipped.\n"
              "Fatal Error: can't resolve hypertext link to 9\n");
    EXPECT_EQ(describe(root), "0{Root||root|nil:0-1 1{One||one|2{Two||two|}}}");
    // The unresolved link is saved with the id it was read with.
    EXPECT_NE(written(root).find("*RyvHelp.help_0.hypertextLinks: 9 0 1 \n"), std::string::npos);
    delete root;
}

TEST(HelpNode, NewSectionTakesTheNextFreeIdOfTheWholeTree)
{
    // Ids 5, 37 and 2 are read, so a new section under any parent gets 38. One made but never
    // added leaves 38 free, and once 38 is added under deep, the next one gets 39.
    XrmDatabase db = databaseFrom("*RyvHelp.help_0.sections: 5 37\n"
                                  "*RyvHelp.help_5.sections: 2\n");
    DatabaseHelpSource source(db);
    HelpNode *root = nullptr;
    capture([&] { root = new HelpNode(source); });
    XrmDestroyDatabase(db);
    HelpNode *deep = root->find(2);
    ASSERT_NE(deep, nullptr);
    for (HelpNode *parent : {root, deep}) {
        HelpNode *section = new HelpNode(parent, 0);
        EXPECT_EQ(section->getId(), 38u);
        EXPECT_STREQ(section->getPath(), "help_38");
        // A new section has the title SUBSECTION, an empty identifier and text, and no children or
        // links.
        EXPECT_STREQ(section->getTitle(), "SUBSECTION");
        EXPECT_STREQ(section->getIdent(), "");
        EXPECT_STREQ(section->getText(), "");
        EXPECT_EQ(section->getSize() + section->getLinks()->getSize(), 0u);
        delete section;
    }
    HelpNode *added = new HelpNode(deep, 0);
    deep->add(added);
    HelpNode *next = new HelpNode(root, 0);
    EXPECT_EQ(next->getId(), 39u);
    delete next;
    delete root;
}

TEST(HelpNode, SetTitleDerivesAMissingIdentifierOnly)
{
    // One character, of however many bytes in the locale, gives one
    // character of the identifier; a byte that starts no character is one.
    const char *mixed = "Hilfe \xe2\x80\x93 Gr\xc3\xb6\xc3\x9f" "e \xe6\x97\xa5\xe6\x9c\xac";
    // After HID_, letters are upper-cased and every other character becomes one underscore: in
    // "Drag & Drop" the blank, ampersand and blank give three. An empty title gives HID_ alone.
    struct Case {
        const char *locale;
        const char *title;
        const char *ident;
    } cases[] = {
        {"C", "Drag & Drop", "HID_DRAG___DROP"},
        {"C", "v2.0 beta", "HID_V2_0_BETA"},
        {"C", "x\xe4y", "HID_X_Y"},
        {"C", "", "HID_"},
        {"C", mixed, "HID_HILFE_____GR____E_______"},
        {"C.UTF-8", mixed, "HID_HILFE___GR__E___"},
        {"C.UTF-8", "x\xe4y\xe6\x97", "HID_X_Y__"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ident);
        ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.available());
        DatabaseHelpSource nothing(nullptr);
        HelpNode node(nothing);
        // setName answers 1 here and sets the title. The identifier is derived only while it is
        // empty, so the later setTitle leaves it as it was.
        EXPECT_EQ(node.setName(c.title), 1);
        EXPECT_STREQ(node.getName(), c.title);
        EXPECT_STREQ(node.getIdent(), c.ident);
        node.setTitle("Another");
        EXPECT_STREQ(node.getTitle(), "Another");
        EXPECT_STREQ(node.getIdent(), c.ident);
    }
}

TEST(HelpNode, DeletingASectionDeletesTheLinksIntoItsSubtree)
{
    HelpNode *root = trickyDocument();
    // trickyDocument: 0 { 1 { 2 } 3 }; links 0->3, 3->1, 3->3, 2->0.
    HelpNode *one = root->find(1), *three = root->find(3);
    // A link into section 2, inside the subtree of 1, is added to the root, and a link to the root
    // is added to 3.
    root->getLinks()->add(new HelpNodeLink(root->find(2), 4, 6));
    three->getLinks()->add(new HelpNodeLink(root, 6, 7));
    // Deleting 1 deletes 2 as well. The root keeps only its link to 3, and 3 loses its link to 1
    // but keeps the ones to itself and to the root.
    delete one;
    ASSERT_EQ(root->getSize(), 1u);
    EXPECT_EQ(root->find(2), nullptr);
    LinkArray &rootLinks = *root->getLinks();
    ASSERT_EQ(rootLinks.getSize(), 1u);
    EXPECT_EQ(rootLinks[0]->getHelpNode(), three);
    LinkArray &threeLinks = *three->getLinks();
    ASSERT_EQ(threeLinks.getSize(), 2u);
    EXPECT_EQ(threeLinks[0]->getHelpNode(), three);
    EXPECT_EQ(threeLinks[1]->getHelpNode(), root);
    delete root;
}

TEST(HelpNode, SelectsInItsOwnSelection)
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode node(nothing);
    // Selecting a HelpNode fills the static HelpNode::selection and leaves the shared Selectable
    // selection and current class unchanged.
    const char *current = Selectable::getCurrentClass();
    unsigned global = Selectable::getSelection().getSize();
    node.select(0);
    EXPECT_EQ(HelpNode::selection.getSize(), 1u);
    EXPECT_EQ(Selectable::getSelection().getSize(), global);
    EXPECT_EQ(Selectable::getCurrentClass(), current);
}

// The node ids of a subtree in pre-order, blank-separated.
std::string idsOf(HelpNode *root)
{
    std::string ids;
    for (HelpNode *node = root; node; node = node->getNext())
        ids += (ids.empty() ? "" : " ") + std::to_string(node->getId());
    return ids;
}


TEST(HelpNode, DocumentNestedFortyThousandLevelsIsReadWrittenAndDeleted)
{
    // Each section holds the next one, the last links to the root; the
    // other resources are left out (the resource manager is slow with many)
    // and are written as the warning texts.
    const unsigned depth = 40000;
    std::string text, expected;
    // Section i lists only i+1, and the last lists none but links 0-1 to section 0. expected is
    // what writing gives: every section gets the warning title and text, an empty ident and its
    // links line.
    for (unsigned i = 0; i < depth; i++) {
        std::string path = "*RyvHelp.help_" + std::to_string(i);
        std::string links = i + 1 < depth ? "" : "0 0 1 ";
        // The written sections value starts with a blank, as the writer puts one before each id.
        std::string sections = i + 1 < depth ? " " + std::to_string(i + 1) : "";
        if (!links.empty())
            text += path + ".hypertextLinks: " + links + "\n";
        if (!sections.empty())
            text += path + ".sections: " + sections + "\n";
        expected += path + ".title: Warning: Inconsistent Help resources.\n" + path + ".ident: \n" +
                    path + ".hypertextLinks: " + links + "\n";
        if (!sections.empty())
            expected += path + ".sections: " + sections + "\n";
        expected += path + ".text: Warning: Inconsistent Help resources.\\n\\\n"
                           "Check the resources file entries.\n\n";
    }
    std::string warnings;
    HelpNode *root = readQuietly(text, warnings);
    EXPECT_EQ(warnings, "");
    HelpNode *deepest = root->find(depth - 1);
    ASSERT_NE(deepest, nullptr);
    // Walking getParent up from the deepest node counts every level, so the whole chain was read.
    unsigned levels = 0;
    for (HelpNode *node = deepest; node; node = node->getParent())
        levels++;
    EXPECT_EQ(levels, depth);
    EXPECT_EQ((*deepest->getLinks())[0]->getHelpNode(), root);
    EXPECT_EQ(written(root), expected);

    // A new section takes 40000, one past the highest id read.
    HelpNode *added = new HelpNode(deepest, 0);
    EXPECT_EQ(added->getId(), depth);
    deepest->add(added);
    delete root;
}

TEST(HelpNode, SectionIdsAreReadAsAtoiReadsThemAndNeverTakenTwice)
{
    // Ids are read as atoi reads them: a leading plus, leading zeros and trailing text such as
    // "3x" pass, and a trailing carriage return does no harm. A word with no number, 0, negatives,
    // repeats and values above 2147483647 are each skipped with one warning.
    struct Case {
        const char *sections;
        const char *ids;
        const char *warnings;
    } cases[] = {
        {"1 2\r", "0 1 2", ""},  // a file with CRLF line ends
        {"+1 02 3x", "0 1 2 3", ""},
        {"2147483647 1", "0 2147483647 1", ""},
        {"x 0 -2 1 1",
         "0 1",
         "Warning: help_0: section \"x\" is not a positive number; skipped.\n"
         "Warning: help_0: section \"0\" is not a positive number; skipped.\n"
         "Warning: help_0: section \"-2\" is not a positive number; skipped.\n"
         "Warning: help_0: section 1 is read already; skipped.\n"},
        {"2147483648 99999999999999999999 1",
         "0 1",
         "Warning: help_0: section \"2147483648\" is out of range; skipped.\n"
         "Warning: help_0: section \"99999999999999999999\" is out of range; skipped.\n"},
    };
    for (const Case &c : cases) {
        std::string warnings;
        HelpNode *root = readQuietly(std::string("*RyvHelp.help_0.sections: ") + c.sections + "\n",
                                     warnings);
        EXPECT_EQ(idsOf(root), c.ids) << c.sections;
        EXPECT_EQ(warnings, c.warnings) << c.sections;
        delete root;
    }
}

TEST(HelpNode, DocumentWithCrLfLineEndsKeepsEverySectionThroughASave)
{
    std::string text = "*RyvHelp.help_0.title: Root\r\n"
                       "*RyvHelp.help_0.sections:  1 2\r\n"
                       "*RyvHelp.help_0.text: root\r\n"
                       "*RyvHelp.help_1.title: One\r\n"
                       "*RyvHelp.help_1.sections:  3\r\n"
                       "*RyvHelp.help_2.title: Two\r\n"
                       "*RyvHelp.help_2.hypertextLinks: 3 0 2 \r\n"
                       "*RyvHelp.help_3.title: Three\r\n";
    std::string warnings;
    // The lines end in CR LF; every section must still be found, 3 as a child of 1 giving the
    // pre-order 0 1 3 2, and 2's link must resolve to 3.
    HelpNode *root = readQuietly(text, warnings);
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(idsOf(root), "0 1 3 2");
    EXPECT_EQ((*root->find(2)->getLinks())[0]->getHelpNode(), root->find(3));

    // The saved form must read back to the same tree.
    HelpNode *saved = readQuietly(written(root), warnings);
    EXPECT_EQ(describe(saved), describe(root));
    delete saved;
    delete root;
}

TEST(HelpNode, EditsOfAnySectionMarkTheWholeDocumentUnsaved)
{
    HelpNode *root = smallTree();
    HelpNode *one = root->find(1);
    EXPECT_FALSE(root->getChangedFlag());
    // Selecting and opening sections in the contents tree is no edit.
    const struct {
        unsigned long flags;
        bool unsaved;
    } cases[] = {{CHANGE_SELECT, false}, {CHANGE_EXPAND, false}, {CHANGE_NAME, true}, {CHANGE_CHILDREN, true}};
    // Only naming and children changes mark the document unsaved. Each section reports the same
    // flag as the root, so marking or resetting any section acts on the whole document.
    for (const auto &c : cases) {
        root->resetChangedFlag();
        one->changed(c.flags);
        EXPECT_EQ(root->getChangedFlag() != 0, c.unsaved) << c.flags;
        EXPECT_EQ(one->getChangedFlag(), root->getChangedFlag()) << c.flags;
    }
    // An edit held elsewhere (the help window's text) marks it without a
    // change announced.
    root->resetChangedFlag();
    root->find(2)->edited();
    EXPECT_TRUE(root->getChangedFlag());
    root->resetChangedFlag();
    EXPECT_FALSE(one->getChangedFlag());
    delete root;
}

// Deleting the highest section would otherwise give its number, which a
// saved header and the designs' help ids still use, to the next new one;
// the document keeps the next free number, in the file too.
TEST(HelpNode, ANumberOnceGivenOutIsNeverGivenToAnotherSection)
{
    std::string warnings;
    HelpNode *root = readQuietly("*RyvHelp.help_0.sections: 1 2\n", warnings);
    // After deleting 2, the highest, the next number is still 3, not 2.
    delete root->find(2);
    HelpNode *added = new HelpNode(root, 0);
    root->add(added);
    EXPECT_EQ(added->getId(), 3u);
    delete added;
    std::string text = written(root);
    // The root's nextId is written as 4, one past the 3 given out, even though that section was
    // deleted again.
    EXPECT_NE(text.find("*RyvHelp.help_0.nextId: 4\n"), std::string::npos) << text;
    HelpNode *again = readQuietly(text, warnings);
    HelpNode *next = new HelpNode(again, 0);
    EXPECT_EQ(next->getId(), 4u);
    delete next;
    // Read back, it is written as it was.
    EXPECT_EQ(written(again), text);
    delete again;
    delete root;
}

TEST(HelpNode, IdentifiersMustBeCIdentifiersThatNoOtherSectionUses)
{
    HelpNode *root = smallTree();  // HID_HELP, HID_ONE and an empty one
    HelpNode *one = root->find(1), *two = root->find(2);
    // identFault accepts a C identifier that no other section uses, including the section's own
    // and an empty one. C and C++ reserved words are refused, but a differently cased word like
    // Delete is allowed, and a trailing blank makes the identifier invalid.
    const struct {
        HelpNode *node;
        const char *ident;
        HelpNode::IdentFault fault;
    } cases[] = {
        {two, "HID_TWO", HelpNode::IdentFault::none},
        {two, "_x9", HelpNode::IdentFault::none},
        {two, "", HelpNode::IdentFault::none},
        {one, "HID_ONE", HelpNode::IdentFault::none},
        {two, "not an ident", HelpNode::IdentFault::notIdentifier},
        {two, "9lives", HelpNode::IdentFault::notIdentifier},
        {two, "HID-TWO", HelpNode::IdentFault::notIdentifier},
        {two, "HID_TWO ", HelpNode::IdentFault::notIdentifier},
        {two, "int", HelpNode::IdentFault::notIdentifier},
        // The header is included by C++ sources too.
        {two, "delete", HelpNode::IdentFault::notIdentifier},
        {two, "class", HelpNode::IdentFault::notIdentifier},
        {two, "nullptr", HelpNode::IdentFault::notIdentifier},
        {two, "Delete", HelpNode::IdentFault::none},
        {two, "HID_ONE", HelpNode::IdentFault::inUse},
        {one, "HID_HELP", HelpNode::IdentFault::inUse},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.node->identFault(c.ident), c.fault) << c.ident;
    // A derived identifier is made unique as well.
    two->setTitle("One");
    // The derived HID_ONE is already section 1's, so the suffix _2 makes it unique.
    EXPECT_STREQ(two->getIdent(), "HID_ONE_2");
    delete root;
}

// A title is one line: it heads a section of every export and is one line
// of the contents tree.
TEST(HelpNode, TitlesAreOneLine)
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode node(nothing);
    // Each line-end character in a title becomes one blank, so CR LF gives two, and an escaped
    // newline read from a file becomes a blank too.
    node.setTitle("RENAMED\n");
    EXPECT_STREQ(node.getTitle(), "RENAMED ");
    node.setName("two\r\nlines");
    EXPECT_STREQ(node.getTitle(), "two  lines");
    std::string warnings;
    HelpNode *read = readQuietly("*RyvHelp.help_0.title: A\\nB\n", warnings);
    EXPECT_STREQ(read->getTitle(), "A B");
    delete read;
}

}  // namespace
