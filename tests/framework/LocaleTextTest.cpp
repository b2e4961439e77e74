// Program texts, font lists and text positions in the "C" locale and in a
// UTF-8 locale.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/LocaleText.h"
#include "tests/support/ScopedLocale.h"

namespace {

const char mixed[] = "\xC3\xBC \xC3\xA9 \xE2\x82\xAC \xE2\x80\x94 see";  // "ü é € — see"

TEST(LocaleText, ProgramTextsAndFontListsFollowTheLocale)
{
    const char lines[] = "*defaultFontList:\t-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-iso8859-1\n"
                         "*RyvHelp*text.fontList: -adobe-times-medium-r-normal--14-*-*-*-*-*-ISO8859-1\n"
                         "*font:\t-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-iso8859-1\n"
                         "*other.fontList:\tfixed\n"
                         "*koi.fontList:\t-misc-fixed-medium-r-*-*-13-*-*-*-*-*-koi8-r\n"
                         "*Box.labelFontList:\t-adobe-helvetica-bold-r-normal--14-140-75-75-p-82-iso8859-1";
    const std::string any = ";-*-*-*-*-*--*-*-*-*-*-*-*-*";
    const std::string utf8Sets =
        "*defaultFontList:\t-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-*-*;-*-*-medium-r-normal--12-*-*-*-*-*-*-*" + any +
        ":\n"
        "*RyvHelp*text.fontList: -adobe-times-medium-r-normal--14-*-*-*-*-*-*-*;-*-*-medium-r-normal--14-*-*-*-*-*-*-*" +
        any +
        ":\n"
        "*font:\t-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-iso8859-1\n"
        "*other.fontList:\tfixed\n"
        "*koi.fontList:\t-misc-fixed-medium-r-*-*-13-*-*-*-*-*-koi8-r\n"
        "*Box.labelFontList:\t-adobe-helvetica-bold-r-normal--14-140-75-75-p-82-*-*;-*-*-medium-r-normal--14-*-*-*-*-*-*-*" +
        any + ":";
    struct {
        const char *locale;
        const char *section;  // "§", ISO 8859-1 in the program
        std::string fonts;
    } cases[] = {
        {"C", "\xA7", lines},
        {"C.UTF-8", "\xC2\xA7", utf8Sets},
    };
    for (const auto &c : cases) {
        ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.available()) << c.locale;
        EXPECT_EQ(LocaleText::fromLatin1("\"!\xA7$%"), std::string("\"!") + c.section + "$%") << c.locale;
        EXPECT_EQ(LocaleText::fromLatin1("plain"), "plain") << c.locale;
        EXPECT_EQ(LocaleText::withFontSets(lines), c.fonts) << c.locale;
    }
}

// The fonts after a family's for the charsets it lacks keep its height:
// in pixels where it gives them, else in points.
TEST(LocaleText, FallbackFontsKeepTheHeight)
{
    const std::string any = ";-*-*-*-*-*--*-*-*-*-*-*-*-*";
    struct {
        const char *font;
        std::string fallback;
    } cases[] = {
        {"-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-*-*", "-*-*-medium-r-normal--13-*-*-*-*-*-*-*" + any},
        {"-adobe-times-bold-r-normal--*-140-*-*-*-*-*-*", "-*-*-medium-r-normal--*-140-*-*-*-*-*-*" + any},
        {"-adobe-*-*", "-*-*-medium-r-normal--*-*-*-*-*-*-*-*" + any},
        {"fixed", "-*-*-medium-r-normal--*-*-*-*-*-*-*-*" + any},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LocaleText::fallbackFonts(c.font), c.fallback) << c.font;
}

TEST(LocaleText, PositionsCountCharactersOfTheLocale)
{
    struct {
        const char *locale;
        long bytes;       // of the text before "see"
        long characters;  // the same place as the text widget counts it
    } cases[] = {
        {"C", 14, 14},
        {"C.UTF-8", 14, 8},
    };
    for (const auto &c : cases) {
        ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.available()) << c.locale;
        EXPECT_EQ(LocaleText::characters(mixed, c.bytes), c.characters) << c.locale;
        EXPECT_EQ(LocaleText::bytes(mixed, c.characters), c.bytes) << c.locale;
        // Past the end, and from a byte that starts no character: one each.
        EXPECT_EQ(LocaleText::bytes(mixed, c.characters + 6), c.bytes + 6) << c.locale;
        EXPECT_EQ(LocaleText::characters(mixed, c.bytes + 6), c.characters + 6) << c.locale;
        EXPECT_EQ(LocaleText::characters("\xFF\xFE" "a", 3), 3) << c.locale;
    }
}

}  // namespace
