/*
 * Tests WinView's pixmap cache, its one-bit forms, drag icons, resource conversion and named
 * actions against a live X connection from WinBaseFixture. Each test writes its pictures as XPM
 * files in a temporary folder with writeXpm, or registers data in memory with addIcon. It then
 * reads them through getNamedPixmap, getNamedBitmap or the icon makers and checks the entries that
 * findEntry returns for a display. Entries are looked up by display and name, so reusing a name
 * across widgets, displays or a deleted file shows what the cache keeps. Each test gets a fresh
 * shell, made in SetUp and destroyed in TearDown.
 */
#include "tests/support/WinBaseFixture.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include <Xm/PushB.h>

#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"
#include "framework/WinView.h"

namespace {

// Writes an XPM file of one row per string of `rows` with the colours given.
void writeXpm(const std::string &path, const std::vector<std::string> &colors,
              const std::vector<std::string> &rows)
{
    // The header gives width, height, colour count and one character per pixel. The width is taken
    // from the first row, so rows must be non-empty and all of the same length.
    FILE *f = fopen(path.c_str(), "w");
    // An ASSERT in this void helper returns only from writeXpm, not from the calling test.
    ASSERT_NE(f, nullptr);
    fprintf(f, "/* XPM */\nstatic char *x[] = {\n\"%zu %zu %zu 1\",\n", rows[0].size(), rows.size(),
            colors.size());
    for (auto &c : colors)
        fprintf(f, "\"%s\",\n", c.c_str());
    for (size_t i = 0; i < rows.size(); i++)
        fprintf(f, "\"%s\"%s\n", rows[i].c_str(), i + 1 < rows.size() ? "," : "");
    fputs("};\n", f);
    fclose(f);
}

// A 3 by 1 picture in memory in XPM data form: a header, one colour line and one pixel row. Its
// size differs from the 2 by 2 file of the same name, so the result shows which one was read.
char *probeIcon[] = {(char *)"3 1 1 1", (char *)". c #000000", (char *)"..."};

class WinViewTest : public WinBaseFixture {
protected:
    void SetUp() override
    {
        WinBaseFixture::SetUp();
        shell = createShell("winview");
    }
    void TearDown() override { XtDestroyWidget(shell); }

    // Reads the one-bit form of a named picture back from the server as 0 or 1 per pixel, row by
    // row. An empty vector means getNamedBitmap failed. The width and height given must fit inside
    // the bitmap.
    std::vector<int> bitmapBits(const char *name, int width, int height)
    {
        XpmAttributes a;
        Pixmap bitmap = 0, mask = 0;
        std::vector<int> bits;
        if (!WinView::getNamedBitmap(shell, name, a, bitmap, mask))
            return bits;
        // Plane mask 1 with XYPixmap takes the single plane of the depth-1 bitmap.
        XImage *image = XGetImage(display, bitmap, 0, 0, width, height, 1, XYPixmap);
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                bits.push_back((int)XGetPixel(image, x, y));
        XDestroyImage(image);
        return bits;
    }

    Widget shell = nullptr;
};

// The second read comes from another widget on the same display after the file is gone. Its
// success, and a pixmap equal to the first, show that the entry is shared per display, not per
// widget.
TEST_F(WinViewTest, AFileIsReadOnceForEveryWidgetOfItsDisplay)
{
    TempDir dir;
    std::string path = dir.file("two.xpm");
    writeXpm(path, {". c #000000", "# c #ffffff"}, {".#", "#."});
    Widget other = createShell("other");
    XpmAttributes a1, a2;
    Pixmap p1 = 0, p2 = 0, m1 = 0, m2 = 0;
    ASSERT_EQ(WinView::getNamedPixmap(shell, path.c_str(), a1, p1, m1), 1);
    unlink(path.c_str());  // a second read would fail now
    ASSERT_EQ(WinView::getNamedPixmap(other, path.c_str(), a2, p2, m2), 1);
    EXPECT_EQ(p1, p2);
    EXPECT_EQ(a2.width, 2u);
    EXPECT_EQ(a2.height, 2u);
    EXPECT_EQ(m2, 0u);  // no transparent colour, no mask
    XtDestroyWidget(other);
}

// The table filled by addIcon is searched before the file system. The 2 by 2 file named @Probe in
// the working folder would give width 2, but the result has probeIcon's 3 by 1 size.
TEST_F(WinViewTest, BuiltInNamesNeverTouchTheFileSystem)
{
    TempDir dir;
    // A file of the same name in the current folder, of another size.
    writeXpm(dir.file("@Probe"), {". c #000000"}, {"..", ".."});
    // The working folder is restored before the asserts on the result, so a failing check cannot
    // leave later tests running in the temporary folder.
    char *saved = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    WinView::addIcon("@Probe", probeIcon);
    EXPECT_EQ(WinView::findIcon("@Probe"), probeIcon);
    EXPECT_EQ(WinView::findIcon("@Unknown"), nullptr);
    XpmAttributes a;
    Pixmap p = 0, m = 0;
    int ok = WinView::getNamedPixmap(shell, "@Probe", a, p, m);
    ASSERT_EQ(chdir(saved), 0);
    free(saved);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(a.width, 3u);
    EXPECT_EQ(a.height, 1u);
}

// A failed read leaves no entry behind, so the same name succeeds once the file exists. The error
// goes to stderr and nothing goes to stdout.
TEST_F(WinViewTest, AMissingPixmapIsReportedAndRetriedLater)
{
    TempDir dir;
    std::string path = dir.file("late.xpm");
    XpmAttributes a;
    Pixmap p = 0, m = 0;
    int ok = 1;
    Captured c = capture([&] { ok = WinView::getNamedPixmap(shell, path.c_str(), a, p, m); });
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(c.err, "Error:-1 while pixmap loading\n");
    EXPECT_EQ(c.out, "");
    EXPECT_EQ(WinView::findEntry(display, path.c_str()), nullptr);

    writeXpm(path, {". c #000000"}, {"."});
    EXPECT_EQ(WinView::getNamedPixmap(shell, path.c_str(), a, p, m), 1);

    // A name that no entry can hold is refused the same way.
    std::string huge(5000, 'x');
    c = capture([&] { ok = WinView::getNamedPixmap(shell, huge.c_str(), a, p, m); });
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(c.err, "Error:-1 while pixmap loading\n");
}

TEST_F(WinViewTest, OneBitFormMarksColoursAtOrBelowTheMiddleBrightness)
{
    TempDir dir;
    struct Case {
        const char *what;
        std::vector<std::string> colors;
        std::vector<std::string> rows;
        std::vector<int> bits;  // row by row
    } cases[] = {
        // Brightness 0 and 441: threshold 220. Pure red of 220 is at it, 221 above.
        {"threshold", {"k c #000000", "w c #ffffff", "a c #dc0000", "b c #dd0000"}, {"kwab"}, {1, 0, 1, 0}},
        {"black and white", {". c #000000", "# c #ffffff"}, {".#", "#."}, {1, 0, 0, 1}},
        {"one colour", {"g c #808080"}, {"gg", "gg"}, {1, 1, 1, 1}},
    };
    // Each case writes its own file, named after the case, so the entries of earlier cases do not
    // answer for it.
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = dir.file((std::string(c.what) + ".xpm").c_str());
        writeXpm(path, c.colors, c.rows);
        // Bit 1 marks a dark pixel. The threshold is the middle of the darkest and brightest
        // colours: (0 + 441) / 2 gives 220, so the red of 220 gives 1 and the red of 221 gives 0.
        // With one colour, that colour is the threshold itself, so every pixel gives 1.
        EXPECT_EQ(bitmapBits(path.c_str(), (int)c.rows[0].size(), (int)c.rows.size()), c.bits);
        // Made once: the entry keeps it.
        Pixmap made = WinView::findEntry(display, path.c_str())->bitmap;
        XpmAttributes a;
        Pixmap again = 0, mask = 0;
        WinView::getNamedBitmap(shell, path.c_str(), a, again, mask);
        EXPECT_EQ(again, made);
    }
}

// Two displays of the same application context each get their own entry for one name. Closing the
// second display drops its entries and leaves the first display's entry as it was.
TEST_F(WinViewTest, TheCacheIsKeptPerDisplayAndForgetsAClosedOne)
{
    static char *icon[] = {(char *)"1 1 1 1", (char *)". c #000000", (char *)"."};
    WinView::addIcon("@PerDisplay", icon);
    int argc = 1;
    char name[] = "second";
    char *argv[] = {name, nullptr};
    // With a null name, XtOpenDisplay opens the default display again. That is a separate Display
    // connection, which the cache must keep apart from the fixture's.
    Display *second = XtOpenDisplay(app, nullptr, name, "QuorvelTest", nullptr, 0, &argc, argv);
    ASSERT_NE(second, nullptr);
    Widget secondShell = XtVaAppCreateShell("second", "QuorvelTest", applicationShellWidgetClass,
                                            second, nullptr);
    XpmAttributes a;
    Pixmap here = 0, there = 0, m = 0;
    ASSERT_EQ(WinView::getNamedPixmap(shell, "@PerDisplay", a, here, m), 1);
    ASSERT_EQ(WinView::getNamedPixmap(secondShell, "@PerDisplay", a, there, m), 1);
    WinView::PixmapEntry *mine = WinView::findEntry(display, "@PerDisplay");
    ASSERT_NE(WinView::findEntry(second, "@PerDisplay"), nullptr);
    EXPECT_NE(WinView::findEntry(second, "@PerDisplay"), mine);
    // Its 1-bit form needs a GC of that connection too.
    Pixmap bitmap = 0;
    ASSERT_EQ(WinView::getNamedBitmap(secondShell, "@PerDisplay", a, bitmap, m), 1);

    // The shell is destroyed before its display is closed, because its widgets belong to that
    // connection.
    XtDestroyWidget(secondShell);
    XtCloseDisplay(second);
    EXPECT_EQ(WinView::findEntry(second, "@PerDisplay"), nullptr);
    EXPECT_EQ(WinView::findEntry(display, "@PerDisplay"), mine);
}

// The None colour gives the picture a mask. Depth 1, and a pixmap equal to the entry's bitmap,
// show that the drag icon uses the one-bit form, not the colour pixmap.
TEST_F(WinViewTest, DragIconsAreOneBitImages)
{
    TempDir dir;
    std::string path = dir.file("drag.xpm");
    writeXpm(path, {". c #000000", "  c None"}, {". .", " . "});
    Widget icon = WinView::getIconFromPixmapName(shell, path.c_str());
    ASSERT_NE(icon, nullptr);
    Pixmap pixmap = 0, mask = 0;
    Cardinal depth = 0;
    Dimension width = 0;
    XtVaGetValues(icon, XmNpixmap, &pixmap, XmNmask, &mask, XmNdepth, &depth, XmNwidth, &width, nullptr);
    WinView::PixmapEntry *e = WinView::findEntry(display, path.c_str());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(pixmap, e->bitmap);
    EXPECT_NE(e->mask, 0u);
    EXPECT_EQ(mask, e->mask);
    EXPECT_EQ(depth, 1u);
    EXPECT_EQ(width, 3);

    // A missing file gives no icon and the same error text as a failed pixmap read.
    Widget missing = nullptr;
    Captured c = capture([&] { missing = WinView::getIconFromPixmapName(shell, dir.file("no.xpm").c_str()); });
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(c.err, "Error:-1 while pixmap loading\n");

    // 16 bits take 2 bytes per row, so 16 rows take 32 bytes. 12 bits also round up to 2 bytes per
    // row, so 12 rows take 24 bytes. The icon takes the mask's size of 12 by 12, and keeps the
    // negative offsets as given.
    static char bits[32] = {}, maskBits[24] = {};  // rows padded to whole bytes
    Widget fromBits = WinView::getIconFromBits(shell, bits, 16, 16, maskBits, 12, 12, -20, -8);
    Dimension h = 0;
    Position ox = 0, oy = 0;
    XtVaGetValues(fromBits, XmNwidth, &width, XmNheight, &h, XmNoffsetX, &ox, XmNoffsetY, &oy, nullptr);
    EXPECT_EQ(width, 12);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(ox, -20);
    EXPECT_EQ(oy, -8);
}

// Each text goes through the shell's resource converters. v starts at 1234, so a value left unset
// would show. A colour name that the server does not know gives 0 and a message on stdout.
TEST_F(WinViewTest, ConvertsResourceTextsToArgumentValues)
{
    XColor red, exact;
    // The expected pixel comes from the server's own lookup of red in the default colourmap.
    ASSERT_TRUE(XAllocNamedColor(display, DefaultColormap(display, DefaultScreen(display)), "red",
                                 &red, &exact));
    struct Case {
        const char *type;
        const char *text;
        XtArgVal value;
    } cases[] = {
        {"Boolean", "True", 1},
        {"Boolean", "off", 0},
        {"Dimension", "300", 300},
        {"Position", "-5", -5},
        {"Pixel", "red", (XtArgVal)red.pixel},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        XtArgVal v = 1234;
        Captured out = capture([&] { v = WinView::cvtResourceFromString(shell, c.type, c.text); });
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(out.out, "");
    }

    // The XmString conversion keeps the newline as a separator, which text() turns back into a
    // newline.
    XmString s = (XmString)WinView::cvtResourceFromString(shell, "XmString", "two\nlines");
    EXPECT_EQ(text(s), "two\nlines");

    XtArgVal v = 1;
    Captured out = capture([&] { v = WinView::cvtResourceFromString(shell, "Pixel", "nosuchcolour"); });
    EXPECT_EQ(v, 0);
    EXPECT_EQ(out.out, "Can't convert nosuchcolour to Pixel.\n");
}

// A WinView with no widget that records the name of each act call. It exposes the protected
// actions list, so the test can hold references to the bindings.
class ActionView : public WinView {
public:
    explicit ActionView(std::vector<std::string> &acted) : WinView(nullptr), acted(acted) {}
    void update(unsigned long) override {}
    void act(const char *name) override { acted.push_back(name); }
    // i must be below the number of addAction calls made so far.
    CBInfo *binding(unsigned i) { return actions[i]; }
    std::vector<std::string> &acted;
};

// Each button calls act with its own name, in the order the buttons are activated. Deleting the
// view clears every Ref to its bindings and removes the callbacks from the buttons that outlive
// it.
TEST_F(WinViewTest, NamedActionsReachActAndDieWithTheView)
{
    std::vector<std::string> acted;
    ActionView *view = new ActionView(acted);
    const char *names[] = {"Open", "Save", "Close"};
    Widget buttons[3];
    for (int i = 0; i < 3; i++) {
        buttons[i] = XmCreatePushButton(shell, (char *)names[i], nullptr, 0);
        view->addAction(buttons[i], names[i]);
    }
    // Only the reason is set, because this view's act reads nothing but the action name.
    XmPushButtonCallbackStruct call = {};
    call.reason = XmCR_ACTIVATE;
    XtCallCallbacks(buttons[2], XmNactivateCallback, &call);
    XtCallCallbacks(buttons[0], XmNactivateCallback, &call);
    EXPECT_EQ(acted, (std::vector<std::string>{"Close", "Open"}));

    // Each Ref keeps its CBInfo reachable after the view is deleted, so the test can check that
    // the view cleared it.
    Ref<WinView::CBInfo> bindings[3];
    for (unsigned i = 0; i < 3; i++)
        bindings[i] = view->binding(i);
    delete view;
    for (auto &b : bindings)
        EXPECT_TRUE(b.isNil());
    // The buttons may outlive the view (Xt destroys widgets late): they no
    // longer call it.
    for (Widget b : buttons) {
        EXPECT_EQ(XtHasCallbacks(b, XmNactivateCallback), XtCallbackHasNone);
        XtDestroyWidget(b);
    }
}

}  // namespace
