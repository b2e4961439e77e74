// The font chooser's wildcard match and the menus' values from the
// server's font names, without a display.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "editor/resources/FontNames.h"

namespace {

TEST(FontNames, MatchComparesFromTheLeftWithoutGoingBack)
{
    const char *courier = "-adobe-courier-bold-r-normal--14-140-75-75-m-90-iso8859-1";
    struct Case {
        const char *name, *pattern;
        bool matches;
    } cases[] = {
        {courier, "-*-courier-*", true},
        {courier, "-*-*-*-*-*-*-14-*-*-*-*-*-*-*", true},
        {courier, "-*-*-*-*-*-*-12-*-*-*-*-*-*-*", false},
        {courier, "-adobe-courier-*-*-*-*-14-*-*-*-*-*-*-*", true},
        {courier, "-misc-*", false},
        {courier, "-*-times-*", false},
        {"-adobe-courierx-bold", "-*-courier-*", false},
        // Each "*-" stands for one field: no going back to try a later "-".
        {"-b&h-lucida-bold-r", "-*-bold-*", false},
        {courier, "-?dobe-*", true},
        {courier, "-?obe-*", false},
        // A run of "*" and "?" is skipped as one.
        {courier, "-*?*-courier-*", true},
        {courier, "*", true},
        {courier, "-adobe", true},  // the pattern ends first
        {"-adobe", "-adobe-courier-*", true},  // the name ends first
        {"", "-*", true},
        {"fixed", "-*-*-*-*-*-*-*-*-*-*-*-*-*-*", false},  // aliases never match the menus' patterns
        {"fixed", "fix*", true},
        {"fixed", "*ed", true},
        {"fixed", "*x", true},  // the pattern ends first
        {"fixed", "*z", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FontNames::match(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// A matcher that went back to retry each "*" would take exponential time here.
TEST(FontNames, LongNamesMatchInLinearTime)
{
    std::string name(200000, 'a');
    std::string pattern;
    for (int i = 0; i < 2000; i++)
        pattern += "*a";
    pattern += "*b";
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(FontNames::match(name.c_str(), pattern.c_str()));
    EXPECT_TRUE(FontNames::match((name + "b").c_str(), pattern.c_str()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(FontNames, FieldsAreTheMenusValuesEachOnceInOrder)
{
    const char *names[] = {
        "-misc-fixed-medium-r-normal--13-120-75-75-c-70-iso8859-1",
        "-adobe-times-bold-r-normal--8-80-75-75-p-47-iso8859-1",
        "-adobe-courier-medium-r-normal--14-140-75-75-m-90-iso8859-1",
        "-misc-fixed-bold-r-normal--13-120-75-75-c-70-iso8859-1",
        "-adobe-courier-medium-o-normal--100-100-75-75-m-90-iso8859-1",
        "-b&h-lucida-medium-r-normal-sans-0-0-75-75-p-0-iso8859-1",
        "fixed",            // an alias
        "-short-family-x",  // no size field
        "-Zed-Alpha-medium-r-normal--9-90-75-75-p-0-iso8859-1",
    };
    FontNames::Fields f = FontNames::fields(names, int(std::size(names)));
    EXPECT_EQ(f.foundries, (std::vector<std::string>{"Zed", "adobe", "b&h", "misc", "short"}));
    EXPECT_EQ(f.families, (std::vector<std::string>{"Alpha", "courier", "family", "fixed", "lucida", "times"}));
    EXPECT_EQ(f.sizes, (std::vector<std::string>{"0", "8", "9", "13", "14", "100"}));
}

}  // namespace
