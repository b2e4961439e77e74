/*
 * Opens the resource editor on a widget by passing it to LresEditor::showEditor.
 */
#include "editor/WidgetEditors.h"

#include "editor/LresEditor.h"

void WidgetEditors::showResourceEditor(Lwidget *w)
{
    LresEditor::showEditor(w);
}
