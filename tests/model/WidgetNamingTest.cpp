#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/WidgetNaming.h"

namespace {

std::string free(const std::string &name, const std::set<std::string> &taken)
{
    return WidgetNaming::freeName(name.c_str(), [&](const std::string &n) { return taken.count(n) > 0; });
}

}  // namespace

TEST(WidgetNaming, FormOfAName)
{
    struct Case {
        std::string name;
        bool ok;
    } cases[] = {
        {"pushButton", true},       {"_a9", true},          {std::string(32, 'a'), true},
        {std::string(33, 'a'), false}, {"", false},         {"9lives", false},
        {"a-b", false},             {"a b", false},         {"\xe4rger", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WidgetNaming::wellFormed(c.name.c_str()), c.ok) << '"' << c.name << '"';
}

TEST(WidgetNaming, FirstFreeCandidate)
{
    std::string n30(30, 'n'), n32(32, 'm');
    std::set<std::string> n30Taken = {n30};
    for (int i = 1; i <= 9; i++)
        n30Taken.insert(n30 + "_" + std::to_string(i));
    struct Case {
        const char *what;
        std::string name;
        std::set<std::string> taken;
        std::string expect;
    } cases[] = {
        {"free name stays", "label", {"pushButton"}, "label"},
        {"counter climbs past taken", "pushButton", {"pushButton", "pushButton_1"}, "pushButton_2"},
        {"taken 32 characters", n32, {n32}, "widget"},
        {"taken 32 characters, widget taken", n32, {n32, "widget"}, "widget_1"},
        {"33 characters", std::string(33, 'x'), {}, "widget"},
        {"30 characters: N_10 would be too long", n30, n30Taken, "widget"},
        {"leading digit", "9lives", {}, "widget"},
        {"bad character", "a-b", {"widget"}, "widget_1"},
        {"empty", "", {}, "widget"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(free(c.name, c.taken), c.expect) << c.what;
}
