// Reading the array name of an XPM file's C text, and which file names an
// #include line can hold.
#include "codegen/XpmSource.h"

#include <gtest/gtest.h>

namespace {

TEST(XpmSourceTest, TheArrayNameIsTheFirstArrayOfStringsDeclared)
{
    struct Case {
        const char *text;
        const char *name;
    } cases[] = {
        {"/* XPM */\nstatic char *logo[] = {\n\"1 1 1 1\"};\n", "logo"},
        {"/* XPM */\nstatic const char * pic_xpm [ ] = {\"1 1 1 1\"};", "pic_xpm"},
        {"static char * const x[] = {0};", "x"},
        // Comments and strings that look like declarations are passed over.
        {"/* static char *fake[] */\n// char *fake2[]\nstatic char *real[] = {\"char *no[]\"};", "real"},
        {"#define X char *macro[]\nstatic char *after[] = {};", "after"},
        {"static int width = 2;\nstatic char *second[] = {};", "second"},
        {"! XPM2\n2 1 2 1\n  c None\n", ""},
        {"static char *unterminated = \"", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.name, XpmSource::arrayName(c.text)) << c.text;
}

TEST(XpmSourceTest, IncludableNamesHoldLettersDigitsAndFewMarks)
{
    for (const char *name : {"pic.xpm", "d1/pic.xpm", "/abs/a-b_c+1.xpm"})
        EXPECT_TRUE(XpmSource::includable(name)) << name;
    for (const char *name : {"", "a\"b.xpm", "a b.xpm", "a\\b.xpm", "a\nb.xpm", "a$b.xpm", "a:b.xpm", "\xc3\xa9.xpm"})
        EXPECT_FALSE(XpmSource::includable(name)) << name;
}

}  // namespace
