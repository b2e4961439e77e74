/*
 * Checks dropSiteFix on a form holding a text field directly and a text widget inside a nested
 * form beside a label. With 0 both text widgets' drop sites read inactive; with 1 they read active
 * with one rectangle covering each whole widget. site() reads activity and rectangles back through
 * XmDropSiteRetrieve.
 */
#include "tests/support/XFixture.h"

#include <Xm/DragDrop.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>

#include "framework/DropSiteFix.h"

namespace {

using DropSiteFixTest = XFixture;

struct Site {
    unsigned char activity;
    Cardinal rectangles;
    XRectangle first;
};

// Copies only the first rectangle, then frees the list the retrieve call returned.
Site site(Widget w)
{
    Site s = {0, 0, {0, 0, 0, 0}};
    XRectangle *rects = nullptr;
    Arg args[3];
    XtSetArg(args[0], XmNdropSiteActivity, &s.activity);
    XtSetArg(args[1], XmNnumDropRectangles, &s.rectangles);
    XtSetArg(args[2], XmNdropRectangles, &rects);
    XmDropSiteRetrieve(w, args, 3);
    // Guards against a site that reports no rectangles, leaving first all zero.
    if (rects && s.rectangles > 0)
        s.first = rects[0];
    XtFree(reinterpret_cast<char *>(rects));
    return s;
}

TEST_F(DropSiteFixTest, SwitchesEveryTextFieldOfTheSubtree)
{
    Widget shell = createShell();
    Widget form = XmCreateForm(shell, (char *)"form", nullptr, 0);
    Widget inner = XmCreateForm(form, (char *)"inner", nullptr, 0);
    Widget field = XtVaCreateManagedWidget("field", xmTextFieldWidgetClass, form, XmNwidth, 120, XmNheight, 30, nullptr);
    Widget text = XtVaCreateManagedWidget("text", xmTextWidgetClass, inner, XmNwidth, 200, XmNheight, 60, nullptr);
    XtVaCreateManagedWidget("label", xmLabelWidgetClass, form, nullptr);
    XtManageChild(inner);
    XtManageChild(form);
    XtRealizeWidget(shell);
    Dimension width, height;

    // Applied to the outer form, it must also reach the text inside the nested form.
    dropSiteFix(form, 0);
    for (Widget w : {field, text}) {
        Site s = site(w);
        EXPECT_EQ(s.activity, XmDROP_SITE_INACTIVE) << XtName(w);
    }

    dropSiteFix(form, 1);
    for (Widget w : {field, text}) {
        // Each widget's size is read back so the rectangle can be compared with it.
        XtVaGetValues(w, XmNwidth, &width, XmNheight, &height, nullptr);
        Site s = site(w);
        EXPECT_EQ(s.activity, XmDROP_SITE_ACTIVE) << XtName(w);
        ASSERT_EQ(s.rectangles, 1u) << XtName(w);
        EXPECT_EQ(s.first.x, 0);
        EXPECT_EQ(s.first.y, 0);
        EXPECT_EQ(s.first.width, width);
        EXPECT_EQ(s.first.height, height);
    }
    XtDestroyWidget(shell);
}

}  // namespace
