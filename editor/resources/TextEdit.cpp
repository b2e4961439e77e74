#include "editor/resources/TextEdit.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include <Xm/FileSB.h>
#include <Xm/Text.h>

#include "application/LApp.h"
#include "editor/shared/BoxText.h"
#include "framework/core/TextImport.h"
#include "framework/core/AtomicFile.h"
#include "framework/core/RegularFile.h"

namespace {

// The help node of the window.
const unsigned HELP_NODE = 13;

// The largest file imported: more is no text to edit in a resource value.
const size_t IMPORT_LIMIT = 1024 * 1024;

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

// Why the file at path was not imported (err from RegularFile::read), in
// one line.
void reportUnread(const std::string &path, int err)
{
    if (err == EINVAL)
        std::printf("Can't read file '%s': not a regular file\n", path.c_str());
    else if (err == EFBIG)
        std::printf("Can't read file '%s': larger than 1 MiB\n", path.c_str());
    else if (err == EISDIR || err == EIO)
        std::printf("Can't read file '%s': %s\n", path.c_str(), std::strerror(err));
    else
        std::printf("Can't open file '%s' for reading.\n", path.c_str());
    std::fflush(stdout);
}

// The bytes of the file at path that the import left out or converted, in
// one line; nothing when there are none.
void reportChanged(const std::string &path, size_t dropped, size_t converted)
{
    if (!dropped && !converted)
        return;
    std::string line = "Import of '" + path + "': ";
    if (dropped)
        line += std::to_string(dropped) + (dropped == 1 ? " NUL byte" : " NUL bytes") + " left out";
    if (dropped && converted)
        line += "; ";
    if (converted)
        line += std::to_string(converted) + (converted == 1 ? " byte" : " bytes") +
                " not valid in this locale read as Latin-1";
    std::printf("%s.\n", line.c_str());
    std::fflush(stdout);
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

TextEdit::TextEdit(ChooserClient *row) : Chooser(row)
{
    setQuickHelpLabel(quickHelpLabel);
    allViews().add(this);
    XmTextSetString(text, (char *)clientText().c_str());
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

void TextEdit::saveAndExit(Widget, XtPointer)
{
    answer(text);
}

void TextEdit::doExit(Widget, XtPointer)
{
    dismiss();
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
    std::string bytes;
    int err = RegularFile::read(path.c_str(), bytes, IMPORT_LIMIT);
    if (err) {
        reportUnread(path, err);
        return;
    }
    TextImport imported(bytes);
    reportChanged(path, imported.getDropped(), imported.getConverted());
    XmTextInsert(text, XmTextGetCursorPosition(text), (char *)imported.getText().c_str());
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
