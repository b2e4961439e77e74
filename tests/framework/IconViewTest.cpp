/*
 * Drives IconView over a Container of test elements inside a real shell. Elements are added and
 * announced with changed(CHANGE_CHILDREN), the shell is resized until the view has the wanted
 * width, and the tests then read icon positions, area sizes, hit tests and window pixels. SetUp
 * registers three solid pictures, 38, 58 and 48 wide and 20 high, and the fixed label font before
 * any view exists, so every icon is built from them.
 */
#include "tests/support/XFixture.h"

#include <Xm/Xm.h>
#include <X11/Shell.h>
#include <string>

#include "framework/core/Container.h"
#include "framework/IconView.h"
#include "framework/WinView.h"

namespace {

// An element with a picture of the given width, 20 high.
class Element : public Iconable {
public:
    // Name and picture come back as stored; name is public so a test can change it and then
    // announce CHANGE_NAME.
    Element(const char *name, const char *pixmap) : name(name), pixmap(pixmap) {}
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return "Element"; }
    const char *getPixmapFile() override { return pixmap; }
    char nameChangeable() override { return 1; }
    std::string name;
    const char *pixmap;
};

class IconViewTest : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        // Registered before show, so the icons built there find them; the 20 high plus the part's
        // 2 gives the 22 of the row arithmetic below.
        addSolidPicture("@Wide38", 38, 20);
        addSolidPicture("@Wide58", 58, 20);
        addSolidPicture("@Wide48", 48, 20);
        XrmDatabase db = XtDatabase(display);
        // Goes into the display's resource database, so names in views created later are drawn in
        // fixed.
        XrmPutLineResource(&db, "*SensitiveContainer.labelFontList: fixed");
    }
    void TearDown() override
    {
        // The view is deleted while the shell it was built in still exists.
        delete view;
        if (shell)
            XtDestroyWidget(shell);
        processPending();
    }
    // The view in a shell whose view is visibleWidth wide.
    void show(Dimension visibleWidth)
    {
        // show works on a realized view that has a viewport, waiting up to a limit of 20000 for
        // both.
        shell = XtVaAppCreateShell("icons", "QuorvelTest", applicationShellWidgetClass, display, XmNwidth, 400,
                                   XmNheight, 300, nullptr);
        view = new IconView(&elements, shell, nullptr);
        XtManageChild(view->getTop());
        XtRealizeWidget(shell);
        ASSERT_TRUE(
            runUntil([this] { return XtIsRealized(view->getWidget()) && view->getViewport().width > 0; }, 20000));
        processPending();
        setVisibleWidth(visibleWidth);
    }
    // Resizes the shell until the view is that wide (scroll bars
    // come and go with the size).
    void setVisibleWidth(Dimension visibleWidth)
    {
        // Each pass changes the shell by the difference: at 380 and wanting 300, the shell shrinks
        // by 80. A scroll bar coming or going changes the width again, so up to five passes run
        // before the assertion.
        for (int i = 0; i < 5 && view->getParentWidth() != visibleWidth; i++) {
            Dimension shellWidth = 0;
            XtVaGetValues(shell, XmNwidth, &shellWidth, nullptr);
            XtVaSetValues(shell, XmNwidth, shellWidth + visibleWidth - view->getParentWidth(), nullptr);
            processPending();
        }
        ASSERT_EQ(view->getParentWidth(), visibleWidth);
    }
    // Items are held as SensitiveRec pointers, so the cast to Icon goes through that type.
    Icon *icon(unsigned i) { return static_cast<Icon *>((SensitiveRec *)view->getItems()[i]); }
    unsigned areaWidth() { return view->getAreaWidth(); }
    unsigned areaHeight() { return view->getAreaHeight(); }

    Element narrow{"", "@Wide38"}, wide{"", "@Wide58"}, middle{"", "@Wide48"};
    Container<Element> elements;
    Widget shell = nullptr;
    IconView *view = nullptr;
};

TEST_F(IconViewTest, EmptyViewIsOnePixel)
{
    show(300);
    EXPECT_EQ(view->getItems().getSize(), 0u);
    EXPECT_EQ(areaWidth(), 1u);
    EXPECT_EQ(areaHeight(), 1u);
}

// Pictures of 38, 58 and 48 give parts of 40, 60 and 50; without names the
// icons are that wide.
TEST_F(IconViewTest, GridWrapsAtTheVisibleWidthAndOneRowStacksFlushLeft)
{
    for (Element *e : {&narrow, &wide, &middle})
        elements.add(e);
    elements.changed(CHANGE_CHILDREN);
    show(300);
    // Names go off only after show, so the second CHANGE_CHILDREN rebuilds the icons without a
    // name part, at 40, 60 and 50 wide.
    view->setNames(0);
    elements.changed(CHANGE_CHILDREN);
    ASSERT_EQ(view->getItems().getSize(), 3u);
    // The widest icon plus 10 on each side: 60 + 20 = 80.
    EXPECT_EQ(view->getMinWidth(), 80);
    view->configure();
    EXPECT_EQ(icon(0)->getX(), 30);
    EXPECT_EQ(icon(1)->getX(), 110);
    EXPECT_EQ(icon(2)->getX(), 205);
    EXPECT_EQ(icon(2)->getY(), 10);

    // At 200, the third icon's right edge plus spacing (255 + 10) no longer fits; the resize alone
    // moves it into the first cell below the 22-high row.
    setVisibleWidth(200);
    EXPECT_EQ(icon(2)->getX(), 25) << "wrapped by the resize";
    EXPECT_EQ(icon(2)->getY(), 10 + 22 + 10);
    EXPECT_EQ(areaWidth(), 170u + 10);

    // One-row mode puts every icon at x = 10, each 10 below the one before; area height 10 + 66 +
    // 20 + 10 = 106.
    view->setOneRow(1);
    for (unsigned i = 0; i < 3; i++)
        EXPECT_EQ(icon(i)->getX(), 10) << i;
    EXPECT_EQ(icon(1)->getY(), 10 + 22 + 10);
    EXPECT_EQ(icon(2)->getY(), 10 + 2 * (22 + 10));
    EXPECT_EQ(areaHeight(), 10u + 3 * 22 + 2 * 10 + 10);
}

TEST_F(IconViewTest, OnlyThePictureAndTheNameAreHitAndNamesCanBeSwitchedOff)
{
    // Set before the icon is made, so its name part is wider than the 40 of the picture part.
    narrow.name = "a name wider than the picture";
    elements.add(&narrow);
    elements.changed(CHANGE_CHILDREN);
    show(400);
    Icon *i = icon(0);
    PixmapRecView *picture = i->getPixmapView();
    TextRecView *name = i->getTextView();
    ASSERT_TRUE(picture && name);
    ASSERT_GT(name->getWidth(), picture->getWidth());
    EXPECT_EQ(name->getY(), picture->getY() + picture->getHeight() + 2);

    struct Case {
        const char *what;
        short x, y;
        bool hit;
    } cases[] = {
        {"on the picture", (short)(picture->getX() + 3), (short)(picture->getY() + 3), true},
        {"on the name", (short)(name->getX() + 2), (short)(name->getY() + 2), true},
        {"in the gap between them", (short)(picture->getX() + 3), (short)(picture->getBottomBorder() + 1), false},
        {"beside the picture", (short)(name->getX() + 1), (short)(picture->getY() + 3), false},
    };
    // Only the two parts count. The gap of 2 under the picture and the space beside it over the
    // wider name lie inside the icon's box, but neither isIn nor queryAsChild reports a hit there.
    for (const Case &c : cases) {
        EXPECT_EQ(i->isIn(c.x, c.y) != 0, c.hit) << c.what;
        EXPECT_EQ(view->queryAsChild(c.x, c.y) == i, c.hit) << c.what;
    }
    EXPECT_TRUE(i->isBefore(i->getX(), i->getY()));
    EXPECT_FALSE(i->isBefore(i->getX() + 1, i->getY()));
    EXPECT_FALSE(i->isBefore(i->getX(), i->getY() - 1));

    // A longer name lays the icon and the grid out anew.
    unsigned short oldWidth = name->getWidth();
    narrow.name += " and longer still";
    // CHANGE_NAME lays out the existing icon again: its width becomes the name's, the area ends 10
    // past it, and the min width is the name plus 10 on each side.
    narrow.changed(CHANGE_NAME);
    ASSERT_GT(name->getWidth(), oldWidth);
    EXPECT_EQ(i->getWidth(), name->getWidth());
    EXPECT_EQ(int(areaWidth()), i->getX() + i->getWidth() + 10);
    EXPECT_EQ(view->getMinWidth(), 10 + name->getWidth() + 10);

    // Names off: the next rebuild makes icons without a name part, which
    // cannot be renamed in place.
    view->setNames(0);
    EXPECT_NE(icon(0)->getTextView(), nullptr) << "only icons made afterwards";
    // The rebuild makes new icons, so i has to be fetched again.
    elements.changed(CHANGE_CHILDREN);
    i = icon(0);
    EXPECT_EQ(i->getTextView(), nullptr);
    EXPECT_EQ(i->getWidth(), 40);
    // edit on an icon without a name part opens no rename field, so no TextEdit child appears
    // under the view widget.
    view->edit(i, i->getX(), i->getY(), 1);
    EXPECT_EQ(view->getWidget() ? XtNameToWidget(view->getWidget(), "TextEdit") : nullptr, nullptr);
}

// Without a name part nothing else redraws the picture when the selection
// changes: the icon does it, so a selected picture shows pressed.
TEST_F(IconViewTest, PictureWithoutANameShowsASelectionMadeElsewhere)
{
    elements.add(&narrow);
    show(300);
    view->setNames(0);
    elements.changed(CHANGE_CHILDREN);
    processPending();
    PixmapRecView *picture = icon(0)->getPixmapView();
    ASSERT_EQ(icon(0)->getTextView(), nullptr);
    Pixel shadow = 0, background = 0;
    XtVaGetValues(view->getWidget(), XmNbottomShadowColor, &shadow, XmNbackground, &background, nullptr);
    // The last pixel of the shadow, which the pressed image leaves blank.
    auto corner = [&] {
        // Offset (39, 21) is the bottom-right pixel of the 40 x 22 part: shadow in the normal
        // image, blank in the pressed one.
        XImage *image = XGetImage(display, XtWindow(view->getWidget()), picture->getX() + 39, picture->getY() + 21,
                                  1, 1, AllPlanes, ZPixmap);
        Pixel p = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return p;
    };
    ASSERT_EQ(corner(), shadow);
    // select(0) puts the element into the selection; the picture shows pressed once pending events
    // have been processed.
    narrow.select(0);
    processPending();
    EXPECT_EQ(corner(), background);
    narrow.select(1);  // out of the selection again
    processPending();
    EXPECT_EQ(corner(), shadow);
}

}  // namespace
