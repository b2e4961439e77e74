/*
 * A colour resource row whose "C" button only shows a message that there is no dialog.
 */
#include "editor/ColorResView.h"

#include "editor/LresEditor.h"

ColorResView::ColorResView(Lresource *r, Widget parent, LresEditor *e) : TextResView(r, parent, e)
{
    addDialogButton("C");
    showResource();
}

void ColorResView::openDialog()
{
    editor->showMessage("RES_EDIT_NO_DIALOG", "colour chooser");
}
