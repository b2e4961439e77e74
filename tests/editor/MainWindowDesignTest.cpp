// The main window's design file against what a user knows of the window.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/editor/MainWindowTable.h"
#include "tests/editor/WindowDesign.h"

namespace {

TEST(MainWindowDesign, IsTheWindowAUserKnows)
{
    WindowDesign design("MainWindow");
    ASSERT_EQ(design.error(), "");
#define NAME(m) #m,
    WindowTable::Table table{{MAIN_WINDOW_HANDLERS(NAME)},
                             mainWindowTexts,
                             std::size(mainWindowTexts),
                             mainWindowSettings,
                             std::size(mainWindowSettings)};
#undef NAME
    WindowTable::expectDesign(design, table);
}

}  // namespace
