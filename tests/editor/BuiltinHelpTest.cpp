// The builder's own help document: the committed source against its help
// file, the help ids of the windows, and the examples that must agree with
// the generator's data files.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "editor/help/BuiltinHelp.h"
#include "tests/editor/Regeneration.h"
#include "tests/editor/WindowDesign.h"
#include "tests/help/HelpTree.h"
#include "tests/support/TempDir.h"

namespace {

// The help file that the source is written from.
const char helpFile[] = "editor/help/BuiltinHelp.hlp";

std::string sourcePath(const std::string &relative) { return WindowDesign::sourcePath(relative); }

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

// The compiled-in text holds the help file's document: sections, texts and
// links alike. The help file is as the help window saves it: a line that the
// window would drop or change (a misspelt resource, say) is not in it.
TEST_F(BuiltinHelpTest, TheCompiledTextIsTheHelpFilesDocument)
{
    std::string file = readText(sourcePath(helpFile));
    std::string fileWarnings;
    std::unique_ptr<HelpNode> document(readQuietly(file, fileWarnings));
    EXPECT_EQ(fileWarnings, "");  // every section read, every link resolved
    EXPECT_EQ(warnings, "");
    EXPECT_EQ(describe(root.get()), describe(document.get()));
    EXPECT_TRUE(written(document.get()) == file) << helpFile << " is not as the help window saves it";
}

TEST_F(BuiltinHelpTest, CommittedSourceIsWhatTheGeneratorWrites)
{
    TempDir out;
    std::string output;
    ASSERT_EQ(runCommand(std::string(GENHELP) + " " + sourcePath(helpFile) + " " + out.file("BuiltinHelp.cpp"), output),
              0)
        << output;
    EXPECT_TRUE(isCommitted(out.file("BuiltinHelp.cpp"), sourcePath("editor/help/BuiltinHelp.cpp"), "builtinhelp"));
}

TEST_F(BuiltinHelpTest, TheGeneratorFailsCleanlyOnBadInput)
{
    TempDir work;
    writeText(work.file("nul.hlp"), std::string("*RyvHelp.help_0.title: A\0B\n", 28));
    struct Case {
        std::string help, source;
        const char *message;
    } cases[] = {
        {work.file("missing.hlp"), work.file("out.cpp"), "cannot read"},
        {work.file("nul.hlp"), work.file("out.cpp"), "NUL byte"},
        {sourcePath(helpFile), work.file("no/out.cpp"), "cannot write"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        std::string output;
        EXPECT_NE(runCommand(std::string(GENHELP) + " " + c.help + " " + c.source, output), 0);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_EQ(work.entries(), "nul.hlp");
    }
}

// Every section has a text, and its links lead to sections over characters
// of that text, in the order of the text.
TEST_F(BuiltinHelpTest, EverySectionHasATextWithItsLinksOverItsCharacters)
{
    for (HelpNode *node = root.get(); node; node = node->getNext()) {
        SCOPED_TRACE(node->getId());
        long length = (long)std::string(node->getText()).size();
        EXPECT_GT(length, 100);
        LinkArray &links = *node->getLinks();
        long after = 0;  // the end of the link before
        for (unsigned i = 0; i < links.getSize(); i++) {
            EXPECT_TRUE(links[i]->getHelpNode()) << i;
            long begin = links[i]->getBegin(), end = links[i]->getEnd();
            EXPECT_TRUE(after <= begin && begin < end && end <= length) << i << ": " << begin << "-" << end;
            after = end;
        }
    }
}

// One resource a line, each of the help part, none continued.
TEST_F(BuiltinHelpTest, EveryLineIsOneResourceOfAHelpSection)
{
    std::istringstream in(builtinHelp);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        lines++;
        size_t colon = line.find(": ");
        ASSERT_NE(colon, std::string::npos) << line;
        std::string resource = line.substr(line.rfind('.', colon) + 1, colon - line.rfind('.', colon) - 1);
        EXPECT_EQ(line.compare(0, 14, "*RyvHelp.help_"), 0) << line;
        EXPECT_TRUE(std::set<std::string>({"title", "ident", "hypertextLinks", "sections", "text"}).count(resource))
            << line;
        EXPECT_NE(line.back(), '\\') << line;
    }
    int sections = 0;
    for (HelpNode *node = root.get(); node; node = node->getNext())
        sections++;
    EXPECT_GT(lines, 4 * sections);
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
        {7, "To find it, give the section an identifier", nullptr},
        {7, "A new subsection has no identifier", nullptr},
    };
    for (const auto &c : cases) {
        std::string text = textOf(c.id);
        EXPECT_NE(text.find(c.says), std::string::npos) << c.id << ": " << c.says;
        if (c.saysNot) {
            EXPECT_EQ(text.find(c.saysNot), std::string::npos) << c.id << ": " << c.saysNot;
        }
    }
}

// The handler that the help gives for showing a section's text compiles
// against the generated program's TqView.h, set as its help handler.
TEST_F(BuiltinHelpTest, TheHelpHandlerExampleCompilesAgainstTheGeneratedCode)
{
    std::string text = textOf(7);
    size_t begin = text.find("#include <cstdio>");
    size_t function = text.find("static void showHelp(Widget w, int helpId)", begin);
    size_t end = text.find("\n}\n", function);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(function, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    TempDir work;
    writeText(work.file("TqView.h"), readText(sourcePath("data/templates/c++/c++.TqView_h.tmpl")));
    writeText(work.file("handler.C"), text.substr(begin, end + 3 - begin) +
                                          "\nint main()\n{\n    TqView::setHelpHandler(showHelp);\n    return 0;\n}\n");
    std::string output;
    EXPECT_EQ(runCommand("cd " + work.path() + " && c++ -Wall -Wextra -Werror -I. -c handler.C", output), 0) << output;
}

}  // namespace
