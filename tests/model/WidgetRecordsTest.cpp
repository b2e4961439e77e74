/*
 * Converts a small tree to its design-file record and builds it back, checking that names, quick
 * help, manage state, resource text, callbacks and a link to another interface all survive the
 * round trip. A link's children are left out of the record. It then copies the rebuilt tree and
 * checks that the copy has the same shape but no parent and no interface.
 */
#include "tests/model/WidgetTreeFixture.h"

#include "designfile/YRecords.h"
#include "model/Lproperty.h"
#include "model/WidgetRecords.h"

namespace {

using WidgetRecordsTest = WidgetTreeTest;

TEST_F(WidgetRecordsTest, RecordRoundTripKeepsEveryField)
{
    Lwidget *rc = make("XmRowColumn", "rc", form);
    Lwidget *button = make("XmPushButton", "button", rc);
    button->setQuickhelp("Press me");
    button->setManage(0);
    ASSERT_TRUE(button->getProperties()->setResource("labelString", "Hello\nthere", nullptr));
    ASSERT_TRUE(button->getProperties()->setResource("activateCallback", "pressed", "method"));
    // A link under rc that points at the interface named "Other" and is itself named "Link".
    Lwidget *link = new Lwidget(rc, "Other", "Link");
    make("XmLabel", "hidden", link);  // children of a link are never written

    _YWidget *record = WidgetRecords::createYWidget(rc);
    // The link is rc's second child, and its record names the linked interface with a leading "@".
    EXPECT_STREQ(record->child->next->className, "@Other");
    EXPECT_EQ(record->child->next->child, nullptr);
    // The tree is rebuilt from the record alone, so the record can be freed right after.
    Lwidget *again = new Lwidget(record);
    free_YWidget(record);

    EXPECT_EQ(names(again), "rc{button,Link}");
    Lwidget *b = (*again)[0];
    EXPECT_STREQ(b->getQuickhelp(), "Press me");
    EXPECT_FALSE(b->toManage());
    EXPECT_EQ(resourceText(b, "labelString"), "Hello\nthere");
    EXPECT_EQ(resourceText(b, "activateCallback"), "pressed");
    EXPECT_TRUE((*again)[1]->isLinked());
    EXPECT_STREQ((*again)[1]->getNameOfLinkedInterface(), "Other");
    // No help node was set, and none appears after the round trip.
    EXPECT_EQ(b->getHelpNode(), nullptr);

    // A copy is the same again, without parent and without interface.
    Lwidget *copy = again->copy();
    EXPECT_EQ(names(copy), "rc{button,Link}");
    EXPECT_EQ(copy->getParent(), nullptr);
    EXPECT_EQ(copy->getInterface(), nullptr);
    delete copy;
    delete again;
}

}  // namespace
