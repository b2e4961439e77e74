/*
 * Gives a text row the button "T", then shows it; openDialog makes the TextEdit once and raises it
 * each time.
 */
#include "editor/resources/MultiTextResView.h"

#include "editor/resources/TextEdit.h"

MultiTextResView::MultiTextResView(Lresource *r, Widget parent, LresEditor *e) : TextResView(r, parent, e)
{
    addDialogButton("T");
    showResource();
}

void MultiTextResView::openDialog()
{
    if (!dialog)
        dialog = new TextEdit(this);
    dialog->openRaised();
}
