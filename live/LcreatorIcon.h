#ifndef QUORVEL_LCREATORICON_H
#define QUORVEL_LCREATORICON_H

#include "framework/Icon.h"

class Lcreator;

// The icon of one catalogue entry in an icon view (the class palettes). A
// click places a new widget of the class. A drag offers the class word, the entry
// and a new widget of the class: "COMPOUND_TEXT", "Lcreator", "Lwidget".
class LcreatorIcon : public Icon {
public:
    // The prototype an icon view clones for each entry.
    LcreatorIcon();
    LcreatorIcon(Lcreator *c, IconView *v);

    Icon *copy(Iconable *model, IconView *view) override;
    // Places a new widget of the entry (the entry itself is never
    // selected), then shows the icon released.
    void select(char add, int x, int y) override;
    // Starts the drag; the widget it offers dies at the drag's end unless a
    // drop site took it into a tree.
    void move(Widget w, XEvent *event, int x, int y, unsigned char operations) override;
    // The three targets in the order above, and the entry's picture.
    void dragQueryExports(Atom *&targets, unsigned &count, Widget &icon) override;
    // "Lwidget" gives the token of a parentless widget of the entry's class
    // named by its base name (the receiving parent makes it unique), the
    // same one for every request of one drag; the other targets are the
    // item's.
    Boolean convert(Widget w, Atom *selection, Atom *target, Atom *type, XtPointer *value,
                    unsigned long *length, int *format) override;

private:
    // Deletes the offered widget unless a tree holds it now.
    static void dropOffer();
    static void dragFinished(Widget, XtPointer, XtPointer);

    Lcreator *entry = nullptr;
    Atom targets[3] = {0, 0, 0};
};

#endif
