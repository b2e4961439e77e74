// The choice of kind by resource type, attributes, flags and saved records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "designfile/YRecords.h"
#include "framework/core/View.h"
#include "tests/model/LresTestSupport.h"

namespace {

// UnitType is left out on purpose, so its resources get no kind in these tests.
const char *const table =
    "Boolean\n  XmFALSE 0\n  XmTRUE 1\nend\n"
    "Alignment\n  XmALIGNMENT_BEGINNING 0\n  XmALIGNMENT_CENTER 1\nend\n";

class LresKindTest : public ::testing::Test {
protected:
    // The enumeration table belongs to the process and other tests replace it, so each test here
    // reads it again.
    void SetUp() override { useEnumTable(table); }
};

TEST_F(LresKindTest, TypeChoosesTheKind)
{
    // The kind depends on the name as well as the type: numChildren of type Cardinal gets none
    // while columns gets LresNumber, and Boolean stays LresBoolean even though the table lists it;
    // a null kind means makeResource returns nullptr.
    struct Case {
        const char *name, *type, *kind;  // kind null: not editable
    } cases[] = {
        {"numChildren", "Cardinal", nullptr},
        {"columns", "Cardinal", "LresNumber"},
        {"width", "Dimension", "LresNumber"},
        {"x", "HorizontalPosition", "LresNumber"},
        {"cursorPosition", "TextPosition", "LresNumber"},
        {"labelString", "XmString", "LresXmString"},
        {"sensitive", "Boolean", "LresBoolean"},  // listed in the table too
        {"input", "Bool", "LresBoolean"},
        {"activateCallback", "Callback", "LresCallback"},
        {"alignment", "Alignment", "LresEnum"},
        {"topWidget", "Widget", "LresRelation"},
        {"menuHelpWidget", "MenuWidget", "LresRelation"},
        {"labelPixmap", "PrimForegroundPixmap", "LresPixmap"},
        {"backgroundPixmap", "Pixmap", "LresPixmap"},
        {"background", "Pixel", "LresPixel"},
        {"selectColor", "SelectColor", "LresPixel"},
        {"fontList", "FontList", "LresFontList"},
        {"renderTable", "LabelRenderTable", "LresFontList"},
        {"accelerator", "String", "LresString"},
        {"mnemonic", "KeySym", "LresCvtFromString"},
        {"translations", "TranslationTable", "LresCvtFromString"},
        {"items", "XmStringTable", "LresCvtFromString"},
        {"colormap", "Colormap", nullptr},
        {"unitType", "UnitType", nullptr},  // not in this table
    };
    for (const Case &c : cases) {
        // Without a size, the resource is as wide as a long.
        auto r = makeResource(c.name, c.type);
        if (!c.kind) {
            EXPECT_EQ(r, nullptr) << c.type;
            continue;
        }
        ASSERT_NE(r, nullptr) << c.type;
        EXPECT_STREQ(r->getClassName(), c.kind) << c.type;
        EXPECT_STREQ(r->getName(), c.name);
        // A new resource of any kind starts as the default, unchanged, with value 0.
        EXPECT_TRUE(r->isDefault());
        EXPECT_FALSE(r->hasChanged());
        EXPECT_EQ(r->getValue(), 0);
        // isRelation is true for the LresRelation kind only.
        EXPECT_EQ(r->isRelation(), std::strcmp(c.kind, "LresRelation") == 0) << c.type;
    }
}

// Each type offers its attributes in a fixed order, and the first one offered is the fallback.
TEST_F(LresKindTest, AttributesOfferedAndChosenByName)
{
    struct Case {
        const char *type;
        std::vector<const LresAttribute *> offered;
    } cases[] = {
        {"Int", {&LresAttribute::attrPrivate, &LresAttribute::attrPublic}},
        {"Callback", {&LresAttribute::attrMethod, &LresAttribute::attrManage}},
        {"Widget", {&LresAttribute::attrPrivate}},
        {"Pixmap", {&LresAttribute::attrLoad, &LresAttribute::attrInclude}},
        {"FontList", {&LresAttribute::attrPrivate, &LresAttribute::attrPublic}},
    };
    for (const Case &c : cases) {
        auto r = makeResource("r", c.type);
        TArray<const LresAttribute> offered = r->getPossibleAttributes();
        ASSERT_EQ(offered.getSize(), c.offered.size()) << c.type;
        for (unsigned i = 0; i < offered.getSize(); i++)
            EXPECT_EQ(offered[i], c.offered[i]) << c.type;
        // No attribute is chosen until setAttribute is called.
        EXPECT_EQ(r->getAttribute(), nullptr);

        r->setAttribute(c.offered.back()->getName());
        EXPECT_EQ(r->getAttribute(), c.offered.back()) << c.type;
        // A name the kind does not offer falls back to the first one offered: for Callback the
        // attribute becomes attrMethod, while for Pixmap it becomes attrLoad.
        r->setAttribute("load");  // offered by pixmaps only
        EXPECT_EQ(r->getAttribute(), std::strcmp(c.type, "Pixmap") ? c.offered[0]
                                                                  : &LresAttribute::attrLoad);
    }
    // Identity, not text, tells attributes apart.
    EXPECT_STREQ(LresAttribute::attrInterface.getName(), "interface");
}

// The test releases both the record and its value with std::free, so the caller owns both.
TEST_F(LresKindTest, SavedRecordCarriesNameTextAndAttribute)
{
    auto callback = makeResource("activateCallback", "Callback");
    callback->setString("onActivate");
    _YResource *record = callback->createYResource();
    EXPECT_STREQ(record->name, "activateCallback");
    EXPECT_STREQ(record->value, "onActivate");
    // With no attribute chosen, the record's type is the kind's default: "method" for callbacks
    // and "private" for this enumeration.
    EXPECT_STREQ(record->type, "method");  // no attribute chosen: the kind's default
    EXPECT_EQ(record->next, nullptr);
    std::free(record->value);
    std::free(record);

    auto number = makeResource("width", "Dimension", 2);
    number->setString("40");
    number->setAttribute("public");
    record = number->createYResource();
    EXPECT_STREQ(record->value, "40");
    EXPECT_STREQ(record->type, "public");
    std::free(record->value);
    std::free(record);

    auto alignment = makeResource("alignment", "Alignment", 1);  // no identifier yet
    record = alignment->createYResource();
    // An enumeration resource with no identifier set saves an empty value.
    EXPECT_STREQ(record->value, "");
    EXPECT_STREQ(record->type, "private");
    std::free(record->value);
    std::free(record);
}

// Counts the updates a resource sends to its views.
class CountingView : public View {
public:
    // The View constructor registers the view with the model; the test never deletes it.
    explicit CountingView(Model *m) : View(m) {}
    void update(unsigned long flags) override
    {
        updates++;
        lastFlags = flags;
    }
    int updates = 0;
    unsigned long lastFlags = 0;
};

TEST_F(LresKindTest, DefaultFromTheWidgetAndValuesFromTheUser)
{
    auto r = makeResource("width", "Dimension", 2);
    auto *view = new CountingView(r.get());  // owned by the resource
    // setAsDefault stores the value and then tells the views again, so two updates arrive and the
    // last one carries CHANGE_VALUE.
    r->setAsDefault(5);
    EXPECT_EQ(r->getValue(), 5);
    EXPECT_TRUE(r->isDefault());
    EXPECT_FALSE(r->hasChanged());
    EXPECT_EQ(view->updates, 2);  // once by setValue, once by setAsDefault
    EXPECT_EQ(view->lastFlags, CHANGE_VALUE);

    // A value typed by the user clears the default flag and sets the changed flag.
    r->setString("7");
    EXPECT_FALSE(r->isDefault());
    EXPECT_TRUE(r->hasChanged());
    // setDefault only flips the flag; updates goes from 2 to 3 because of setString.
    r->setDefault(1);
    EXPECT_TRUE(r->isDefault());
    EXPECT_EQ(view->updates, 3);  // setDefault tells nobody

    // setValues writes at args[n] and then increments n: with n == 1 it fills args[1] and leaves n
    // == 2, and the value is 7 because setDefault did not reset it.
    Arg args[2];
    unsigned n = 1;
    r->setValues(args, n);
    EXPECT_EQ(n, 2u);
    EXPECT_STREQ(args[1].name, "width");
    EXPECT_EQ(args[1].value, 7);
}

TEST_F(LresKindTest, CoreNamesAndOrderByName)
{
    // isCore depends on the name only and treats case as significant: "x" is core and "X" is not.
    for (const char *name : {"x", "accelerators", "ancestorSensitive", "backgroundPixmap"})
        EXPECT_TRUE(Lresource::isCore(makeResource(name, "Int").get())) << name;
    for (const char *name : {"foreground", "X", "labelString"})
        EXPECT_FALSE(Lresource::isCore(makeResource(name, "Int").get())) << name;

    // The sort is by name, so alignment < borderWidth < x, although they are added as c, a, b.
    auto b = makeResource("borderWidth", "Dimension", 2);
    auto a = makeResource("alignment", "Alignment", 1);
    auto c = makeResource("x", "HorizontalPosition", 2);
    TSortArray<Lresource> list;
    list.add(c.get());
    list.add(a.get());
    list.add(b.get());
    list.sort();
    EXPECT_EQ(list[0], a.get());
    EXPECT_EQ(list[1], b.get());
    EXPECT_EQ(list[2], c.get());
}

// What the resource editor asks before it sets anything: whether a text
// would be taken, and why not.
TEST_F(LresKindTest, AcceptedTextsAndWhyOthersAreNot)
{
    // Each case gives the resource, the text and the expected reason, or null when the text is
    // accepted; the checks cover the size's signed or unsigned range, surrounding spaces, some
    // names with tighter upper bounds but the type's own lower bound, out-of-range texts quoted
    // whole, callback names usable in generated code up to 32 characters and refused from 256,
    // widget names up to 32, and strings of any length.
    struct Case {
        const char *name, *type;
        unsigned size;
        std::string text;
        const char *why;  // null: accepted
    } cases[] = {
        {"width", "Dimension", 2, "65535", nullptr},
        {"width", "Dimension", 2, " 12 ", nullptr},
        {"width", "Dimension", 2, "65536", "65536 is out of range (0 to 65535)"},
        {"width", "Dimension", 2, "-1", "-1 is out of range (0 to 65535)"},
        {"x", "HorizontalPosition", 2, "-32768", nullptr},
        {"x", "HorizontalPosition", 2, "32768", "32768 is out of range (-32768 to 32767)"},
        {"columns", "Short", 2, "12abc", "\"12abc\" is not a number"},
        {"columns", "Short", 2, "", "\"\" is not a number"},
        // Sizes the toolkit sums or multiplies in 16 bits, and the wait for a
        // window manager.
        {"highlightThickness", "HorizontalDimension", 2, "1000", nullptr},
        {"marginWidth", "HorizontalDimension", 2, "1001", "1001 is out of range (0 to 1000)"},
        {"visibleItemCount", "Int", 4, "2147483647", "2147483647 is out of range (-2147483648 to 1000)"},
        {"wmTimeout", "Int", 4, "10001", "10001 is out of range (-2147483648 to 10000)"},
        {"count", "Int", 4, "-2147483648", nullptr},
        {"count", "Int", 4, "2147483648", "2147483648 is out of range (-2147483648 to 2147483647)"},
        {"cursorPosition", "TextPosition", 8, "99999999999", nullptr},
        {"cursorPosition", "TextPosition", 8, "99999999999999999999",
         "99999999999999999999 is out of range (-9223372036854775808 to 9223372036854775807)"},
        {"cursorPosition", "TextPosition", 8, "-99999999999999999999",
         "-99999999999999999999 is out of range (-9223372036854775808 to 9223372036854775807)"},
        {"width", "Dimension", 2, "99999999999999999999", "99999999999999999999 is out of range (0 to 65535)"},
        {"sensitive", "Boolean", 1, "1", nullptr},
        {"alignment", "Alignment", 1, "XmALIGNMENT_CENTER", nullptr},
        {"alignment", "Alignment", 1, "XmALIGNMENT_END", "\"XmALIGNMENT_END\" is no value of Alignment"},
        {"activateCallback", "Callback", 8, std::string(32, 'm'), nullptr},
        {"activateCallback", "Callback", 8, std::string(33, 'm'),
         "the callback method 'mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm' cannot be used in generated code; rename it"},
        {"activateCallback", "Callback", 8, std::string(256, 'm'), "longer than 255 characters"},
        {"labelPixmap", "Pixmap", 8, std::string(256, 'p'), "longer than 255 characters"},
        {"topWidget", "Widget", 8, std::string(32, 'w'), nullptr},
        {"topWidget", "Widget", 8, std::string(33, 'w'), "longer than 32 characters"},
        {"title", "String", 8, std::string(1000, 's'), nullptr},
        {"labelString", "XmString", 8, "two\nlines", nullptr},
    };
    for (const Case &c : cases) {
        // Failures are labelled with the name and the first 40 characters of the text.
        SCOPED_TRACE(std::string(c.name) + " " + c.text.substr(0, 40));
        auto r = makeResource(c.name, c.type, c.size);
        ASSERT_TRUE(r);
        // accepts only checks the text: it must leave both the text and the default flag as they
        // were.
        std::string before = textOf(*r), why;
        EXPECT_EQ(r->accepts(c.text.c_str(), why), c.why == nullptr);
        EXPECT_EQ(why, c.why ? c.why : "");
        EXPECT_EQ(textOf(*r), before);
        EXPECT_TRUE(r->isDefault());
    }
}

}  // namespace
