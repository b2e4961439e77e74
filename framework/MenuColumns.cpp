#include "framework/MenuColumns.h"

#include <Xm/RowColumn.h>

namespace MenuColumns {

void fit(Widget pulldown)
{
    // The menu's shadow and the room a window manager may keep at the edges.
    const int edges = 40;
    int usable = HeightOfScreen(XtScreen(pulldown)) - edges;
    Cardinal entries = 0;
    XtVaGetValues(pulldown, XmNnumChildren, &entries, nullptr);
    short columns = 1;
    XtVaSetValues(pulldown, XmNpacking, XmPACK_COLUMN, XmNnumColumns, columns, nullptr);
    XtWidgetGeometry preferred = {};
    XtQueryGeometry(pulldown, nullptr, &preferred);
    while (preferred.height > usable && columns < (short)entries) {
        XtVaSetValues(pulldown, XmNnumColumns, ++columns, nullptr);
        XtQueryGeometry(pulldown, nullptr, &preferred);
    }
}

}  // namespace MenuColumns
