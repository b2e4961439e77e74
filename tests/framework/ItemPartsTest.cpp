/*
 * Checks the parts a canvas item is made of, on a CanvasFixture. These are the name's size from
 * font metrics and its inverse drawing when selected, the rename field, the picture part with its
 * shadow and pressed image, and a state part that shows one of several pictures. Results are read
 * back as pixels of the canvas window, of a part's two pixmaps or of a named picture's mask. They
 * are compared with the colours of the canvas's GCs and its bottom shadow.
 */
#include "tests/framework/CanvasFixture.h"

#include <X11/Xutil.h>
#include <memory>
#include <string>

#include "tests/support/Capture.h"
#include "tests/support/ScopedLocale.h"
#include "framework/ExpandBoxPixmaps.h"
#include "framework/StatePixmapRecView.h"
#include "framework/WinView.h"

namespace {

// Reads a single pixel of a window or pixmap through a 1 x 1 XGetImage, then frees the image.
unsigned long pixelAt(Display *d, Drawable drawable, int x, int y)
{
    XImage *image = XGetImage(d, drawable, x, y, 1, 1, AllPlanes, ZPixmap);
    unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return p;
}

class ItemPartsTest : public CanvasFixture {
protected:
    // Where the two images of an icon part show the picture, the shadow or
    // the background.
    enum Colour { Picture, Shadow, Background };
    // One point, with the colour expected in the normal image and in the pressed image.
    struct Probe {
        int x, y;
        Colour normal, pressed;
    };
    // The picture's colour is that of the normal image at (0, 0).
    void expectImages(PixmapRecView *icon, std::initializer_list<Probe> probes)
    {
        // Background is the foreground of the canvas's background GC. The picture's colour must
        // differ from both it and the shadow, or a probe could not tell them apart. The colours
        // array is indexed by Colour, so its order follows the enum.
        Pixel shadow = 0;
        XtVaGetValues(canvas->getWidget(), XmNbottomShadowColor, &shadow, nullptr);
        XGCValues bg;
        XGetGCValues(display, canvas->getBackgroundGC(), GCForeground, &bg);
        Pixmap normal = icon->getPixmap(), pressed = icon->getPressedPixmap();
        unsigned long picture = pixelAt(display, normal, 0, 0);
        ASSERT_NE(picture, shadow);
        ASSERT_NE(picture, bg.foreground);
        unsigned long colours[] = {picture, shadow, bg.foreground};
        for (const Probe &p : probes) {
            EXPECT_EQ(pixelAt(display, normal, p.x, p.y), colours[p.normal]) << p.x << "," << p.y;
            EXPECT_EQ(pixelAt(display, pressed, p.x, p.y), colours[p.pressed]) << p.x << "," << p.y;
        }
    }
};

TEST_F(ItemPartsTest, NameSizeComesFromTheFontMetricsWithMargins)
{
    Node empty("");
    nodes.add(&empty);
    // Item 3 is the empty node added above.
    build({10, 110, 210, 310});
    // "fixed" is 6 x 13: a name's width is its ink extent plus 2 x 3, the
    // height that of "W" plus 2 x 3.
    XFontStruct *fixed = XLoadQueryFont(display, "fixed");
    ASSERT_NE(fixed, nullptr);
    // The arithmetic below needs cells 6 wide, so the test stops if fixed is some other font.
    ASSERT_EQ(fixed->max_bounds.width, 6);
    XFreeFont(display, fixed);
    TextRecView *alphaName = canvas->item(0)->text;
    // Item 0's five cells give 5 x 6 = 30, plus 6 of margins, less 1 for the ink: 35.
    EXPECT_EQ(alphaName->getWidth(), 5 * 6 + 6 - 1) << "the last glyph's ink ends a pixel before its cell";
    EXPECT_EQ(alphaName->getHeight(), 9 + 6);
    EXPECT_EQ(canvas->item(3)->text->getWidth(), 6) << "an empty name is only the margins";

    // Without a name: no size, and nothing drawn even when selected.
    Node nameless("ghost");
    // A nameless node gets a 0 x 0 name part. Placed at (400, 100) and selected, it leaves the
    // canvas background there.
    nameless.nameless = true;
    NodeItem lone(&nameless, canvas);
    EXPECT_EQ(lone.text->getWidth(), 0);
    EXPECT_EQ(lone.text->getHeight(), 0);
    lone.setPosition(400, 100);
    nameless.select(0);
    processPending();
    XGCValues bg;
    XGetGCValues(display, canvas->getBackgroundGC(), GCForeground, &bg);
    EXPECT_EQ(pixelAt(display, XtWindow(canvas->getWidget()), 400, 100), bg.foreground);
}

// In a UTF-8 locale the label font list is a font set of the locale: a name
// is measured in its characters, "\xC3\xBC" in the cell of "u". A name of
// bytes the locale cannot decode (Latin-1 "\xFC") shows each as its Latin-1
// character instead of ending at the first.
TEST_F(ItemPartsTest, NamesInAFontSetAreMeasuredInCharactersOfTheLocale)
{
    // The test stops if no UTF-8 locale is installed. The font list that follows is the font set
    // the comment above describes.
    ScopedLocale locale("C.UTF-8");
    ASSERT_TRUE(locale.available());
    XrmDatabase db = XtDatabase(display);
    XrmPutLineResource(&db, "*SensitiveContainer.labelFontList: -misc-fixed-medium-r-normal--13-*-*-*-*-*-*-*:");
    Node plain("uuuu"), umlauts("\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC"), latin1("u\xFCu\xFC");
    nodes.add(&plain);
    nodes.add(&umlauts);
    nodes.add(&latin1);
    build({10, 110, 210, 310, 410, 510});
    // Item 3 is the plain name. More than 16 shows its four characters were measured at all, and
    // items 4 and 5, with as many characters, must match it.
    EXPECT_GT(canvas->item(3)->text->getWidth(), 4 * 4);
    EXPECT_EQ(canvas->item(4)->text->getWidth(), canvas->item(3)->text->getWidth());
    EXPECT_EQ(canvas->item(5)->text->getWidth(), canvas->item(3)->text->getWidth());
}

TEST_F(ItemPartsTest, SelectedNameIsDrawnInverseOnABoxOnePixelLarger)
{
    build();
    TextRecView *name = canvas->item(1)->text;
    beta.select(0);
    processPending();
    Window window = XtWindow(canvas->getWidget());
    XGCValues fg, bg;
    XGetGCValues(display, canvas->getForegroundGC(), GCForeground, &fg);
    XGetGCValues(display, canvas->getBackgroundGC(), GCForeground, &bg);
    ASSERT_NE(fg.foreground, bg.foreground);
    // The selected name's box is filled with the foreground one pixel past its width and height:
    // (x + w, y + h) is foreground, and one further right is background.
    short x = name->getX(), y = name->getY();
    unsigned short w = name->getWidth(), h = name->getHeight();
    EXPECT_EQ(pixelAt(display, window, x, y), fg.foreground);
    EXPECT_EQ(pixelAt(display, window, x + w, y + h), fg.foreground) << "one pixel larger";
    EXPECT_EQ(pixelAt(display, window, x + w + 1, y + h / 2), bg.foreground);

    alpha.select(0);  // beta is told it left the selection
    processPending();
    // Once beta is out of the selection, its box goes back to the background.
    EXPECT_EQ(pixelAt(display, window, x, y), bg.foreground);
}

TEST_F(ItemPartsTest, RenameFieldOfAnEmptyNameHasTenColumns)
{
    Node empty("");
    nodes.add(&empty);
    build({10, 110, 210, 310});
    // Renaming an empty name opens a field of 10 columns. The name part takes the field's width,
    // and the item takes that width.
    canvas->edit(canvas->item(3), 0, 0, 1);
    Widget field = canvas->item(3)->text->getTextWidget();
    ASSERT_NE(field, nullptr);
    short columns = 0;
    XtVaGetValues(field, XmNcolumns, &columns, nullptr);
    EXPECT_EQ(columns, 10);
    EXPECT_EQ(canvas->item(3)->getWidth(), canvas->item(3)->text->getWidth());
    Dimension fieldWidth = 0;
    XtVaGetValues(field, XmNwidth, &fieldWidth, nullptr);
    EXPECT_EQ(canvas->item(3)->text->getWidth(), fieldWidth) << "the item is laid out around the field";
}

// A 32 x 32 picture whose opaque part is the 10 x 10 square at the top left.
const char *const squareXpm[] = {
    "32 32 2 1", "  c None", "r c red",
    "rrrrrrrrrr                      ", "rrrrrrrrrr                      ", "rrrrrrrrrr                      ",
    "rrrrrrrrrr                      ", "rrrrrrrrrr                      ", "rrrrrrrrrr                      ",
    "rrrrrrrrrr                      ", "rrrrrrrrrr                      ", "rrrrrrrrrr                      ",
    "rrrrrrrrrr                      ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ", "                                ",
    "                                ", "                                ",
};

TEST_F(ItemPartsTest, IconPartAddsAShadowThatFollowsTheMaskAndAPressedImage)
{
    // Registered under a name and given to beta before build, so item 1 uses it; the part is the
    // 32 of the picture plus 2.
    WinView::addIcon("@TestSquare", squareXpm);
    beta.pixmap = "@TestSquare";
    build();
    PixmapRecView *icon = canvas->item(1)->icon;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getWidth(), 34);
    EXPECT_EQ(icon->getHeight(), 34);
    // In the normal image the picture covers 0..9, and the shadow, the mask moved by 2, shows at
    // 10..11. The pressed image moves the picture by 1, to 1..10, with no shadow. (11, 1) and (1,
    // 11) lie outside the moved mask and stay background.
    expectImages(icon, {
                           {0, 0, Picture, Background},
                           {9, 9, Picture, Picture},
                           {10, 10, Shadow, Picture},
                           {11, 11, Shadow, Background},
                           {12, 12, Background, Background},
                           {11, 1, Background, Background},
                           {1, 11, Background, Background},
                           {33, 33, Background, Background},
                       });

    // A picture that cannot be read: no images and no size; a new name or
    // picture tries again.
    gamma.pixmap = "/nonexistent/picture.xpm";
    std::unique_ptr<NodeItem> lone;
    // gamma's item is built under capture, which collects its error output. The part exists but is
    // 0 x 0 with no pixmap, and the output ends with the message checked below.
    Captured made = capture([&] { lone.reset(new NodeItem(&gamma, canvas)); });
    ASSERT_NE(lone->icon, nullptr);
    EXPECT_EQ(lone->icon->getWidth(), 0);
    EXPECT_EQ(lone->icon->getHeight(), 0);
    EXPECT_EQ(lone->icon->getPixmap(), 0u);
    const std::string message = "NULL-Pixmap in contructor of PixmapRecView\n";
    ASSERT_GE(made.err.size(), message.size());
    EXPECT_EQ(made.err.substr(made.err.size() - message.size()), message);
    // With a readable picture set, CHANGE_NAME makes the existing part load it again.
    gamma.pixmap = "@TestSquare";
    gamma.changed(CHANGE_NAME);
    EXPECT_EQ(lone->icon->getWidth(), 34);
}

// A 4 x 4 picture without a transparent colour, so without a mask.
const char *const solidXpm[] = {"4 4 1 1", "r c red", "rrrr", "rrrr", "rrrr", "rrrr"};

TEST_F(ItemPartsTest, IconWithoutMaskCastsARectangularShadow)
{
    // Without a mask the shadow is the whole 4 x 4 square moved by 2, covering 2..5, so the part
    // is 6 wide. (5, 2) is shadow and (1, 5) is not.
    WinView::addIcon("@TestSolid", solidXpm);
    alpha.pixmap = "@TestSolid";
    build();
    PixmapRecView *icon = canvas->item(0)->icon;
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->getWidth(), 6);
    expectImages(icon, {
                           {3, 3, Picture, Picture},
                           {4, 4, Shadow, Picture},
                           {5, 5, Shadow, Background},
                           {5, 2, Shadow, Background},
                           {1, 5, Background, Background},
                           {0, 0, Picture, Background},
                       });
}

// update stays with the kinds of state part (the expand box).
class StatePart : public StatePixmapRecView {
public:
    using StatePixmapRecView::StatePixmapRecView;
    // Does nothing, so the state changes only through setState in the test.
    void update(unsigned long) override {}
};

TEST_F(ItemPartsTest, StatePartShowsTheChosenPictureCentred)
{
    ExpandBoxPixmaps::add();
    ExpandBoxPixmaps::add();  // a second registration changes nothing
    WinView::addIcon("@TestSquare", squareXpm);
    build();
    // A part without states has no size; each readable state picture makes it as large as the
    // largest.
    StatePart box(&alpha, canvas->item(0));
    EXPECT_EQ(box.getWidth(), 0);
    box.addState(0, "@Collapse");
    box.addState(1, "@Expand");
    // capture takes the error output of the unreadable picture.
    capture([&] { box.addState(2, "/nonexistent/box.xpm"); });
    EXPECT_EQ(box.getStates().getSize(), 2u) << "an unreadable picture adds no state";
    EXPECT_EQ(box.getWidth(), 16);
    EXPECT_EQ(box.getHeight(), 16);

    EXPECT_EQ(box.getCurrent(), nullptr);
    box.setState(1);
    ASSERT_NE(box.getCurrent(), nullptr);
    EXPECT_EQ(box.getCurrent()->state, 1);
    box.setState(7);
    EXPECT_EQ(box.getCurrent()->state, 1) << "a number without a picture keeps the state";

    // A 32 x 32 state grows the part to 32, and the 16 x 16 pictures are centred in it at (32 -
    // 16) / 2 = 8. Removing that state shrinks the part back to 16.
    box.addState(3, "@TestSquare");
    EXPECT_EQ(box.getWidth(), 32);
    EXPECT_EQ(box.getStates()[0]->dx, 8);
    EXPECT_EQ(box.getStates()[0]->dy, 8);
    box.removeState(3);
    EXPECT_EQ(box.getWidth(), 16);
    // Removing the current state leaves no current state.
    box.removeState(1);
    EXPECT_EQ(box.getCurrent(), nullptr);

    // The pictures: a box with cut corners, a plus for "@Collapse" and a
    // minus for "@Expand".
    struct {
        int x, y;
        bool collapse, expand;
    } bits[] = {{0, 0, false, false}, {2, 0, true, true},   {1, 1, true, true},   {0, 2, true, true},
                {15, 8, true, true},  {7, 3, true, false},  {8, 12, true, false}, {3, 7, true, true},
                {12, 8, true, true},  {13, 7, false, false}, {7, 13, false, false}};
    // Each named picture is read back with its mask; the name's second character picks which
    // column of bits applies, 'C' for @Collapse.
    for (const char *name : {"@Collapse", "@Expand"}) {
        XpmAttributes attributes;
        Pixmap pixmap = 0, mask = 0;
        ASSERT_TRUE(WinView::getNamedPixmap(canvas->getWidget(), name, attributes, pixmap, mask));
        ASSERT_NE(mask, 0u);
        for (auto &b : bits) {
            bool expected = name[1] == 'C' ? b.collapse : b.expand;
            EXPECT_EQ(pixelAt(display, mask, b.x, b.y) != 0, expected) << name << " " << b.x << "," << b.y;
        }
    }
}

}  // namespace
