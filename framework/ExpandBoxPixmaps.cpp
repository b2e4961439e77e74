#include "framework/ExpandBoxPixmaps.h"

#include "framework/WinView.h"

namespace {

// "@Collapse": a box with a plus.
const char *const collapseXpm[] = {
    "16 16 2 1",
    "  c None",
    "# c black",
    "  ############  ",
    " #            # ",
    "#              #",
    "#      ##      #",
    "#      ##      #",
    "#      ##      #",
    "#      ##      #",
    "#  ##########  #",
    "#  ##########  #",
    "#      ##      #",
    "#      ##      #",
    "#      ##      #",
    "#      ##      #",
    "#              #",
    " #            # ",
    "  ############  ",
};

// "@Expand": a box with a minus.
const char *const expandXpm[] = {
    "16 16 2 1",
    "  c None",
    "# c black",
    "  ############  ",
    " #            # ",
    "#              #",
    "#              #",
    "#              #",
    "#              #",
    "#              #",
    "#  ##########  #",
    "#  ##########  #",
    "#              #",
    "#              #",
    "#              #",
    "#              #",
    "#              #",
    " #            # ",
    "  ############  ",
};
}  // namespace

void ExpandBoxPixmaps::registerOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    WinView::addIcon("@Collapse", const_cast<char **>(collapseXpm));
    WinView::addIcon("@Expand", const_cast<char **>(expandXpm));
}
