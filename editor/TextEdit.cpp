#include "editor/TextEdit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include <Xm/FileSB.h>
#include <Xm/Text.h>

#include "application/LApp.h"
#include "editor/BoxText.h"
#include "editor/TextResView.h"
#include "framework/core/AtomicFile.h"

namespace {

// The help node of the window.
const unsigned HELP_NODE = 13;

// Whether there is anything at path, even a file the user may not read or
// a dangling link: that is not to be replaced without asking.
bool exists(const char *path)
{
    struct stat st;
    return lstat(path, &st) == 0;
}

// Whether err came from writing the content rather than from making or
// opening the file.
bool isWriteError(int err)
{
    return err == ENOSPC || err == EDQUOT || err == EFBIG || err == EIO;
}

// Writes content to path, asking first when something is there already;
// a failure is printed.
void exportText(const std::string &path, const std::string &content)
{
    if (exists(path.c_str()) && !app->askOverwrite(path.c_str()))
        return;
    int err = AtomicFile::write(path.c_str(), [&content](FILE *f) {
        return std::fwrite(content.data(), 1, content.size(), f) == content.size() ? 0 : errno;
    });
    if (err && isWriteError(err))
        std::printf("Can't write file '%s': %s\n", path.c_str(), std::strerror(err));
    else if (err)
        std::printf("Can't open file '%s' for writing.\n", path.c_str());
    std::fflush(stdout);
}

}  // namespace

RefArray<TextEdit> &TextEdit::allViews()
{
    // Lives as long as the process: editors dying at exit still leave it.
    static RefArray<TextEdit> *views = new RefArray<TextEdit>;
    return *views;
}

TextEdit::TextEdit(TextResView *row) : resView(row, this)
{
    setQuickHelpLabel(quickHelpLabel);
    allViews().add(this);
    XmTextSetString(text, (char *)row->stringValue().c_str());
}

TextEdit::~TextEdit()
{
    // Xt destroys the widgets late, and a box's loop may still deliver to
    // them: their callbacks must not reach a dead window.
    for (Widget w : {fileCloseAndSave, fileClose, editCut, editCopy, editPaste, helpHelp})
        XtRemoveAllCallbacks(w, XmNactivateCallback);
    XtRemoveAllCallbacks(helpQuickhelp, XmNvalueChangedCallback);
    for (Widget w : {fileImportDialog, fileExportDialog})
        if (w)
            XtRemoveAllCallbacks(w, XmNokCallback);
    if (exportTimer)
        XtRemoveTimeOut(exportTimer);
}

void TextEdit::delNotify(BaseRef *ref)
{
    if (ref == &resView)
        delete this;
    else
        TextEdit_base::delNotify(ref);
}

void TextEdit::saveAndExit(Widget, XtPointer)
{
    char *value = XmTextGetString(text);
    resView->setText(value);
    XtFree(value);
    delete this;
}

void TextEdit::doExit(Widget, XtPointer)
{
    delete this;
}

void TextEdit::cutText(Widget, XtPointer)
{
    XmTextCut(text, 0);
}

void TextEdit::copyText(Widget, XtPointer)
{
    XmTextCopy(text, 0);
}

void TextEdit::pasteText(Widget, XtPointer)
{
    XmTextPaste(text);
}

void TextEdit::helpMe(Widget, XtPointer)
{
    getHelp(HELP_NODE);
}

void TextEdit::quickHelpChanged(Widget, XtPointer) {}

void TextEdit::importFile(Widget, XtPointer)
{
    std::string path = boxText(fileImportDialog);
    if (path.empty())
        return;
    FILE *file = std::fopen(path.c_str(), "r");
    if (!file) {
        std::printf("Can't open file '%s' for reading.\n", path.c_str());
        std::fflush(stdout);
        return;
    }
    std::string content;
    char block[8192];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        content.append(block, n);
    int err = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (err) {
        std::printf("Can't read file '%s': %s\n", path.c_str(), std::strerror(err));
        std::fflush(stdout);
        return;
    }
    XmTextInsert(text, XmTextGetCursorPosition(text), (char *)content.c_str());
}

void TextEdit::exportFile(Widget, XtPointer)
{
    std::string path = boxText(fileExportDialog);
    if (path.empty())
        return;
    // The overwrite question runs a loop of its own in which this window may
    // die (its row deleted, the boxes take no grab). Asked from inside the
    // box's callback, the box would be destroyed under the toolkit's feet.
    exportPath = path;
    if (!exportTimer)
        exportTimer = XtAppAddTimeOut(getContext(), 0, exportLater, this);
}

void TextEdit::exportLater(XtPointer self, XtIntervalId *)
{
    TextEdit *editor = static_cast<TextEdit *>(self);
    editor->exportTimer = 0;
    std::string path = editor->exportPath;
    char *value = XmTextGetString(editor->text);
    std::string content = value ? value : "";
    XtFree(value);
    // From here on the window may die: only the copies are used.
    exportText(path, content);
}
