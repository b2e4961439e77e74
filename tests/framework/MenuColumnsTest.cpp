/*
 * Checks MenuColumns::fit on pulldowns of 5, 56 and 300 entries. A menu whose preferred height
 * exceeds the screen's must get just enough columns for it to be at most 40 pixels shorter than
 * the screen. A short menu must keep one column. Each case asserts its premise first, that the
 * menu is or is not taller than the screen, so that a change of font or screen size fails plainly.
 */
#include "tests/support/XFixture.h"

#include <string>

#include <Xm/PushB.h>
#include <Xm/RowColumn.h>

#include "framework/MenuColumns.h"

namespace {

using MenuColumnsTest = XFixture;

// A pulldown of count entries named as font families are.
Widget pulldownOf(Widget shell, int count)
{
    // XmCreatePulldownMenu also makes the menu shell that the pulldown sits in.
    Widget menu = XmCreatePulldownMenu(shell, (char *)"familyMenu", nullptr, 0);
    for (int i = 0; i < count; i++)
        XtCreateManagedWidget(("family-" + std::to_string(i)).c_str(), xmPushButtonWidgetClass, menu, nullptr, 0);
    return menu;
}

// Asks the menu's query_geometry with no proposed size; the answer gives the height the menu
// wants.
Dimension preferredHeight(Widget menu)
{
    XtWidgetGeometry preferred = {};
    XtQueryGeometry(menu, nullptr, &preferred);
    return preferred.height;
}

TEST_F(MenuColumnsTest, ALongMenuTakesColumnsToFitTheScreenAShortOneStaysOne)
{
    Widget shell = createShell();
    const int screen = HeightOfScreen(XtScreen(shell));
    struct Case {
        int entries;
        bool tallerThanTheScreen;
    } cases[] = {{5, false}, {56, true}, {300, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entries);
        Widget menu = pulldownOf(shell, c.entries);
        ASSERT_EQ(preferredHeight(menu) > screen, c.tallerThanTheScreen);
        MenuColumns::fit(menu);
        short columns = 0;
        XtVaGetValues(menu, XmNnumColumns, &columns, nullptr);
        EXPECT_LE(preferredHeight(menu), screen - 40);
        EXPECT_EQ(columns > 1, c.tallerThanTheScreen);
        // The fewest columns: one less would not fit.
        if (columns > 1) {
            // With one column fewer, the preferred height must exceed the limit of the screen
            // height less 40, which shows that fit took the fewest columns that fit.
            XtVaSetValues(menu, XmNnumColumns, short(columns - 1), nullptr);
            EXPECT_GT(preferredHeight(menu), screen - 40);
        }
        // Destroys the menu shell as well, so that the next case starts with no earlier pulldown.
        XtDestroyWidget(XtParent(menu));
    }
    XtDestroyWidget(shell);
}

}  // namespace
