// The design files of the menu editor and the widget class palette against
// what a user knows of the windows.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/editor/MenuEditTable.h"
#include "tests/editor/WidgetPaletteTable.h"
#include "tests/editor/WindowDesign.h"

namespace {

#define NAME(m) #m,

TEST(MenuAndPaletteDesign, AreTheWindowsAUserKnows)
{
    const struct {
        const char *window;
        WindowTable::Table table;
    } windows[] = {
        {"MenuEdit",
         {{MENU_EDIT_HANDLERS(NAME)}, menuEditTexts, std::size(menuEditTexts),
          menuEditSettings, std::size(menuEditSettings)}},
        {"WidgetPalette",
         {{WIDGET_PALETTE_HANDLERS(NAME)}, widgetPaletteTexts,
          std::size(widgetPaletteTexts), widgetPaletteSettings, std::size(widgetPaletteSettings)}},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window);
        WindowDesign design(w.window);
        ASSERT_EQ(design.error(), "");
        WindowTable::expectDesign(design, w.table);
    }
}

#undef NAME

}  // namespace
