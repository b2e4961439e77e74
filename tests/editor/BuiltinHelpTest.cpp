// The builder's own help document as the read-only help window reads it
// from the built-in resource text: its sections with their places, titles,
// identifiers and links, the help ids of the windows, and the examples that
// must agree with the generator's data files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "editor/help/BuiltinHelp.h"
#include "tests/editor/WindowDesign.h"
#include "tests/help/HelpTree.h"
#include "tests/support/TempDir.h"

namespace {

struct Link {
    unsigned target;
    const char *words;  // the linked characters of the text
};

struct Section {
    unsigned id;
    int parent;  // -1 for the root
    const char *title, *ident;
    std::vector<Link> links;  // in text order
};

// In pre-order, so each parent's rows give its children's order.
const Section document[] = {
    {0, -1, "Quorvel 1.0", "HID_TOP",
     {{9, "Release Notes"}, {7, "Using Help"}, {22, "Getting Started"}, {29, "Extended Features"}}},
    {9, 0, "Release Notes", "HID_RELEASE_NOTES",
     {{6, "WYSIWYG view"}, {27, "widget resource editor"}, {26, "widget tree browser"}, {36, "templates"},
      {35, "links"}, {30, "adaptable"}, {28, "Code Generation"}}},
    {7, 0, "Using Help", "HID_USING_HELP", {}},
    {22, 0, "Getting Started", "HID_USING_HELP",
     {{26, "widget tree browser"}, {27, "widget resource editor"}, {6, "WYSIWYG view"}, {24, "Projects"},
      {25, "Creating Interfaces"}, {4, "Drag & Drop"}, {5, "Icon and Tree View"}, {28, "Code Generation"}}},
    {24, 22, "Projects", "HID_PROJECTS",
     {{30, "code generation"}, {15, "Project Settings"}, {15, "Project Settings"}, {2, "New Project"},
      {1, "Main Window"}, {15, "Project Settings"}}},
    {25, 22, "Creating Interfaces", "HID_CREATING_INTERFACES",
     {{1, "Main Window"}, {14, "Widget Palette"}, {4, "Drag & Drop"}, {6, "WYSIWYG view"}, {5, "Icon and Tree View"},
      {36, "template palette"}, {6, "WYSIWYG view"}, {6, "WYSIWYG view"}}},
    {26, 22, "Browse Widget Trees", "HID_BROWSE_WIDGET_TREES",
     {{1, "Main Window"}, {4, "Drag & Drop"}}},
    {27, 22, "Change the Properties of Widgets", "HID_CHANGE_THE_PROPERTIES_OF_WIDGETS",
     {{3, "widget resource editor"}, {5, "Icon and Tree View"}, {6, "WYSIWYG View"}, {11, "Font Chooser"},
      {10, "Color Select"}, {13, "Text Editor"}}},
    {6, 22, "WYSIWYG View", "HID_WYSIWYG_VIEW",
     {{1, "Main Window"}, {4, "Drag & Drop"}, {12, "Menu Editor"}}},
    {4, 22, "Drag & Drop", "HID_DRAG___DROP",
     {{5, "Icon and Tree View"}, {6, "WYSIWYG view"}}},
    {5, 22, "Icon and Tree View", "HID_ICON_AND_TREE_VIEW",
     {{26, "widget tree browser"}, {12, "Menu Editor"}, {3, "resource editor"}, {1, "Main Window"}}},
    {28, 22, "Code Generation", "HID_CODE_GENERATION",
     {{17, "Generate Dialog"}, {1, "Main Window"}}},
    {29, 0, "Extended Features", "HID_EXTENDED_FEATURES",
     {{35, "Reusable Components"}, {36, "Using Widget Templates"}, {30, "Adaption of Code Generation"}}},
    {35, 29, "Reusable Components", "HID_REUSABLE_COMPONENTS", {}},
    {36, 29, "Using Widget Templates", "HID_USING_WIDGET_TEMPLATE", {}},
    {30, 29, "Adaption of Code Generation", "HID_ADAPTION_OF_CODE_GENERATION", {}},
    {31, 30, "Toplevel file", "HID_TOPLEVEL_FILE", {}},
    {33, 30, "Substitutions", "HID_SUBSECTION", {}},
    {34, 30, "Interfaces", "HID_INTERFACES", {}},
    {32, 30, "Imakefile and Main Program", "HID_IMAKEFILE_AND_MAIN_PROGRAM", {}},
    {8, 0, "Windows", "HID_WINDOWS",
     {{1, "Main Window"}, {3, "Widget Resource Editor"}}},
    {1, 8, "Main Window", "HID_MAIN_WINDOW",
     {{2, "New Project"}, {21, "File Selection Box"}, {15, "Project Settings"}, {17, "Generate Dialog"},
      {20, "Execute Dialog"}, {14, "Widget Palette"}, {18, "grid"}, {6, "WYSIWYG views"}, {5, "Icon and Tree View"}}},
    {2, 1, "New Project", "HID_NEW_PROJECT",
     {{15, "Project Settings"}}},
    {15, 1, "Project Settings", "HID_PROJECT_SETTINGS",
     {{36, "template palette"}, {30, "Adaption of Code Generation"}, {28, "Code Generation"}}},
    {17, 1, "Generate Dialog", "HID_GENERATE_DIALOG", {}},
    {18, 1, "Grid Dialog", "HID_GRID_DIALOG",
     {{6, "WYSIWYG view"}}},
    {19, 1, "Overwrite Dialog", "HID_OVERWRITE_DIALOG", {}},
    {20, 1, "Execute Dialog", "HID_EXECUTE_DIALOG", {}},
    {3, 8, "Widget Resource Editor", "HID_WIDGET_RESOURCE_EDITOR",
     {{27, "Change the Properties of Widgets"}}},
    {10, 8, "Color Select", "HID_COLOR_SELECT", {}},
    {11, 8, "Font Chooser", "HID_FONT_CHOOSER", {}},
    {12, 8, "Menu Editor", "HID_MENU_EDITOR", {}},
    {13, 8, "Text Editor", "HID_TEXT_EDITOR", {}},
    {14, 8, "Widget Palette", "HID_WIDGET_PALETTE", {}},
    {21, 8, "File Selection Box", "HID_FILE_SELECTION_BOX", {}},
};

class BuiltinHelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.reset(readQuietly(builtinHelp, warnings));
        ASSERT_TRUE(root);
    }

    std::string textOf(unsigned id)
    {
        HelpNode *node = root->find(id);
        return node ? node->getText() : "";
    }

    // The words of a file, blank-separated, one line per row of count words.
    static std::string rows(const std::string &path, unsigned count)
    {
        std::istringstream in(readText(path));
        std::string word, all;
        for (unsigned n = 1; in >> word; n++)
            all += word + (n % count ? " " : "\n");
        return all;
    }

    std::unique_ptr<HelpNode> root;
    std::string warnings;
};

TEST_F(BuiltinHelpTest, EverySectionInItsPlaceWithTitleIdentifierAndLinksOverTheirWords)
{
    EXPECT_EQ(warnings, "");  // every link resolved
    HelpNode *node = root.get();
    for (const Section &s : document) {
        ASSERT_TRUE(node) << "missing " << s.id;
        EXPECT_EQ(node->getId(), s.id);
        SCOPED_TRACE(s.id);
        EXPECT_EQ(node->getParent() ? (int)node->getParent()->getId() : -1, s.parent);
        EXPECT_STREQ(node->getTitle(), s.title);
        EXPECT_STREQ(node->getIdent(), s.ident);
        EXPECT_GT(strlen(node->getText()), 100u);
        std::string text = node->getText();
        LinkArray &links = *node->getLinks();
        ASSERT_EQ(links.getSize(), s.links.size());
        for (unsigned i = 0; i < links.getSize(); i++) {
            ASSERT_TRUE(links[i]->getHelpNode());
            EXPECT_EQ(links[i]->getHelpNode()->getId(), s.links[i].target) << i;
            long begin = links[i]->getBegin(), end = links[i]->getEnd();
            ASSERT_TRUE(0 <= begin && begin < end && end <= (long)text.size()) << i;
            EXPECT_EQ(text.substr(begin, end - begin), s.links[i].words) << i;
            if (i) {
                EXPECT_LE(links[i - 1]->getEnd(), begin) << i;  // in text order
            }
        }
        node = node->getNext();
    }
    EXPECT_EQ(node, nullptr);
}

// One resource a line, each of the help part, none continued.
TEST_F(BuiltinHelpTest, EveryLineIsOneResourceOfAHelpSection)
{
    std::istringstream in(builtinHelp);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        lines++;
        size_t colon = line.find(":\t");
        ASSERT_NE(colon, std::string::npos) << line;
        std::string resource = line.substr(line.rfind('.', colon) + 1, colon - line.rfind('.', colon) - 1);
        EXPECT_EQ(line.compare(0, 14, "*RyvHelp.help_"), 0) << line;
        EXPECT_TRUE(std::set<std::string>({"title", "ident", "hypertextLinks", "sections", "text"}).count(resource))
            << line;
        EXPECT_NE(line.back(), '\\') << line;
    }
    EXPECT_GT(lines, 4 * (int)(sizeof document / sizeof *document));
    EXPECT_EQ(std::string(builtinHelp).back(), '\n');
}

TEST_F(BuiltinHelpTest, EveryHelpIdThatAWindowUsesIsASection)
{
    // Ids given by hand-written code: the tutorial, help on help, and the
    // Help buttons and file boxes of the windows.
    std::set<int> ids = {0, 1, 2, 3, 7, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
    for (const std::string &name : WindowDesign::windows()) {
        WindowDesign design(name);
        ASSERT_EQ(design.error(), "") << name;
        for (const WindowDesign::Placed &w : design.widgets())
            if (w.helpId >= 0)
                ids.insert(w.helpId);
    }
    for (int id : ids)
        EXPECT_TRUE(root->find(id)) << id;
}

// The sections on adapting the code generation show the data files that the
// generator reads.
TEST_F(BuiltinHelpTest, TheLanguageListAndTemplateListShownAreTheInstalledOnes)
{
    std::string languages = rows(WindowDesign::sourcePath("data/lang.cf"), 3);
    std::string list = rows(WindowDesign::sourcePath("data/templates/c++/c++.tmpl"), 4);
    ASSERT_NE(languages, "");
    ASSERT_NE(list, "");
    EXPECT_NE(textOf(30).find("\n\n" + languages + "\n"), std::string::npos) << languages;
    EXPECT_NE(textOf(31).find("\n\n" + list + "\n"), std::string::npos) << list;
}

// What the texts say the program does, where it once said otherwise; and
// how a project's own help is written and reached from the program made
// of the project.
TEST_F(BuiltinHelpTest, TextsSayWhatTheProgramDoes)
{
    const struct {
        unsigned id;
        const char *says, *saysNot;
    } cases[] = {
        {15, "The ... button beside Source Path", "The buttons beside the fields"},
        {20, "right side of this dialog", nullptr},
        {24, "F1 over any widget", "widget that has a help section"},
        {7, "HELPFILE line", "unless the project names another"},
        {7, "HELPID", nullptr},
        {7, "kiv_hlp.h", nullptr},
        {7, "setHelpHandler", nullptr},
    };
    for (const auto &c : cases) {
        std::string text = textOf(c.id);
        EXPECT_NE(text.find(c.says), std::string::npos) << c.id << ": " << c.says;
        if (c.saysNot) {
            EXPECT_EQ(text.find(c.saysNot), std::string::npos) << c.id << ": " << c.saysNot;
        }
    }
}

}  // namespace
