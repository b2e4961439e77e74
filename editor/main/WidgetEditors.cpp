/*
 * Passes each request from a widget's popup menu or double click on to the resource editor or the
 * menu editor, and turns the menu editor's int answer into the char the interface expects.
 */
#include "editor/main/WidgetEditors.h"

#include "editor/resources/LresEditor.h"
#include "editor/menus/MenuEdit.h"

void WidgetEditors::showResourceEditor(Lwidget *w)
{
    LresEditor::showEditor(w);
}

char WidgetEditors::isMenuEditable(Lwidget *w)
{
    return MenuEdit::isOfValidClass(w) ? 1 : 0;
}

void WidgetEditors::showMenuEditor(Lwidget *w)
{
    MenuEdit::showEditor(w);
}
