/*
 * Gives a text row the button "F" and opens the row's FontSelect, which is made only when none is
 * held.
 */
#include "editor/resources/FontResView.h"

#include "editor/resources/FontSelect.h"

FontResView::FontResView(Lresource *r, Widget parent, LresEditor *e) : TextResView(r, parent, e)
{
    addDialogButton("F");
    showResource();
}

void FontResView::openDialog()
{
    if (!chooser)
        chooser = new FontSelect(this);
    chooser->open();
}
