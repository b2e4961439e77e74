#ifndef QUORVEL_BLOCKINGBOX_H
#define QUORVEL_BLOCKINGBOX_H

#include <cstddef>

#include <X11/Intrinsic.h>

// The message and file boxes of the windows. Each runs its own event loop
// until it is answered and returns the answer; it takes no grab, so every
// other window, timer and input handler stays live meanwhile, and a box may
// be opened from inside another box's loop.
namespace BlockingBox {

enum Buttons { OK = 0, OK_CANCEL = 1, YES_NO = 2 };

// A message box in a shell under parent, centred on the screen: OK only,
// OK and Cancel, or OK and Cancel labelled with the box's "yesLabelString"
// and "noLabelString" ("Yes", "No"). 1 for OK or Yes, 0 for Cancel, No or
// closing the box.
int message(Widget parent, const char *title, const char *text, unsigned char dialogStyle,
            unsigned char dialogType, Buttons buttons);

// A file selection box in a dialog shell under parent. path is the caller's
// buffer of pathSize characters: its text presets the selection and receives
// what the box holds when it is answered. A text that does not fit is
// refused: the buffer is left as it was and the answer is 0. 1 for OK, 0 for
// Cancel or closing the box.
int file(Widget parent, const char *title, char *path, size_t pathSize, unsigned char dialogStyle);

// How many boxes wait for their answers now. The command that asked each
// one holds what it asked about until its box returns; and boxes nest, so
// those still waiting when a box returns are all older than it.
unsigned boxesWaiting();

// Destroys w at once, or, while a box waits for its answer, once the
// outermost box has it: the action that opened the box (a button's) goes on
// with its widget when the box returns, and Xt destroys a widget at the end
// of the innermost dispatch. The caller hides w meanwhile and takes its
// callbacks off.
void destroyAfterBoxes(Widget w);

}  // namespace BlockingBox

#endif
