#ifndef QUORVEL_FONTRESVIEW_H
#define QUORVEL_FONTRESVIEW_H

#include "editor/TextResView.h"

// The row of a font list or render table: the font's name, and the button "F"
// that opens the font chooser on the row.
class FontResView : public TextResView {
public:
    FontResView(Lresource *r, Widget parent, LresEditor *e);

protected:
    // The font chooser's place: it is a window of its own that is not built yet,
    // so the row says so and its field stays the way to edit the value.
    void openDialog() override;
};

#endif
