#ifndef QUORVEL_MENUCOLUMNS_H
#define QUORVEL_MENUCOLUMNS_H

#include <X11/Intrinsic.h>

// Long pulldown menus (the font families of a server, say) laid out in as
// many columns as they need to fit the height of their screen: the pointer
// could not reach the entries below its edge.
namespace MenuColumns {

// Packs the entries of pulldown in columns, the fewest whose preferred
// height fits the screen; one column when that fits already. Call it once
// the entries are made.
void fit(Widget pulldown);

}  // namespace MenuColumns

#endif
