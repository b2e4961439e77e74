#include "XFixture.h"

#include <Xm/PushB.h>

#include <string>

#include "Capture.h"
#include "HelpNode.h"
#include "HelpTree.h"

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

}  // namespace
