/*
 * Checks that filling an InterfaceInfo from a shell lists the widgets below it in pre-order. It
 * also checks that callbacks are collected, that only the one set with "method" yields a method,
 * and that relations are kept only when they name an existing widget.
 */
#include "tests/model/WidgetTreeFixture.h"

#include <string>
#include <vector>

#include "codegen/InterfaceInfo.h"
#include "model/Lproperty.h"
#include "model/WidgetGenerationInputs.h"

namespace {

using WidgetGenerationInputsTest = WidgetTreeTest;

TEST_F(WidgetGenerationInputsTest, CodeGenerationWalkIsPreOrderWithCallbacksAndRelations)
{
    Lwidget *a = make("XmPushButton", "a", form);
    Lwidget *rc = make("XmRowColumn", "rc", form);
    make("XmLabel", "b", rc);
    Lwidget *dialog = make("XmPushButton", "c", form);
    // The third argument sets the kind of callback handler: "method" here, "manage" for the dialog
    // button.
    ASSERT_TRUE(a->getProperties()->setResource("activateCallback", "doIt", "method"));
    ASSERT_TRUE(dialog->getProperties()->setResource("activateCallback", "rc", "manage"));
    ASSERT_TRUE(dialog->getProperties()->setResource("topWidget", "a", nullptr));
    ASSERT_TRUE(rc->getProperties()->setResource("leftWidget", "nobody", nullptr));

    InterfaceInfo info(shell->getName(), "");
    WidgetGenerationInputs::fillInterfaceInfo(&info, shell);
    std::vector<std::string> order;
    for (unsigned i = 0; i < info.getWidgets().getSize(); i++)
        order.push_back(info.getWidgets()[i]->getIdentifier());
    // Pre-order: the form comes before its children, and rc comes before its child b; the shell
    // itself is not listed.
    EXPECT_EQ(order, (std::vector<std::string>{"form", "a", "rc", "b", "c"}));
    ASSERT_EQ(info.getCallbacks().getSize(), 2u);
    // Of the two callbacks, only a's is of the "method" kind.
    ASSERT_EQ(info.getMethods().getSize(), 1u);
    // The relation to "a" counts; the one naming "nobody" is dropped.
    EXPECT_EQ(info.getRelations().getSize(), 1u);  // "nobody" names no widget
}

}  // namespace
