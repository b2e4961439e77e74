// What both choosers share: without a row their OK does nothing; and a
// user's way with both: a font and a colour picked for the label, Apply, and
// the live label and the generated files hold them.
#include "tests/editor/ChooserFixture.h"

#include <Xm/List.h>
#include <Xm/Scale.h>

#include "codegen/Lfile.h"
#include "editor/resources/ColorSelect.h"
#include "editor/resources/FontSelect.h"
#include "live/WidgetView.h"
#include "tests/support/Capture.h"

namespace {

class ChooserTest : public ChooserFixture {
protected:
    Widget live()
    {
        WidgetView *v = WidgetView::findWidget(label);
        return v ? v->getWidget() : nullptr;
    }
    // A chooser made without a row: OK leaves it open and says nothing;
    // Cancel closes it.
    template <class Chooser>
    void expectOkWithoutARowDoesNothing()
    {
        auto *c = new Chooser(KivView::getTopLevel(), nullptr, 0);
        c->open();
        Captured out = capture([&] { activate(child(c, "okButton")); });
        EXPECT_EQ(out.out + out.err, "");
        EXPECT_EQ(onlyOpen<Chooser>(), c);
        activate(child(c, "cancelButton"));
        EXPECT_EQ(onlyOpen<Chooser>(), nullptr);
    }
};

TEST_F(ChooserTest, WithoutARowOkDoesNothingAndCancelCloses)
{
    expectOkWithoutARowDoesNothing<FontSelect>();
    expectOkWithoutARowDoesNothing<ColorSelect>();
}

TEST_F(ChooserTest, APickedFontAndColourReachTheLiveLabelAndTheGeneratedFiles)
{
    // The font: the pattern narrows the list, the user takes its first entry.
    auto *f = press<FontSelect>(row("fontList"), "F");
    ASSERT_NE(f, nullptr);
    enter(child(f, "fontSelection"), "-misc-fixed-bold-r-normal--13-*");
    ASSERT_FALSE(f->getMatching().empty());
    std::string font = f->getMatching()[0];
    XmListSelectPos(child(f, "fontList"), 1, True);
    activate(child(f, "okButton"));

    // The colour: red 255, green 10, blue 0 on the scales.
    auto *c = press<ColorSelect>(row("background"), "C");
    ASSERT_NE(c, nullptr);
    for (auto [scale, value] : {std::pair<const char *, int>{"redScale", 255}, {"greenScale", 10}, {"blueScale", 0}}) {
        XmScaleSetValue(child(c, scale), value);
        XmScaleCallbackStruct call = {XmCR_VALUE_CHANGED, nullptr, value};
        XtCallCallbacks(child(c, scale), XmNvalueChangedCallback, &call);
    }
    activate(child(c, "okButton"));
    EXPECT_EQ(textOf(row("fontList")), font);
    EXPECT_EQ(textOf(row("background")), "#ff0a00");

    activate(child(editor, "Apply"));
    ASSERT_TRUE(runUntil([&] {
        Widget w = live();
        Pixel background = 0;
        if (w)
            XtVaGetValues(w, XmNbackground, &background, nullptr);
        return w && background == 0xff0a00 && renderFontName(w) == font;
    })) << renderFontName(live());

    RefArray<Lfile> files;
    ASSERT_TRUE(application->getProject()->generate(1, 0, 0, 0, files));
    std::string generated;
    for (unsigned i = 0; i < files.getSize(); i++)
        generated += files[i]->getText();
    while (files.getSize())
        delete (Lfile *)files[0];
    EXPECT_NE(generated.find("#ff0a00"), std::string::npos);
    EXPECT_NE(generated.find(font), std::string::npos);
}

}  // namespace
