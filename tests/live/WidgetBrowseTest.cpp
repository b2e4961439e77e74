/*
 * Tests the window that shows a widget's tree. showBrowser keeps one browser per widget, and its
 * title and icon name follow the widget's name and class. Its size comes from the built-in
 * resources or from what Close kept, and it ends when its widget is deleted. SetUp merges the
 * built-in resource lines into the display's database before building a form with two push
 * buttons.
 */
#include "tests/live/LiveFixture.h"

#include <string>

#include <Xm/PushB.h>

#include "framework/TreeView.h"
#include "live/WidgetBrowse.h"
#include "model/Lproperty.h"
#include "tests/support/WinBaseFixture.h"

namespace {

class WidgetBrowseTest : public LiveFixture {
protected:
    void SetUp() override
    {
        LiveFixture::SetUp();
        // The window's built-in lines, as the application merges them.
        XrmDatabase db = XrmGetDatabase(display);
        // With override False, lines already in the display's database keep their values over the
        // built-in ones.
        XrmCombineDatabase(XrmGetStringDatabase(WidgetBrowse::builtInResources), &db, False);
        ifc = newInterface();
        form = add(ifc->getShell(), "XmForm", "form", 0, 0, 200, 100);
        add(form, "XmPushButton", "b1", 10, 10);
        add(form, "XmPushButton", "b2", 10, 50);
    }

    static std::string title(WidgetBrowse *b)
    {
        char *text = nullptr, *icon = nullptr;
        XtVaGetValues(b->getPopupShell(), XmNtitle, &text, XmNiconName, &icon, nullptr);
        // Checks on each call that the icon name matches the title.
        EXPECT_STREQ(text, icon);
        return text ? text : "";
    }

    static Widget closeButton(WidgetBrowse *b) { return XtNameToWidget(b->getPopupShell(), "*Button"); }

    Linterface *ifc = nullptr;
    Lwidget *form = nullptr;
};

TEST_F(WidgetBrowseTest, OneBrowserPerWidgetTitledWithItsNameAndClass)
{
    WidgetBrowse *browser = WidgetBrowse::showBrowser(form);
    processPending();
    EXPECT_EQ(title(browser), "Tree structure: form (XmForm)");
    // Three items: the form and its two buttons.
    EXPECT_EQ(browser->getTreeView()->getItems().getSize(), 3u);
    EXPECT_EQ(WinBaseFixture::stringResource(closeButton(browser), XmNlabelString), "Close");
    Dimension width = 0, height = 0;
    XtVaGetValues(browser->getPopupShell(), XmNwidth, &width, XmNheight, &height, nullptr);
    // No size is kept in the widget yet, so the shell comes up 200 by 300.
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 300);

    EXPECT_EQ(WidgetBrowse::showBrowser(form), browser);
    // Renaming the widget changes the open browser's title at once.
    ASSERT_TRUE(form->setName("home"));
    EXPECT_EQ(title(browser), "Tree structure: home (XmForm)");
    WidgetBrowse *other = WidgetBrowse::showBrowser((*form)[0]);
    EXPECT_NE(other, browser);
    EXPECT_EQ(title(other), "Tree structure: b1 (XmPushButton)");

    // A browser is a view of its widget: it goes with it.
    Ref<WidgetBrowse> held(other);
    delete (*form)[0];
    EXPECT_TRUE(held.isNil());
    delete browser;
}

TEST_F(WidgetBrowseTest, CloseKeepsTheSizeInTheWidgetAndEndsTheBrowser)
{
    WidgetBrowse *browser = WidgetBrowse::showBrowser(form);
    processPending();
    XtVaSetValues(browser->getPopupShell(), XmNwidth, 250, XmNheight, 320, nullptr);
    processPending();
    Ref<WidgetBrowse> held(browser);
    // Calls the Close button's activate callbacks directly, as a click would.
    XtCallCallbacks(closeButton(browser), XmNactivateCallback, nullptr);
    processPending();
    EXPECT_TRUE(held.isNil());

    // A new browser for the same widget opens at the size that Close kept.
    browser = WidgetBrowse::showBrowser(form);
    processPending();
    Dimension width = 0, height = 0;
    XtVaGetValues(browser->getPopupShell(), XmNwidth, &width, XmNheight, &height, nullptr);
    EXPECT_EQ(width, 250);
    EXPECT_EQ(height, 320);
    delete browser;
}

}  // namespace
