/*
 * Gives the text row an extra "T" button whose openDialog only shows the editor's
 * RES_EDIT_NO_DIALOG message for the text editor.
 */
#include "editor/MultiTextResView.h"

#include "editor/LresEditor.h"

MultiTextResView::MultiTextResView(Lresource *r, Widget parent, LresEditor *e) : TextResView(r, parent, e)
{
    addDialogButton("T");
    showResource();
}

void MultiTextResView::openDialog()
{
    editor->showMessage("RES_EDIT_NO_DIALOG", "text editor");
}
