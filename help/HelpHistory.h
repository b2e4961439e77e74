#ifndef QUORVEL_HELPHISTORY_H
#define QUORVEL_HELPHISTORY_H

#include "framework/core/RefArray.h"

class HelpNode;

// The sections a help window has shown, in order, and the place of the one
// shown now, as a browser keeps them: going somewhere new drops what lay
// ahead. A section that dies leaves the history; the place stays on its
// entry, or moves to the entry before when that is the one that died.
class HelpHistory {
public:
    HelpHistory() : entries(position) {}
    HelpHistory(const HelpHistory &) = delete;
    HelpHistory &operator=(const HelpHistory &) = delete;

    // node is shown: the entries after the place are dropped, node is
    // appended unless it is the last entry already, and the place is the
    // last entry.
    void visit(HelpNode *node);
    // One entry back or forward; false, and nothing moves, at either end.
    bool back();
    bool forward();

    // The entry at the place; null when the history is empty.
    HelpNode *current();
    bool canBack() const { return position > 0; }
    bool canForward() const { return position + 1 < entries.getSize(); }
    unsigned getSize() const { return entries.getSize(); }
    unsigned getPosition() const { return position; }
    HelpNode *at(unsigned i) { return entries[i]; }

private:
    // Keeps the place on its entry when an entry dies.
    class Entries : public RefArray<HelpNode> {
    public:
        explicit Entries(unsigned &position) : position(position) {}

    protected:
        void cellDropped(unsigned index) override;

    private:
        unsigned &position;
    };

    unsigned position = 0;
    Entries entries;
};

#endif
