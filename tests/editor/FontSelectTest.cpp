// The font chooser over the X server's fonts: its menus and their greyed
// entries, the list filtered by menus and by a typed pattern, the sample,
// names the server does not have, and OK and Cancel with a row.
#include "tests/editor/ChooserFixture.h"

#include <X11/Xlib.h>
#include <Xm/List.h>
#include <Xm/RowColumn.h>

#include "editor/resources/FontNames.h"
#include "editor/resources/FontSelect.h"
#include "tests/support/Capture.h"
#include "tests/support/ScopedLocale.h"

namespace {

class FontSelectTest : public ChooserFixture {
protected:
    FontSelect *openChooser() { return press<FontSelect>(row("fontList"), "F"); }

    // The entries of an option menu's pane, by name.
    static std::vector<std::string> entryNames(FontSelect *f, const char *pane)
    {
        std::vector<std::string> names;
        for (Widget b : entries(f, pane))
            names.push_back(XtName(b));
        return names;
    }
    static std::vector<Widget> entries(FontSelect *f, const char *pane)
    {
        WidgetList children = nullptr;
        Cardinal n = 0;
        XtVaGetValues(child(f, pane), XmNchildren, &children, XmNnumChildren, &n, nullptr);
        std::vector<Widget> out;
        for (Cardinal i = 0; i < n; i++)
            out.push_back(children[i]);
        return out;
    }
    // Chooses an entry of a menu as the menu reports it.
    static void choose(FontSelect *f, const char *pane, const char *entry)
    {
        Widget menu = child(f, pane);
        Widget b = XtNameToWidget(menu, entry);
        ASSERT_NE(b, nullptr) << entry;
        XmAnyCallbackStruct activated = {XmCR_ACTIVATE, nullptr};
        XmRowColumnCallbackStruct call = {};
        call.reason = XmCR_ACTIVATE;
        call.widget = b;
        call.callbackstruct = (char *)&activated;
        XtCallCallbacks(menu, XmNentryCallback, &call);
    }
    static std::vector<std::string> listed(FontSelect *f)
    {
        XmStringTable items = nullptr;
        int count = 0;
        XtVaGetValues(child(f, "fontList"), XmNitems, &items, XmNitemCount, &count, nullptr);
        std::vector<std::string> names;
        for (int i = 0; i < count; i++)
            names.push_back(text(items[i]));
        return names;
    }
    // The server's fonts of 14 fields (at most 10000) whose foundry, family
    // and pixel size are those given ("*": any), told by their fields.
    static int serverCount(const char *foundry = "*", const char *family = "*", const char *size = "*")
    {
        int count = 0, found = 0;
        char **names = XListFonts(display, "-*-*-*-*-*-*-*-*-*-*-*-*-*-*", 10000, &count);
        for (int i = 0; names && i < count; i++) {
            std::string name = names[i];
            bool fits = true;
            for (auto [index, value] : {std::pair<int, const char *>{1, foundry}, {2, family}, {7, size}})
                fits = fits && (std::string(value) == "*" || field(name, index) == value);
            found += fits;
        }
        XFreeFontNames(names);
        return found;
    }
    static std::string sampleFont(FontSelect *f) { return renderFontName(child(f, "sampleText")); }
    // The field of a font name behind its index-th "-".
    static std::string field(const std::string &name, int index)
    {
        size_t start = 0;
        for (int i = 0; i < index && start != std::string::npos; i++)
            start = name.find('-', start + (i > 0));
        if (start == std::string::npos)
            return "";
        start++;
        return name.substr(start, name.find('-', start) - start);
    }
};

TEST_F(FontSelectTest, MenusOfferTheServersFontsAndGreyOutWhatTheOtherChoicesLack)
{
    FontSelect *f = openChooser();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(int(listed(f).size()), serverCount());

    struct Menu {
        const char *pane, *dontCare;
        std::vector<std::string> some;
        bool byNumber;
    } menus[] = {
        {"companyMenu", "companyDontCare", {"adobe", "misc"}, false},
        {"familyMenu", "familyDontCare", {"courier", "fixed", "helvetica"}, false},
        {"sizeMenu", "sizeDontCare", {"8", "10", "13", "14"}, true},
    };
    for (const Menu &m : menus) {
        SCOPED_TRACE(m.pane);
        std::vector<std::string> names = entryNames(f, m.pane);
        ASSERT_GT(names.size(), 1u);
        EXPECT_EQ(names[0], m.dontCare);
        for (const std::string &value : m.some)
            EXPECT_NE(std::find(names.begin(), names.end(), value), names.end()) << value;
        // In order, each once.
        for (size_t i = 2; i < names.size(); i++)
            if (m.byNumber)
                EXPECT_LT(std::stol(names[i - 1]), std::stol(names[i])) << names[i];
            else
                EXPECT_LT(names[i - 1], names[i]);
        for (Widget b : entries(f, m.pane))
            EXPECT_TRUE(XtIsSensitive(b)) << XtName(b);
    }

    // The foundry misc: the list holds its fonts, and an entry of the other
    // menus is greyed out exactly when the server has no misc font for it.
    choose(f, "companyMenu", "misc");
    std::vector<std::string> names = listed(f);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(int(names.size()), serverCount("misc"));
    for (const std::string &name : names)
        ASSERT_EQ(name.rfind("-misc-", 0), 0u) << name;
    EXPECT_FALSE(XtIsSensitive(XtNameToWidget(child(f, "familyMenu"), "courier")));
    EXPECT_TRUE(XtIsSensitive(XtNameToWidget(child(f, "familyMenu"), "fixed")));
    for (Widget b : entries(f, "sizeMenu")) {
        if (std::string(XtName(b)) != "sizeDontCare") {
            EXPECT_EQ(XtIsSensitive(b) != 0,
                      serverCount("misc", "*", XtName(b)) > 0)
                << XtName(b);
        }
    }

    // Then the family fixed and size 13 too; then "*" for the foundry makes
    // every foundry that has a fixed font of 13 pixels sensitive again.
    choose(f, "familyMenu", "fixed");
    choose(f, "sizeMenu", "13");
    EXPECT_EQ(int(listed(f).size()), serverCount("misc", "fixed", "13"));
    EXPECT_FALSE(XtIsSensitive(XtNameToWidget(child(f, "companyMenu"), "adobe")));
    choose(f, "companyMenu", "companyDontCare");
    for (Widget b : entries(f, "companyMenu")) {
        if (std::string(XtName(b)) != "companyDontCare") {
            EXPECT_EQ(XtIsSensitive(b) != 0,
                      serverCount(XtName(b), "fixed", "13") > 0)
                << XtName(b);
        }
    }
    choose(f, "familyMenu", "familyDontCare");
    choose(f, "sizeMenu", "sizeDontCare");
    for (const char *pane : {"companyMenu", "familyMenu", "sizeMenu"})
        for (Widget b : entries(f, pane))
            EXPECT_TRUE(XtIsSensitive(b)) << XtName(b);
    EXPECT_EQ(int(listed(f).size()), serverCount());
}

TEST_F(FontSelectTest, ATypedPatternFiltersTheListAndAChosenFontShowsInTheSample)
{
    FontSelect *f = openChooser();
    ASSERT_NE(f, nullptr);
    Captured out = capture([&] { enter(child(f, "fontSelection"), "-*-courier-*"); });
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(sampleFont(f), "-*-courier-*");
    std::vector<std::string> names = listed(f);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(int(names.size()), serverCount("*", "courier"));
    for (const std::string &name : names)
        ASSERT_EQ(field(name, 2), "courier") << name;

    XmListSelectPos(child(f, "fontList"), 2, True);
    EXPECT_EQ(fieldText(child(f, "fontSelection")), names[1]);
    EXPECT_EQ(f->getMatching()[1], names[1]);
    EXPECT_EQ(sampleFont(f), names[1]);
}

// The sample's last line holds "§": in each locale the text widget takes
// the whole of it.
TEST_F(FontSelectTest, TheSampleIsWholeInTheLocalesEncoding)
{
    for (const LocaleSample &c : localeSamples) {
        ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.available()) << c.locale;
        FontSelect *f = openChooser();
        ASSERT_NE(f, nullptr);
        char *shown = XmTextGetString(child(f, "sampleText"));
        std::string sample = shown;
        XtFree(shown);
        EXPECT_EQ(sample.substr(sample.rfind('\n') + 1), c.lastLine) << c.locale;
        delete f;  // the next is made in the next locale
    }
}

// The toolkit would show a fallback font and report nothing: the chooser
// asks the server first.
TEST_F(FontSelectTest, ANameTheServerLacksSaysSoAndLeavesTheSample)
{
    FontSelect *f = openChooser();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->setFont("variable"));
    std::string before = sampleFont(f);
    EXPECT_EQ(before, "variable");
    for (const char *name : {"-nosuch-font-*", "fixed=a,-nosuch-font-*=b"}) {
        Captured out = capture([&] { enter(child(f, "fontSelection"), name); });
        EXPECT_EQ(out.out, std::string("Can't convert font ") + name + ".\n");
        EXPECT_EQ(sampleFont(f), before) << name;
        EXPECT_TRUE(listed(f).empty()) << name;
    }
    Captured out = capture([&] { EXPECT_TRUE(f->setFont("fixed")); });
    EXPECT_EQ(out.out, "");
    EXPECT_EQ(sampleFont(f), "fixed");
}

TEST_F(FontSelectTest, OkHandsTheNameToTheRowAndCancelLeavesIt)
{
    TextResView *r = row("fontList");
    r->setText("fixed");
    editor->apply();
    FontSelect *f = openChooser();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(press<FontSelect>(r, "F"), f) << "one chooser per row";
    EXPECT_EQ(fieldText(child(f, "fontSelection")), "fixed");

    XmTextSetString(child(f, "fontSelection"), (char *)"-misc-fixed-*");
    activate(child(f, "cancelButton"));
    EXPECT_EQ(onlyOpen<FontSelect>(), nullptr);
    EXPECT_EQ(textOf(r), "fixed");
    EXPECT_FALSE(r->isChanged());

    f = openChooser();
    ASSERT_NE(f, nullptr);
    XmTextSetString(child(f, "fontSelection"), (char *)"-misc-fixed-*");
    activate(child(f, "okButton"));
    EXPECT_EQ(onlyOpen<FontSelect>(), nullptr);
    EXPECT_EQ(textOf(r), "-misc-fixed-*");
    EXPECT_TRUE(r->isChanged());

    // The chooser dies with its row.
    ASSERT_NE(openChooser(), nullptr);
    delete editor;
    editor = nullptr;
    EXPECT_EQ(onlyOpen<FontSelect>(), nullptr);
}

}  // namespace
