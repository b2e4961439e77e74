#ifndef QUORVEL_TEST_TREEFIXTURE_H
#define QUORVEL_TEST_TREEFIXTURE_H

#include "tests/support/XFixture.h"

#include <Xm/Xm.h>
#include <X11/Shell.h>
#include <string>

#include "tests/framework/TestTree.h"
#include "framework/TreeView.h"
#include "framework/WinView.h"

// Tree views in shells on the fixture's display (or another connection).
class TreeFixture : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        addSolidPicture("@TreeTestPicture", 32, 32);
        // A known font for the measured sizes.
        XrmDatabase db = XtDatabase(display);
        XrmPutLineResource(&db, "*SensitiveContainer.labelFontList: fixed");
    }

    // A shell at (x, y) on d with a tree view of root, realized and laid out.
    TreeView *showTree(Display *d, TNode *root, Widget &shell, short x = 0, short y = 0, Dimension width = 400,
                       Dimension height = 400)
    {
        shell = XtVaAppCreateShell("tree", "QuorvelTest", applicationShellWidgetClass, d, XmNx, x, XmNy, y, XmNwidth,
                                   width, XmNheight, height, nullptr);
        TreeView *tree = new TreeView(root, shell, nullptr);
        XtManageChild(tree->getTop());
        XtRealizeWidget(shell);
        XSync(d, False);
        // Laid out once its window is mapped.
        EXPECT_TRUE(
            runUntil([tree] { return XtIsRealized(tree->getWidget()) && tree->getViewport().width > 0; }, 20000));
        processPending();
        return tree;
    }

    // The view of the node named name, or null.
    static TreeNodeView *row(TreeView *tree, const std::string &name)
    {
        RefArray<SensitiveRec> &items = tree->getItems();
        for (unsigned i = 0; i < items.getSize(); i++)
            if (name == items[i]->getModel()->getName())
                return static_cast<TreeNodeView *>((SensitiveRec *)items[i]);
        return nullptr;
    }
};

#endif
