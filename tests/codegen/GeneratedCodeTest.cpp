// The generated code of a project using many widget classes compiles
// without warnings in both languages, builds the designed widget tree, and
// builds with xmkmf and make into a program whose window maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "tests/codegen/DemoDesign.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/XFixture.h"

namespace {

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class GeneratedCode : public XFixture, public ::testing::WithParamInterface<GeneratedLanguage> {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        generateDemo(GetParam().name, GetParam().extension, dir.path());
    }

    TempDir dir;
};

// The lines of output that begin with prefix, sorted.
std::vector<std::string> linesWith(const std::string &output, const std::string &prefix)
{
    std::vector<std::string> lines;
    for (const std::string &line : linesOf(output))
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    std::sort(lines.begin(), lines.end());
    return lines;
}

// What the driver prints of the demo's Main, in which Panel is a frame: its
// designed widgets, their quick-help texts and their help identifiers.
struct DriverLines {
    std::vector<std::string> tree, quickHelp, help;
    std::set<std::string> names;
};

DriverLines expectedOfDemo()
{
    DriverLines e;
    for (const DesignInterface &d : demoProject()) {
        for (const std::string &line : expectedTree(d)) {
            if (line.rfind("- Panel ", 0) == 0)
                continue;
            e.tree.push_back(line);
            e.names.insert(line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1));
        }
        for (const DesignWidget &w : d.widgets) {
            if (w.quickHelp) {
                std::string text = w.quickHelp;
                std::replace(text.begin(), text.end(), '\n', '|');
                e.quickHelp.push_back("quick " + std::string(w.input.name) + " " + text);
            }
            if (w.input.helpId >= 0)
                e.help.push_back("help " + std::to_string(w.input.helpId) + " " + w.input.name);
        }
    }
    std::sort(e.tree.begin(), e.tree.end());
    std::sort(e.quickHelp.begin(), e.quickHelp.end());
    std::sort(e.help.begin(), e.help.end());
    return e;
}

TEST_P(GeneratedCode, CompilesWithoutWarningsAndBuildsTheDesignedTree)
{
    std::string output;
    ASSERT_EQ(0, compileDriver(dir.path(), GetParam(), QUORVEL_FIXTURES "/codegen", output)) << output;
    ASSERT_EQ(0, runIn(dir.path(), "./driver", output)) << output;

    DriverLines expected = expectedOfDemo();
    std::vector<std::string> built;
    for (const std::string &line : linesOf(output)) {
        std::string name = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
        if (line.rfind("quick ", 0) != 0 && line.rfind("help ", 0) != 0 && expected.names.count(name))
            built.push_back(line);
    }
    std::sort(built.begin(), built.end());
    EXPECT_EQ(expected.tree, built) << output;
    // The texts come from the resource file, the identifiers from the code.
    EXPECT_EQ(expected.quickHelp, linesWith(output, "quick ")) << output;
    EXPECT_EQ(expected.help, linesWith(output, "help ")) << output;
}

TEST_P(GeneratedCode, BuildsWithImakeAndRunsUntilItsWindowMaps)
{
    XWindowAttributes a{};
    ASSERT_EQ("", buildAndRunUntilWindowMaps(display, dir.path(), "./demo", "Quorvel demo", a));
    // The size is the form's, which only the resource file gives.
    EXPECT_EQ(420, a.width);
    EXPECT_EQ(300, a.height);
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneratedCode, ::testing::ValuesIn(generatedLanguages),
                         [](const ::testing::TestParamInfo<GeneratedLanguage> &info) {
                             return languageTestName(info.param);
                         });

}  // namespace
