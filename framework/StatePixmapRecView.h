#ifndef QUORVEL_STATEPIXMAPRECVIEW_H
#define QUORVEL_STATEPIXMAPRECVIEW_H

#include <X11/Intrinsic.h>

#include "framework/core/Iconable.h"
#include "framework/core/RecView.h"

class SensitiveContainer;
class SensitiveRec;

// A small picture chosen by a state number (the tree's expand box). The
// pictures belong to the process-wide pixmap cache.
class StatePixmapRecView : public RecView {
public:
    class StatePixmap : public Lobject {
    public:
        short dx = 0;  // centres the picture in the part
        short dy = 0;
        unsigned short width = 0;
        unsigned short height = 0;
        Pixmap pixmap = 0;
        Pixmap mask = 0;
        unsigned char state = 0;
    };

    StatePixmapRecView(Iconable *model, SensitiveRec *owner);
    ~StatePixmapRecView() override;
    // The item deletes its parts.
    bool destroyFromModel() override { return false; }

    // Adds nothing when the picture cannot be read (the cache reports it).
    void addState(unsigned char state, const char *pixmapName);
    void removeState(unsigned char state);
    // A number without a picture keeps the current one. No redraw.
    void setState(unsigned char state);
    StatePixmap *getCurrent() { return current; }
    RefArray<StatePixmap> &getStates() { return states; }

    // The part's size is the largest picture's; each is centred in it.
    void configure();
    unsigned short getWidth() override { return width; }
    unsigned short getHeight() override { return height; }
    void draw(char inverse) override;

protected:
    RefArray<StatePixmap> states;  // owned
    unsigned short width = 0;
    unsigned short height = 0;
    SensitiveContainer *container = nullptr;
    GC foregroundGC = nullptr;
    GC backgroundGC = nullptr;
    Widget widget = nullptr;
    Ref<StatePixmap> current;
};

#endif
