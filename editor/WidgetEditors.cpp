#include "editor/WidgetEditors.h"

#include "editor/MenuEdit.h"

char WidgetEditors::isMenuEditable(Lwidget *w)
{
    return MenuEdit::isOfValidClass(w) ? 1 : 0;
}

void WidgetEditors::showMenuEditor(Lwidget *w)
{
    MenuEdit::showEditor(w);
}
