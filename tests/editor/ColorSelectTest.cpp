// The colour chooser: scales, text and sample on a TrueColor display (a
// shared colour each time) and on an 8-bit one (one private cell), unknown
// names, and OK and Cancel with a row.
#include "tests/editor/ChooserFixture.h"

#include <array>

#include <Xm/Scale.h>

#include "editor/resources/ColorSelect.h"
#include "tests/support/Capture.h"
#include "tests/support/PrivateXServer.h"

namespace {

class ColorSelectTest : public ChooserFixture {
protected:
    static std::array<int, 3> scales(ColorSelect *c)
    {
        std::array<int, 3> v{};
        const char *names[] = {"redScale", "greenScale", "blueScale"};
        for (int i = 0; i < 3; i++)
            XmScaleGetValue(child(c, names[i]), &v[i]);
        return v;
    }
    // A scale moved by the user to value.
    static void moveScale(ColorSelect *c, const char *scale, int value)
    {
        Widget s = child(c, scale);
        // Setting a scale's value does not run its callbacks, so the value-changed callback is
        // called by hand with the new value, as a drag would.
        XmScaleSetValue(s, value);
        XmScaleCallbackStruct call = {XmCR_VALUE_CHANGED, nullptr, value};
        XtCallCallbacks(s, XmNvalueChangedCallback, &call);
    }
    static Pixel sampleBackground(ColorSelect *c)
    {
        Pixel p = 0;
        XtVaGetValues(child(c, "sampleColor"), XmNbackground, &p, nullptr);
        return p;
    }
    // What the sample shows: its background's intensities.
    static std::array<unsigned, 3> sample(ColorSelect *c)
    {
        Widget w = child(c, "sampleColor");
        Colormap map = 0;
        XtVaGetValues(w, XmNcolormap, &map, nullptr);
        XColor shown = {};
        shown.pixel = sampleBackground(c);
        // XQueryColor gives 16-bit intensities, so an 8-bit 0x80 reads back as 0x8080 and 0xff
        // reads back as 0xffff.
        XQueryColor(XtDisplay(w), map, &shown);
        return {shown.red, shown.green, shown.blue};
    }

    // A chooser of no row walked through texts and a scale, from black.
    static void walkColours(ColorSelect *c)
    {
        struct Step {
            const char *typed;  // null: the green scale moves to 10
            const char *out;
            std::array<int, 3> scales;
            const char *text;
            std::array<unsigned, 3> shown;
        } steps[] = {
            {"#ff0000", "", {255, 0, 0}, "#ff0000", {0xffff, 0, 0}},
            {"navy", "", {0, 0, 128}, "navy", {0, 0, 0x8080}},
            {"no-such-colour", "Can't convert color no-such-colour.\n", {0, 0, 128}, "no-such-colour", {0, 0, 0x8080}},
            {nullptr, "", {0, 10, 128}, "#000a80", {0, 0x0a0a, 0x8080}},
        };
        // A chooser with no row starts on black.
        EXPECT_EQ(fieldText(child(c, "colorText")), "#000000");
        EXPECT_EQ(scales(c), (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(sample(c), (std::array<unsigned, 3>{0, 0, 0}));
        for (const Step &s : steps) {
            SCOPED_TRACE(s.typed ? s.typed : "green 10");
            Captured out = capture([&] {
                if (s.typed)
                    enter(child(c, "colorText"), s.typed);
                else
                    moveScale(c, "greenScale", 10);
            });
            EXPECT_EQ(out.out, s.out);
            EXPECT_EQ(scales(c), s.scales);
            EXPECT_EQ(fieldText(child(c, "colorText")), s.text);
            EXPECT_EQ(sample(c), s.shown);
        }
    }
};

TEST_F(ColorSelectTest, OnATrueColorDisplayEachColourIsShared)
{
    // This test needs the default display to be TrueColor.
    ASSERT_EQ(DefaultVisual(display, DefaultScreen(display))->c_class, TrueColor);
    auto *c = new ColorSelect(KivView::getTopLevel(), nullptr, 0);
    EXPECT_FALSE(c->hasPrivateCell());
    walkColours(c);
    delete c;
}

TEST_F(ColorSelectTest, OnAnEightBitDisplayOnePrivateCellShowsEveryColour)
{
    PrivateXServer server;
    ASSERT_NE(server.name(), "");
    int argc = 0;
    // The .1 suffix opens screen 1 of the private server, which must be 8 bits deep.
    Display *d = XtOpenDisplay(app, (server.name() + ".1").c_str(), "chooser", "Tarnu", nullptr, 0, &argc, nullptr);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(DefaultDepth(d, DefaultScreen(d)), 8);
    Widget shell = XtVaAppCreateShell("chooser", "Tarnu", applicationShellWidgetClass, d, nullptr);
    auto *c = new ColorSelect(shell, nullptr, 0);
    // The shell is realized before hasPrivateCell is checked.
    XtRealizeWidget(c->getPopupShell());
    EXPECT_TRUE(c->hasPrivateCell());
    Pixel cell = sampleBackground(c);
    walkColours(c);
    // After every colour the sample's pixel is unchanged: the one cell's colour is rewritten in
    // place.
    EXPECT_EQ(sampleBackground(c), cell);
    delete c;
    XtDestroyWidget(shell);
    XtCloseDisplay(d);
}

TEST_F(ColorSelectTest, OkHandsTheTextToTheRowAndCancelLeavesIt)
{
    TextResView *r = row("background");
    r->setText("red");
    // Applying first leaves the row unchanged before the chooser opens, so isChanged shows only
    // what the chooser does afterwards.
    editor->apply();
    auto *c = press<ColorSelect>(r, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(press<ColorSelect>(r, "C"), c) << "one chooser per row";
    // The name red from the row is shown as 255, 0, 0 on the scales and as hex in the field.
    EXPECT_EQ(scales(c), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(fieldText(child(c, "colorText")), "#ff0000");

    moveScale(c, "greenScale", 10);
    activate(child(c, "cancelButton"));
    EXPECT_EQ(onlyOpen<ColorSelect>(), nullptr);
    // Cancel leaves the row's text and its unchanged state as they were, even after a scale was
    // moved.
    EXPECT_EQ(textOf(r), "red");
    EXPECT_FALSE(r->isChanged());

    // The text goes as typed: a name stays a name.
    c = press<ColorSelect>(r, "C");
    ASSERT_NE(c, nullptr);
    enter(child(c, "colorText"), "navy");
    activate(child(c, "okButton"));
    EXPECT_EQ(onlyOpen<ColorSelect>(), nullptr);
    EXPECT_EQ(textOf(r), "navy");
    EXPECT_TRUE(r->isChanged());

    // An empty row starts on black; the chooser dies with its row.
    r->setText("");
    c = press<ColorSelect>(r, "C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(fieldText(child(c, "colorText")), "#000000");
    // Deleting the editor, and with it the row, also closes the chooser that is still open.
    delete editor;
    editor = nullptr;
    EXPECT_EQ(onlyOpen<ColorSelect>(), nullptr);
}

}  // namespace
