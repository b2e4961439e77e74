#ifndef QUORVEL_MULTITEXTRESVIEW_H
#define QUORVEL_MULTITEXTRESVIEW_H

#include "editor/TextResView.h"

// The row of every kind edited as text but colours and fonts: the text, and
// the button "T" that opens the text editor on the row, where a text of
// several lines can be edited.
class MultiTextResView : public TextResView {
public:
    MultiTextResView(Lresource *r, Widget parent, LresEditor *e);

protected:
    // The text editor's place: it is a window of its own that is not built yet,
    // so the row says so and its field stays the way to edit the value.
    void openDialog() override;
};

#endif
