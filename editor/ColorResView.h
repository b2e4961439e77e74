#ifndef QUORVEL_COLORRESVIEW_H
#define QUORVEL_COLORRESVIEW_H

#include "editor/TextResView.h"

// The row of a colour: the colour's name, and the button "C" that opens the
// colour chooser on the row.
class ColorResView : public TextResView {
public:
    ColorResView(Lresource *r, Widget parent, LresEditor *e);

protected:
    // The colour chooser's place: it is a window of its own that is not built yet,
    // so the row says so and its field stays the way to edit the value.
    void openDialog() override;
};

#endif
