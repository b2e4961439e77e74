#ifndef QUORVEL_BOXTEXT_H
#define QUORVEL_BOXTEXT_H

#include <string>

#include <X11/Intrinsic.h>

// The text of a selection box (a file box, a prompt dialog): what its text
// field holds, as the box's textString resource gives it.
std::string boxText(Widget box);
void setBoxText(Widget box, const char *text);

#endif
