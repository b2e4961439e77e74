// The text editor's design file against what a user knows of the window.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/editor/TextEditTable.h"
#include "tests/editor/WindowDesign.h"

namespace {

TEST(TextEditDesign, IsTheWindowAUserKnows)
{
    WindowDesign design("TextEdit");
    ASSERT_EQ(design.error(), "");
#define NAME(m) #m,
    WindowTable::Table table{{TEXT_EDIT_HANDLERS(NAME)},
                             textEditTexts,
                             std::size(textEditTexts),
                             textEditSettings,
                             std::size(textEditSettings)};
#undef NAME
    WindowTable::expectDesign(design, table);
}

}  // namespace
