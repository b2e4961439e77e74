/*
 * Holds two 16-by-16 XPM images in file-local arrays and hands them, under the names "@Collapse"
 * and "@Expand", to WinView's icon table through add.
 */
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

// Each image is registered under its name by WinView::addIcon; a change of either name here must
// be matched wherever that name is looked up.
void ExpandBoxPixmaps::add()
{
    WinView::addIcon("@Collapse", collapseXpm);
    WinView::addIcon("@Expand", expandXpm);
}
