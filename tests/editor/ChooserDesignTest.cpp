// The font and colour choosers' design files against what a user knows of
// the windows.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/editor/ColorSelectTable.h"
#include "tests/editor/FontSelectTable.h"
#include "tests/editor/WindowDesign.h"

namespace {

// Turns each handler name into a string literal followed by a comma, so HANDLERS(NAME) expands
// into the list of names inside the table's braces.
#define NAME(m) #m,

TEST(ChooserDesign, EachIsTheWindowAUserKnows)
{
    struct Window {
        const char *name;
        WindowTable::Table table;
    } windows[] = {
        {"FontSelect",
         {{FONT_SELECT_HANDLERS(NAME)}, fontSelectTexts, std::size(fontSelectTexts),
          fontSelectSettings, std::size(fontSelectSettings)}},
        {"ColorSelect",
         {{COLOR_SELECT_HANDLERS(NAME)}, colorSelectTexts, std::size(colorSelectTexts),
          colorSelectSettings, std::size(colorSelectSettings)}},
    };
    for (const Window &w : windows) {
        SCOPED_TRACE(w.name);
        WindowDesign design(w.name);
        // An empty error means the window's design file was found and read.
        ASSERT_EQ(design.error(), "");
        // Checks the design's handlers, labels and settings against the window's table.
        WindowTable::expectDesign(design, w.table);
    }
}

}  // namespace
