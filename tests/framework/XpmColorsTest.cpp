#include "tests/support/XFixture.h"

#include <vector>

#include <X11/xpm.h>

#include "framework/XpmColors.h"

namespace {

char *twoColours[] = {(char *)"2 1 2 1", (char *)". c red", (char *)"+ c #336699", (char *)".+"};
// Intensities at and between the levels of an 8-bit channel, in every
// notation of a number.
char *edgeColours[] = {(char *)"8 1 8 1",           (char *)"a c #000000", (char *)"b c #ffffff",
                       (char *)"c c #808080",       (char *)"d c #7f8081", (char *)"e c #fff",
                       (char *)"f c #123",          (char *)"g c #12345678abcd", (char *)"h c #0101ff00fe01",
                       (char *)"abcdefgh"};
char *badColour[] = {(char *)"1 1 1 1", (char *)". c no-such-colour-here", (char *)"."};

struct Read {
    int status;
    std::vector<Pixel> pixels;
    unsigned long requests;  // sent to the server while reading
};

Read read(Display *d, char **data, bool cached)
{
    XpmAttributes a = {};
    a.valuemask = XpmReturnPixels;
    if (cached)
        XpmColors::use(a);
    Pixmap pixmap = 0, mask = 0;
    unsigned long before = NextRequest(d);
    Read r;
    r.status = XpmCreatePixmapFromData(d, DefaultRootWindow(d), data, &pixmap, &mask, &a);
    r.requests = NextRequest(d) - before;
    if (r.status == XpmSuccess)
        r.pixels.assign(a.pixels, a.pixels + a.npixels);
    if (pixmap)
        XFreePixmap(d, pixmap);
    XpmFreeAttributes(&a);
    return r;
}

class XpmColorsTest : public XFixture {};

TEST_F(XpmColorsTest, ColoursAreTheReadersOwnAndAllocatedOncePerDisplay)
{
    Read plain = read(display, twoColours, false);
    ASSERT_EQ(plain.status, XpmSuccess);
    Read first = read(display, twoColours, true);
    Read again = read(display, twoColours, true);
    ASSERT_EQ(first.status, XpmSuccess);
    ASSERT_EQ(again.status, XpmSuccess);
    EXPECT_EQ(first.pixels, plain.pixels);
    EXPECT_EQ(again.pixels, plain.pixels);
    // The second picture asks the server for neither colour; the first
    // looked the named one up.
    EXPECT_GE(first.requests - again.requests, 1u);
}

// On this TrueColor screen the pixels are worked out without the server, and
// are those it gives.
TEST_F(XpmColorsTest, TrueColourPixelsAreTheServersWithoutAsking)
{
    Read plain = read(display, edgeColours, false);
    Read cached = read(display, edgeColours, true);
    ASSERT_EQ(plain.status, XpmSuccess);
    ASSERT_EQ(cached.status, XpmSuccess);
    EXPECT_EQ(cached.pixels, plain.pixels);
    EXPECT_GE(plain.requests - cached.requests, 8u);
}

TEST_F(XpmColorsTest, AnUnknownColourFailsAsWithTheReadersOwn)
{
    EXPECT_EQ(read(display, badColour, true).status, read(display, badColour, false).status);
}

TEST_F(XpmColorsTest, AClosedDisplaysColoursAreAskedForAgainOnTheNext)
{
    unsigned long asked[2] = {};
    for (int i = 0; i < 2; i++) {
        Display *other = XOpenDisplay(DisplayString(display));
        ASSERT_NE(other, nullptr);
        read(other, twoColours, false);  // the connection's first requests
        Read plain = read(other, twoColours, false);
        Read cached = read(other, twoColours, true);
        EXPECT_EQ(cached.pixels, plain.pixels);
        asked[i] = cached.requests;
        XCloseDisplay(other);
    }
    // The named colour is asked for on the second connection as on the
    // first, whatever a closed one at the same address had.
    EXPECT_GT(asked[0], 0u);
    EXPECT_EQ(asked[1], asked[0]);
}

}  // namespace
