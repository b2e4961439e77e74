#ifndef QUORVEL_MULTITEXTRESVIEW_H
#define QUORVEL_MULTITEXTRESVIEW_H

#include "editor/resources/TextResView.h"
#include "framework/core/Ref.h"

class TextEdit;

// The row of every kind edited as text but colours and fonts: the text, and
// the button "T" that opens the text editor on the row, where a text of
// several lines can be edited.
class MultiTextResView : public TextResView {
public:
    MultiTextResView(Lresource *r, Widget parent, LresEditor *e);

protected:
    // Opens the row's text editor, made on first use; it lives until it is
    // closed or the row dies.
    void openDialog() override;

private:
    Ref<TextEdit> dialog;
};

#endif
