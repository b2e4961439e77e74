#ifndef QUORVEL_LCREATORICONVIEW_H
#define QUORVEL_LCREATORICONVIEW_H

#include "framework/IconView.h"

// An icon view of a group of catalogue entries (the class palettes): the
// popup menu of an icon is its entry's.
class LcreatorIconView : public IconView {
public:
    using IconView::IconView;

    // A new LcreatorController of item's entry.
    Controller *getController(SensitiveRec *item) override;
};

#endif
