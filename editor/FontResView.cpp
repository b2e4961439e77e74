#include "editor/FontResView.h"

#include "editor/LresEditor.h"

FontResView::FontResView(Lresource *r, Widget parent, LresEditor *e) : TextResView(r, parent, e)
{
    addDialogButton("F");
    showResource();
}

void FontResView::openDialog()
{
    editor->showMessage("RES_EDIT_NO_DIALOG", "font chooser");
}
