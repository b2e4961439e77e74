/*
 * A colour's text row with a button "C" that opens its ColorSelect, created only while the row
 * holds none.
 */
#include "editor/resources/ColorResView.h"

#include "editor/resources/ColorSelect.h"

ColorResView::ColorResView(Lresource *r, Widget parent, LresEditor *e) : TextResView(r, parent, e)
{
    addDialogButton("C");
    showResource();
}

void ColorResView::openDialog()
{
    if (!chooser)
        chooser = new ColorSelect(this);
    chooser->open();
}
