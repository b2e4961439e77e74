// The help window's design file against what a user knows of the window.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/editor/RyvHelpTable.h"
#include "tests/editor/WindowDesign.h"

namespace {

TEST(RyvHelpDesign, IsTheWindowAUserKnows)
{
    WindowDesign design("RyvHelp");
    ASSERT_EQ(design.error(), "");
#define NAME(m) #m,
    WindowTable::Table table{{RYV_HELP_HANDLERS(NAME)},
                             ryvHelpTexts,
                             std::size(ryvHelpTexts),
                             ryvHelpSettings,
                             std::size(ryvHelpSettings)};
#undef NAME
    WindowTable::expectDesign(design, table);
}

}  // namespace
