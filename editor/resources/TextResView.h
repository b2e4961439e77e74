#ifndef QUORVEL_TEXTRESVIEW_H
#define QUORVEL_TEXTRESVIEW_H

#include "editor/resources/ChooserClient.h"
#include "editor/resources/ResView.h"

// A row whose value is the resource's text in a text field named after the
// resource's kind. A text with a line break shows in an insensitive
// multi-line field: only the row's dialog edits it. The dialogs (font,
// colour, text) are its choosers: they start from the field's text and hand
// their result back with setText. The rows of each kind add the button that
// opens their dialog.
class TextResView : public ResView, public ChooserClient {
public:
    TextResView(Lresource *r, Widget parent, LresEditor *e);
    ~TextResView() override;

    // The field's text (cut to len - 1 characters); buf null: its size.
    void getStringValue(char *buf, unsigned &len) override;
    // The field's text by the same protocol: buf null stores the text's
    // length plus 1 in len, else the text is copied into buf (at most len
    // bytes, terminated).
    void getText(char *buf, unsigned &len);
    // A dialog's result: the field takes it and the row is marked edited.
    void setText(const char *text) override;
    std::string chooserText() override { return stringValue(); }
    Lobject *lifetime() override { return this; }

protected:
    void showValue() override;
    // The dialog button between the field and the attributes menu, named
    // name; pressing it runs openDialog.
    void addDialogButton(const char *name);
    // Opens the row's dialog.
    virtual void openDialog() = 0;

private:
    // Puts text into the field: multi-line and insensitive when it holds a
    // line break, else single-line and sensitive.
    void putText(const char *text);
    static void dialogCB(Widget, XtPointer row, XtPointer);

    Widget text = nullptr;
    Widget dialogButton = nullptr;
};

#endif
