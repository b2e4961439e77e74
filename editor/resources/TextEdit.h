#ifndef QUORVEL_TEXTEDIT_H
#define QUORVEL_TEXTEDIT_H

#include <string>

#include "editor/resources/Chooser.h"
#include "editor/resources/TextEdit_base.h"
#include "framework/core/RefArray.h"

// The window in which a long or multi-line resource text is edited. It takes
// the text of one row of the resource editor, offers cut, copy and paste,
// inserts a file at the cursor and exports the text to a file; Save and
// Close hands the text back to the row, Close drops it. The window dies
// with its row.
//
// File faults are printed on standard output, one line each, and change
// neither the text nor the file.
class TextEdit : public Chooser<TextEdit_base> {
public:
    // Builds the window (not opened) on the row's text.
    explicit TextEdit(ChooserClient *row);
    TextEdit(const TextEdit &) = delete;
    TextEdit &operator=(const TextEdit &) = delete;
    ~TextEdit() override;

    const char *getName() override { return "TextEdit"; }

    // Every open text editor, in creation order (a copy).
    static RefArray<TextEdit> getEditors() { return allViews(); }

protected:
    // The text becomes the row's text; the window deletes itself.
    void saveAndExit(Widget w, XtPointer callData) override;
    // The window deletes itself; the row keeps its text.
    void doExit(Widget w, XtPointer callData) override;
    // The selection to the clipboard, cut or copied; the clipboard pasted at
    // the cursor.
    void cutText(Widget w, XtPointer callData) override;
    void copyText(Widget w, XtPointer callData) override;
    void pasteText(Widget w, XtPointer callData) override;
    // The built-in help on the text editor.
    void helpMe(Widget w, XtPointer callData) override;
    // The Help menu's Quickhelp toggle is never shown: nothing to do.
    void quickHelpChanged(Widget w, XtPointer callData) override;
    // OK in the import box: the whole file chosen is inserted at the cursor,
    // when it is a regular file of at most 1 MiB. NUL bytes are left out and
    // bytes that are no character of the locale are read as Latin-1, with a
    // line saying so. A file that is refused or cannot be read leaves the
    // text as it was.
    void importFile(Widget w, XtPointer callData) override;
    // OK in the export box: once the box's callback has returned, the text
    // is written to the file chosen, replacing it as a whole or not at all.
    // An existing file is replaced only after Yes to the overwrite question.
    void exportFile(Widget w, XtPointer callData) override;

private:
    static RefArray<TextEdit> &allViews();
    // The export of exportPath, from a timer.
    static void exportLater(XtPointer self, XtIntervalId *);

    std::string exportPath;
    XtIntervalId exportTimer = 0;
};

#endif
