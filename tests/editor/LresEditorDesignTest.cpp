// The resource editor's design file against what a user knows of the window.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/editor/LresEditorTable.h"
#include "tests/editor/WindowDesign.h"

namespace {

TEST(LresEditorDesign, IsTheWindowAUserKnows)
{
    WindowDesign design("LresEditor");
    ASSERT_EQ(design.error(), "");
#define NAME(m) #m,
    WindowTable::Table table{{LRES_EDITOR_HANDLERS(NAME)},
                             lresEditorTexts,
                             std::size(lresEditorTexts),
                             lresEditorSettings,
                             std::size(lresEditorSettings)};
#undef NAME
    WindowTable::expectDesign(design, table);
}

}  // namespace
