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

// Names the generated C or C++ code could not use: keywords, what the
// headers of generated code define or declare, the generated code's own
// names and endings, and the forms the compilers keep. Each is refused and
// its free name is the first numbered one (or "widget" where no number
// helps); nearby names stay acceptable.
TEST(WidgetNaming, NamesTheGeneratedCodeCannotUse)
{
    for (const char *name : {"default", "new", "class", "delete", "int", "bool", "and", "main", "open", "close",
                             "getBaseWidget", "baseWidget", "createWidgets", "TqView", "tqInit", "None", "True",
                             "Button1", "Above", "unix", "Window", "Display", "Widget", "XtPointer", "exit", "index",
                             "XmNwidth", "xmFormWidgetClass", "Main_base", "apply_CB", "Main_h", "parent", "args",
                             "n", "self", "quit", "RES_CONVERT", "std", "nullptr_t"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(WidgetNaming::wellFormed(name));
        EXPECT_TRUE(WidgetNaming::reserved(name));
        EXPECT_FALSE(WidgetNaming::acceptable(name));
        EXPECT_EQ(free(name, {}), std::string(name) + "_1");
    }
    // An interface whose create function would be one of the code's own;
    // a widget inside may bear the name.
    for (const char *name : {"Shell", "Widgets", "PixmapFromFile", "PixmapFromData"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(WidgetNaming::reservedForInterface(name));
        EXPECT_FALSE(WidgetNaming::reserved(name));
    }
    EXPECT_FALSE(WidgetNaming::reservedForInterface("Panel"));
    // No number makes these usable: they start over from "widget".
    for (const char *name : {"__x", "_X1"}) {
        EXPECT_TRUE(WidgetNaming::reserved(name));
        EXPECT_EQ(free(name, {}), "widget");
    }
    for (const char *name : {"okButton", "label", "text", "list", "form", "menuBar", "pushButton", "window",
                             "name", "main_1", "Button1_1", "_x", "base", "parent_1"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(WidgetNaming::acceptable(name));
        EXPECT_EQ(free(name, {}), name);
    }
}

// A handler is a member or carries its interface's name: the generated
// functions' parameters and locals may name methods, nothing else reserved may.
TEST(WidgetNaming, MethodNames)
{
    for (const char *name : {"quit", "showHelp", "parent", "w", "apply"})
        EXPECT_TRUE(WidgetNaming::acceptableMethod(name)) << name;
    for (const char *name : {"delete", "open", "None", "apply_CB", "two words", ""})
        EXPECT_FALSE(WidgetNaming::acceptableMethod(name)) << name;
}
