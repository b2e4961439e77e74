#ifndef QUORVEL_COLORRESVIEW_H
#define QUORVEL_COLORRESVIEW_H

#include "editor/resources/TextResView.h"
#include "framework/core/Ref.h"

class ColorSelect;

// The row of a colour: the colour's name, and the button "C" that opens the
// colour chooser on the row.
class ColorResView : public TextResView {
public:
    ColorResView(Lresource *r, Widget parent, LresEditor *e);

protected:
    // Opens the row's colour chooser, made on the first press and again once
    // the last one was closed.
    void openDialog() override;

private:
    Ref<ColorSelect> chooser;
};

#endif
