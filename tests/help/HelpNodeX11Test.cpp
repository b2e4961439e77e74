#include "tests/support/XFixture.h"

#include <Xm/PushB.h>

#include <string>

#include "tests/support/Capture.h"
#include "help/HelpNode.h"
#include "tests/help/HelpTree.h"
#include "framework/WinView.h"

namespace {

class HelpNodeX11 : public XFixture {};

// The project reads its help the same way: the file merged into the
// display's database, read under an unmanaged push button "RyvHelp".
TEST_F(HelpNodeX11, WrittenDocumentReadsBackEqualThroughTheDisplaysDatabase)
{
    HelpNode *original = trickyDocument();
    std::string text = written(original);
    XrmDatabase merged = XrmGetStringDatabase(text.c_str());
    XrmDatabase displayDatabase = XtDatabase(display);
    XrmMergeDatabases(merged, &displayDatabase);

    Widget shell = createShell("helpshell");
    Widget anchor = XmCreatePushButton(shell, const_cast<char *>("RyvHelp"), nullptr, 0);
    HelpNode *copy = nullptr;
    Captured printed = capture([&] { copy = new HelpNode(anchor); });
    EXPECT_EQ(printed.err, "");
    EXPECT_EQ(describe(copy), describe(original));

    // A section read later under the same anchor.
    HelpNode *again = new HelpNode(copy, 3);
    EXPECT_STREQ(again->getTitle(), "Trailing");
    delete again;
    delete copy;
    delete original;
    XtDestroyWidget(shell);
}

TEST_F(HelpNodeX11, AnAnchorWithoutHelpReadsAsOneWarningNode)
{
    // Not "RyvHelp": another test of this process may have merged a help
    // document for that name into the display's database.
    Widget shell = createShell("nohelp");
    Widget anchor = XmCreatePushButton(shell, const_cast<char *>("NoHelp"), nullptr, 0);
    HelpNode root(anchor);
    EXPECT_EQ(describe(&root), "0{Warning: Inconsistent Help resources.||"
                               "Warning: Inconsistent Help resources.\n"
                               "Check the resources file entries.|}");
    XtDestroyWidget(shell);
}

// The icon is registered with the first request and read from the
// compiled-in data.
TEST_F(HelpNodeX11, IconIsTheBuiltInHelpNodePixmap)
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode node(nothing);
    EXPECT_STREQ(node.getPixmapFile(), "@HelpNode");
    EXPECT_STREQ(node.getPixmapFile(), "@HelpNode");
    EXPECT_NE(WinView::findIcon("@HelpNode"), nullptr);

    Widget shell = createShell("iconshell");
    XpmAttributes attributes;
    Pixmap pixmap = 0, mask = 0;
    ASSERT_EQ(WinView::getNamedPixmap(shell, "@HelpNode", attributes, pixmap, mask), 1);
    EXPECT_EQ(attributes.width, 20u);
    EXPECT_EQ(attributes.height, 20u);
    EXPECT_NE(mask, 0u);  // the space colour is transparent
    XtDestroyWidget(shell);
}

}  // namespace
