#ifndef QUORVEL_DROPSITEFIX_H
#define QUORVEL_DROPSITEFIX_H

#include <X11/Intrinsic.h>

// Turns the drop sites of the text fields in the widget's subtree on (over
// the field's whole area) or off, so that drags over an editor's pages are
// not caught by its text fields.
void dropSiteFix(Widget widget, char on);

#endif
