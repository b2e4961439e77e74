#include "tests/support/XFixture.h"

#include <vector>

#include <X11/xpm.h>

#include "framework/XpmColors.h"

namespace {

char *twoColours[] = {(char *)"2 1 2 1", (char *)". c red", (char *)"+ c #336699", (char *)".+"};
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
    // The second picture asks the server for neither colour.
    EXPECT_GE(first.requests - again.requests, 2u);
}

TEST_F(XpmColorsTest, AnUnknownColourFailsAsWithTheReadersOwn)
{
    EXPECT_EQ(read(display, badColour, true).status, read(display, badColour, false).status);
}

TEST_F(XpmColorsTest, AClosedDisplaysColoursAreAskedForAgainOnTheNext)
{
    for (int i = 0; i < 2; i++) {
        Display *other = XOpenDisplay(DisplayString(display));
        ASSERT_NE(other, nullptr);
        read(other, twoColours, false);  // the connection's first requests
        Read plain = read(other, twoColours, false);
        Read cached = read(other, twoColours, true);
        EXPECT_EQ(cached.pixels, plain.pixels);
        // Allocated on this connection, whatever a closed one at the same
        // address had.
        EXPECT_EQ(cached.requests, plain.requests);
        XCloseDisplay(other);
    }
}

}  // namespace
