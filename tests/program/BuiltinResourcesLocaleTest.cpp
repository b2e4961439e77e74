// The built-in resource text made in a UTF-8 locale, as the program makes it
// once at start: its own process, so that this is the first.
#include <gtest/gtest.h>

#include <string>

#include <X11/Xresource.h>

#include "program/BuiltinResources.h"
#include "tests/support/ScopedLocale.h"

TEST(BuiltinResourcesLocale, FontsAreFontSetsAndTextsAreInTheLocalesEncoding)
{
    ScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.available());
    XrmInitialize();
    XrmDatabase db = XrmGetStringDatabase(builtinResources());
    // The family's fonts first, then any at its height, then any at all.
    const std::string fallback12 = ";-*-*-medium-r-normal--12-*-*-*-*-*-*-*;-*-*-*-*-*--*-*-*-*-*-*-*-*:";
    const std::string fallback14 = ";-*-*-medium-r-normal--14-*-*-*-*-*-*-*;-*-*-*-*-*--*-*-*-*-*-*-*-*:";
    struct {
        const char *name;
        std::string value;
    } cases[] = {
        {"Tarnu.defaultFontList", "-adobe-helvetica-medium-r-*-*-12-*-*-*-*-*-*-*" + fallback12},
        {"Tarnu.Popupmenu.x.fontList", "-adobe-helvetica-bold-r-normal--12-*-*-*-*-*-*-*" + fallback12},
        {"Tarnu.RyvHelp.x.text.fontList", "-adobe-times-medium-r-normal--14-*-*-*-*-*-*-*" + fallback14},
        // A plain font of the placement feedback stays one.
        {"Tarnu.lwhereFont", "-adobe-helvetica-medium-r-*-*-14-*-*-*-*-*-iso8859-1"},
        {"SAMPLE_FONT_TEXT", "Pferde essen keinen Gurkensalat.\nabcdefgeijklmnopqrstuvwxyz\n"
                             "ABCDEFGEIJKLMNOPQRSTUVWXYZ\n\"!\xC2\xA7$%&/()=?+-*#~"},
    };
    for (const auto &c : cases) {
        char *type = nullptr;
        XrmValue v = {0, nullptr};
        ASSERT_TRUE(XrmGetResource(db, c.name, c.name, &type, &v) && v.addr) << c.name;
        EXPECT_EQ(std::string(v.addr), c.value) << c.name;
    }
    XrmDestroyDatabase(db);
}
