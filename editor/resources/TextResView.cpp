/*
 * Shows a resource's value in a text field of the row form and routes changes back. showValue and
 * setText both go through putText, which sets the field's mode and height from the value's line
 * breaks. setText then runs changeCB, as an edit in the field would. addDialogButton is for
 * subclasses; presses reach their openDialog through dialogCB. getText reads the field by a
 * size-query protocol.
 */
#include "editor/resources/TextResView.h"

#include <algorithm>
#include <cstring>

#include <Xm/PushB.h>
#include <Xm/Text.h>

#include "editor/resources/LresEditor.h"
#include "model/Lresource.h"

TextResView::TextResView(Lresource *r, Widget parent, LresEditor *e) : ResView(r, parent, e)
{
    text = XtVaCreateManagedWidget(r->getClassName(), xmTextWidgetClass, getRowForm(), XmNleftAttachment,
                                   XmATTACH_FORM, XmNleftOffset, VALUE_LEFT, XmNrightAttachment, XmATTACH_WIDGET,
                                   XmNrightWidget, valueRight(), XmNrightOffset, 5, nullptr);
    e->addQuickHelp(text);
    watch(text, XmNvalueChangedCallback);
}

TextResView::~TextResView()
{
    if (dialogButton && getRowForm())
        XtRemoveCallback(dialogButton, XmNactivateCallback, dialogCB, this);
}

void TextResView::addDialogButton(const char *name)
{
    dialogButton = XtVaCreateManagedWidget(name, xmPushButtonWidgetClass, getRowForm(), XmNrightAttachment,
                                           XmATTACH_WIDGET, XmNrightWidget, valueRight(), XmNrightOffset, 5,
                                           XmNtopAttachment, XmATTACH_FORM, XmNtopOffset, 5, XmNbottomAttachment,
                                           XmATTACH_FORM, XmNbottomOffset, 5, nullptr);
    editor->addQuickHelp(dialogButton);
    XtAddCallback(dialogButton, XmNactivateCallback, dialogCB, this);
    // The field was attached to valueRight; attaching it to the new button instead puts the button
    // between the field and valueRight.
    XtVaSetValues(text, XmNrightWidget, dialogButton, nullptr);
}

void TextResView::dialogCB(Widget, XtPointer row, XtPointer)
{
    static_cast<TextResView *>(row)->openDialog();
}

void TextResView::showValue()
{
    putText(getResource()->valueText().c_str());
}

void TextResView::putText(const char *value)
{
    // A long text shows its first lines: the field is only a preview then.
    enum { MAX_ROWS = 8 };
    bool lines = std::strchr(value, '\n') != nullptr;
    short rows = 1;
    // Adds one row per line break on top of the first, stopping at MAX_ROWS: "a\nb\nc" gives 3
    // rows, and a value with 20 breaks gives 8.
    for (const char *p = std::strchr(value, '\n'); p && rows < MAX_ROWS; p = std::strchr(p + 1, '\n'))
        rows++;
    XtVaSetValues(text, XmNeditMode, lines ? XmMULTI_LINE_EDIT : XmSINGLE_LINE_EDIT, XmNrows, rows,
                  XmNsensitive, !lines, nullptr);
    XmTextSetString(text, (char *)value);
}

void TextResView::setText(const char *value)
{
    putText(value);
    changeCB(text, this, nullptr);
}

void TextResView::getText(char *buf, unsigned &len)
{
    char *value = XmTextGetString(text);
    size_t size = std::strlen(value) + 1;
    if (!buf) {
        len = (unsigned)size;
    } else if (len) {
        // Copies at most len - 1 characters to leave room for the terminator: text "hello" with
        // len 4 gives "hel", and a len of 0 copies nothing.
        size_t n = std::min<size_t>(size - 1, len - 1);
        std::memcpy(buf, value, n);
        buf[n] = '\0';
    }
    XtFree(value);
}

void TextResView::getStringValue(char *buf, unsigned &len)
{
    getText(buf, len);
}
