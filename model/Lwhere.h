#ifndef QUORVEL_LWHERE_H
#define QUORVEL_LWHERE_H

class Lwidget;

// A place on the test display: a point or a rectangle in the coordinates of
// the container widget parent (of the root window when parent is null), or a
// cancel. The live views ask the user for one with the pointer; callers that
// place without asking fill a zeroed record themselves (all zero but
// parent). After a move or resize of a live widget, noChange marks a click
// and mode the zone of the widget that was pressed.
struct Lwhere {
    short x = 0, y = 0;
    unsigned short width = 0, height = 0;
    Lwidget *parent = nullptr;
    char cancelled = 0;
    char noChange = 0;
    int mode = 0;
};

#endif
