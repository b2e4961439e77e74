#include "framework/TreeDragIcons.h"

#include <cstring>

#include <Xm/Screen.h>

#include "framework/PixmapCache.h"

namespace {

// The drag-over pictures, 16 by 16; the masks are the pictures widened by
// one pixel so that they show on any background.
const char *const forbiddenRows[16] = {
    "     ######     ",
    "   ##########   ",
    "  ####    ####  ",
    " #####      ### ",
    " ######     ### ",
    "### ####     ###",
    "###  ####    ###",
    "###   ####   ###",
    "###    ####  ###",
    "###     #### ###",
    "###      ###### ",
    " ###      ##### ",
    " ###       #### ",
    "  ####    ####  ",
    "   ##########   ",
    "     ######     ",
};
const char *const insertBeforeRows[16] = {
    "         #      ",
    "         ##     ",
    "         ###    ",
    "#############   ",
    "##############  ",
    "#############   ",
    "         ###    ",
    "         ##     ",
    "         #      ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
    "                ",
};
const char *const asChildRows[16] = {
    "##              ",
    "##              ",
    "##              ",
    "##              ",
    "##              ",
    "##       #      ",
    "##       ##     ",
    "##       ###    ",
    "#############   ",
    "##############  ",
    "#############   ",
    "         ###    ",
    "         ##     ",
    "         #      ",
    "                ",
    "                ",
};

bool set(const char *const rows[16], int x, int y)
{
    return x >= 0 && x < 16 && y >= 0 && y < 16 && rows[y][x] == '#';
}

// X bitmap data: rows of two bytes, the leftmost pixel in the lowest bit.
void bitsOf(const char *const rows[16], char bits[32], bool widened)
{
    memset(bits, 0, 32);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            bool on = set(rows, x, y);
            for (int dy = -1; widened && !on && dy <= 1; dy++)
                for (int dx = -1; !on && dx <= 1; dx++)
                    on = set(rows, x + dx, y + dy);
            if (on)
                bits[y * 2 + x / 8] |= (char)(1 << (x % 8));
        }
}

Widget dragIcon(Widget parent, const char *const rows[16])
{
    char bits[32], mask[32];
    bitsOf(rows, bits, false);
    bitsOf(rows, mask, true);
    return PixmapCache::getIconFromBits(parent, bits, 16, 16, mask, 16, 16, -20, -8);
}

// The icons of one display connection, made at its first drag-over.
struct DisplayIcons {
    Display *display;
    TreeDragIcons icons;
    DisplayIcons *next;
};

DisplayIcons *made = nullptr;

}  // namespace

const TreeDragIcons &TreeDragIcons::of(Widget w)
{
    Display *display = XtDisplayOfObject(w);
    DisplayIcons *entry = made;
    while (entry && entry->display != display)
        entry = entry->next;
    if (!entry) {
        entry = new DisplayIcons{display, {}, made};
        made = entry;
    }
    // Under the display's screen object, so that they live with the
    // connection rather than with a tree; made again after it closed, when
    // a new connection has the same address.
    TreeDragIcons &icons = entry->icons;
    if (!(Widget)icons.insertBefore) {
        Widget parent = XmGetXmScreen(XtScreenOfObject(w));
        icons.insertBefore = dragIcon(parent, insertBeforeRows);
        icons.asChild = dragIcon(parent, asChildRows);
        icons.forbidden = dragIcon(parent, forbiddenRows);
    }
    return icons;
}
