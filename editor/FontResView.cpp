/*
 * A font resource row whose "F" button opens a FontSelect, built on the first press and reused
 * after.
 */
#include "editor/FontResView.h"

#include "editor/FontSelect.h"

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
