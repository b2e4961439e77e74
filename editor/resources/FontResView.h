#ifndef QUORVEL_FONTRESVIEW_H
#define QUORVEL_FONTRESVIEW_H

#include "editor/resources/TextResView.h"
#include "framework/core/Ref.h"

class FontSelect;

// The row of a font list or render table: the font's name, and the button "F"
// that opens the font chooser on the row.
class FontResView : public TextResView {
public:
    FontResView(Lresource *r, Widget parent, LresEditor *e);

protected:
    // Opens the row's font chooser, made on the first press and again once
    // the last one was closed.
    void openDialog() override;

private:
    Ref<FontSelect> chooser;
};

#endif
