// The generated files of a small project, compared with the expected files
// kept in tests/fixtures/codegen/golden/<language>. A mismatch prints a
// diff. After a deliberate change of the templates, run the test with
// QUORVEL_UPDATE_GOLDEN=1 to write the new files, and review their diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/codegen/DemoDesign.h"
#include "tests/support/TempDir.h"

namespace {

struct Golden {
    const char *language;
    const char *extension;
};

class GoldenFiles : public ::testing::TestWithParam<Golden> {};

// The unified diff of two files, as diff prints it.
std::string diffOf(const std::string &expected, const std::string &actual)
{
    std::string out = actual + ".diff";
    std::system(("diff -u '" + expected + "' '" + actual + "' >'" + out + "' 2>&1").c_str());
    return readText(out);
}

TEST_P(GoldenFiles, GeneratedFilesAreTheExpectedOnes)
{
    TempDir dir;
    std::string golden = std::string(QUORVEL_FIXTURES "/codegen/golden/") + GetParam().language;
    bool update = std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr;
    for (const std::string &name :
         generateProject(GetParam().language, GetParam().extension, dir.path(), "/work/ask.prj", promptProject())) {
        if (name.rfind("Tq", 0) == 0)
            continue;  // copies of a template as it stands
        std::string actual = dir.file(name.c_str()), expected = golden + "/" + name;
        if (update)
            writeText(expected, readText(actual));
        EXPECT_TRUE(readText(expected) == readText(actual)) << name << " differs:\n" << diffOf(expected, actual);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenFiles, ::testing::Values(Golden{"c", "c"}, Golden{"c++", "C"}),
                         [](const ::testing::TestParamInfo<Golden> &info) {
                             return std::string(info.param.extension) == "C" ? "cxx" : "c";
                         });

}  // namespace
