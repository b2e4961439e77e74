// The text editor opened from a row of the resource editor: what it takes
// from the row and gives back, cut, copy and paste, and importing and
// exporting files, with the faults of each.
#include "tests/support/AppFixture.h"

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <Xm/FileSB.h>
#include <Xm/MessageB.h>
#include <Xm/Text.h>

#include "application/LApp.h"
#include "editor/resources/LresEditor.h"
#include "editor/resources/LresEditor_base.h"
#include "editor/resources/ResView.h"
#include "editor/resources/TextEdit.h"
#include "editor/resources/TextEdit_base.h"
#include "editor/resources/TextResView.h"
#include "editor/main/WidgetEditors.h"
#include "framework/WidgetRef.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lresource.h"
#include "model/Lwidget.h"
#include "tests/support/Boxes.h"
#include "tests/support/Capture.h"
#include "tests/support/FifoFeeder.h"

namespace {

const char *editorResources()
{
    static const std::string text = std::string(KivView::builtInResources) + "\n" + LresEditor_base::resourceLines +
                                    ResView::builtInResources + TextEdit_base::resourceLines;
    return text.c_str();
}

// Permissions stop root only when it acts as somebody else: while this
// lives, the process acts as nobody (when it runs as root), so that files
// it makes are nobody's and folders of root's it may not write.
class AsNobody {
public:
    AsNobody() : switched(geteuid() == 0)
    {
        if (switched && (setegid(nobody) != 0 || seteuid(nobody) != 0))
            ADD_FAILURE() << "cannot act as nobody";
    }
    ~AsNobody()
    {
        if (switched && (seteuid(0) != 0 || setegid(0) != 0))
            ADD_FAILURE() << "cannot act as root again";
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

private:
    static const uid_t nobody = 65534;
    bool switched;
};

// A file chosen in a box, and the line that choosing it prints.
struct FileCase {
    const char *what;
    std::string path;
    const char *line;
};

void activate(Widget button)
{
    ASSERT_NE(button, nullptr);
    XmAnyCallbackStruct call = {XmCR_ACTIVATE, nullptr};
    XtCallCallbacks(button, XmNactivateCallback, &call);
}

// Runs body inside the dispatch of an event to the realized widget w, as the
// toolkit runs what a user's input sets off: widgets destroyed in it go at
// the end of that dispatch, not at once.
void dispatched(Widget w, const std::function<void()> &body)
{
    XtEventHandler run = [](Widget, XtPointer b, XEvent *, Boolean *) {
        (*static_cast<const std::function<void()> *>(b))();
    };
    XtAddEventHandler(w, NoEventMask, True, run, (XtPointer)&body);
    WidgetRef alive;  // the body may destroy w
    alive = w;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.display = XtDisplay(w);
    event.xclient.window = XtWindow(w);
    event.xclient.format = 32;
    XtDispatchEvent(&event);
    if (alive)
        XtRemoveEventHandler(w, NoEventMask, True, run, (XtPointer)&body);
}

// Runs act once a message box is open, from inside the box's loop, then
// answers the box with OK or Yes.
class WhenAsked {
public:
    explicit WhenAsked(std::function<void()> act) : act(std::move(act))
    {
        timer = XtAppAddTimeOut(KivView::getContext(), 10, tick, this);
    }
    ~WhenAsked()
    {
        if (timer)
            XtRemoveTimeOut(timer);
    }

private:
    static void tick(XtPointer self, XtIntervalId *)
    {
        WhenAsked *w = static_cast<WhenAsked *>(self);
        std::vector<Widget> shells = WinBaseFixture::boxShells("MessageBoxShell");
        if (shells.empty()) {
            w->timer = XtAppAddTimeOut(KivView::getContext(), 10, tick, self);
            return;
        }
        w->timer = 0;
        w->act();
        activate(XmMessageBoxGetChild(XtNameToWidget(shells[0], "MessageBox"), XmDIALOG_OK_BUTTON));
    }

    std::function<void()> act;
    XtIntervalId timer;
};

// The resource editor on the label of the interface "panel", whose
// labelString ("Hello") is edited in a text editor opened by the row's "T".
class TextEditTest : public AppFixture {
protected:
    TextEditTest() : AppFixture(editorResources()) {}

    void SetUp() override
    {
        AppFixture::SetUp();
        if (HasFatalFailure())
            return;
        WidgetController::Editors::install(&editors);
        start(QUORVEL_SOURCE_DIR "/tests/fixtures/reseditor/panel.i");
        Lproject *project = application->getProject();
        ASSERT_EQ(project->getInterfaces()->getSize(), 1u);
        Linterface *ifc = (*project->getInterfaces())[0];
        ifc->show();
        label = ifc->getShell()->findNamedWidget("label");
        ASSERT_NE(label, nullptr);
        openResourceEditor();
        // The steps taken as nobody reach the files.
        chmod(tmp.path().c_str(), 0711);
        chmod(files.path().c_str(), 0777);
        processPending();
    }
    void TearDown() override
    {
        RefArray<LresEditor> all = LresEditor::getEditors();
        for (unsigned i = 0; i < all.getSize(); i++)
            delete (LresEditor *)all[i];
        WidgetController::Editors::install(nullptr);
        AppFixture::TearDown();
    }

    // The resource editor on the label, showing the row of its labelString.
    void openResourceEditor()
    {
        resEditor = LresEditor::showEditor(label);
        resEditor->switchTo(LresEditor::SPECIFIC);
        RefArray<ResView> &rows = resEditor->getRows(LresEditor::SPECIFIC);
        row = nullptr;
        for (unsigned i = 0; i < rows.getSize(); i++)
            if (std::string(rows[i]->getResource()->getName()) == "labelString")
                row = dynamic_cast<TextResView *>((ResView *)rows[i]);
        ASSERT_NE(row, nullptr);
    }
    // Presses the row's "T": the row's text editor, opened.
    TextEdit *open()
    {
        activate(XtNameToWidget(row->getRowForm(), "T"));
        RefArray<TextEdit> all = TextEdit::getEditors();
        return all.getSize() ? (TextEdit *)all[all.getSize() - 1] : nullptr;
    }
    static Widget part(TextEdit *t, const char *name)
    {
        Widget w = XtNameToWidget(t->getPopupShell(), (std::string("*") + name).c_str());
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static std::string shown(TextEdit *t) { return fieldText(part(t, "text")); }
    static void show(TextEdit *t, const char *value) { XmTextSetString(part(t, "text"), (char *)value); }
    std::string rowText() const
    {
        unsigned len = 0;
        row->getText(nullptr, len);
        std::string value(len, '\0');
        row->getText(&value[0], len);
        return value.c_str();
    }
    static std::string fieldText(Widget w)
    {
        char *t = XmTextGetString(w);
        std::string r = t ? t : "";
        XtFree(t);
        return r;
    }
    // Chooses path in the file box that the menu entry opens, as a user
    // does: the entry, the name typed, OK (as nobody when asked), and what
    // that leaves to do. Answers what was printed.
    std::string choose(TextEdit *t, const char *entry, const char *box, const std::string &path,
                       bool asNobody = false)
    {
        activate(part(t, entry));
        Widget dialog = part(t, box);
        EXPECT_TRUE(XtIsManaged(dialog));
        XmTextSetString(XmFileSelectionBoxGetChild(dialog, XmDIALOG_TEXT), (char *)path.c_str());
        bool closed = false;
        Captured printed = capture([&] {
            std::unique_ptr<AsNobody> nobody(asNobody ? new AsNobody : nullptr);
            dispatched(t->getPopupShell(),
                       [&] { activate(XmFileSelectionBoxGetChild(dialog, XmDIALOG_OK_BUTTON)); });
            closed = !XtIsManaged(dialog);
            processPending();
        });
        EXPECT_TRUE(closed) << "the box closes on OK";
        return printed.out;
    }
    static std::string line(const char *format, const std::string &path)
    {
        char buf[1024];
        snprintf(buf, sizeof buf, format, path.c_str());
        return buf;
    }

    WidgetEditors editors;
    Lwidget *label = nullptr;
    LresEditor *resEditor = nullptr;
    TextResView *row = nullptr;
    TempDir files;
};

TEST_F(TextEditTest, CloseLeavesTheRowAndSaveAndCloseSetsItWithItsNewlines)
{
    TextEdit *t = open();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(shown(t), "Hello");
    EXPECT_EQ(open(), t) << "one editor per row";
    EXPECT_EQ(TextEdit::getEditors().getSize(), 1u);

    show(t, "Edited");
    activate(part(t, "fileClose"));
    EXPECT_EQ(TextEdit::getEditors().getSize(), 0u);
    EXPECT_EQ(rowText(), "Hello");
    EXPECT_FALSE(row->isChanged());

    t = open();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(shown(t), "Hello") << "a new editor takes the row's text again";
    show(t, "first line\nsecond line\n");
    activate(part(t, "fileCloseAndSave"));
    EXPECT_EQ(TextEdit::getEditors().getSize(), 0u);
    EXPECT_EQ(rowText(), "first line\nsecond line\n");
    EXPECT_TRUE(row->isChanged());
    EXPECT_TRUE(row->isSet());

    // Through Apply the resource takes the text with its line breaks.
    resEditor->apply();
    unsigned len = 0;
    row->getResource()->getString(nullptr, len);
    std::string value(len, '\0');
    row->getResource()->getString(&value[0], len);
    EXPECT_EQ(value.c_str(), std::string("first line\nsecond line\n"));
}

TEST_F(TextEditTest, TheEditorDiesWithItsRowOrItsWindow)
{
    ASSERT_NE(open(), nullptr);
    delete resEditor;  // deletes its rows
    processPending();
    EXPECT_EQ(TextEdit::getEditors().getSize(), 0u);

    openResourceEditor();
    TextEdit *t = open();
    ASSERT_NE(t, nullptr);
    show(t, "Edited");
    t->wmDelete();  // the window manager's close
    processPending();
    EXPECT_EQ(TextEdit::getEditors().getSize(), 0u);
    EXPECT_EQ(rowText(), "Hello");
}

TEST_F(TextEditTest, ImportInsertsTheFileAtTheCursorOrSaysWhyNot)
{
    TextEdit *t = open();
    ASSERT_NE(t, nullptr);
    writeText(files.file("part.txt"), "AB\nC");
    XmTextSetInsertionPosition(part(t, "text"), 2);
    EXPECT_EQ(choose(t, "fileImport", "fileImportDialog", files.file("part.txt")), "");
    EXPECT_EQ(shown(t), "HeAB\nCllo");

    writeText(files.file("secret.txt"), "secret");
    chmod(files.file("secret.txt").c_str(), 0);
    const FileCase cases[] = {
        {"a missing file", files.file("missing.txt"), "Can't open file '%s' for reading.\n"},
        {"a file the user may not read", files.file("secret.txt"), "Can't open file '%s' for reading.\n"},
        {"a folder", files.path(), "Can't read file '%s': Is a directory\n"},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choose(t, "fileImport", "fileImportDialog", c.path, true), line(c.line, c.path));
        EXPECT_EQ(shown(t), "HeAB\nCllo");
    }
}

// What cannot be text in the widget: files that would never end or make a
// text nobody edits, and bytes the widget would stop at.
TEST_F(TextEditTest, ImportTakesRegularFilesOfASaneSizeAndSaysWhatItChanged)
{
    // The widget holds characters of the locale it was made in.
    std::string oldLocale = setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(setlocale(LC_ALL, "C.UTF-8"));
    TextEdit *t = open();
    ASSERT_NE(t, nullptr);
    FifoFeeder fifo(files.file("fifo"), "fed");
    writeText(files.file("big"), "");
    ASSERT_EQ(truncate(files.file("big").c_str(), 1024 * 1024 + 1), 0);
    writeText(files.file("binary"), std::string("a\0b\0\0c", 6));
    writeText(files.file("latin1"), "caf\xe9 au lait");
    writeText(files.file("both"), std::string("\xe9t\xe9\0", 4));
    struct Case {
        const char *what;
        std::string path;
        const char *line;
        std::string inserted;
    } cases[] = {
        {"a FIFO", files.file("fifo"), "Can't read file '%s': not a regular file\n", ""},
        {"a device", "/dev/null", "Can't read file '%s': not a regular file\n", ""},
        {"a file over 1 MiB", files.file("big"), "Can't read file '%s': larger than 1 MiB\n", ""},
        {"NUL bytes", files.file("binary"), "Import of '%s': 3 NUL bytes left out.\n", "abc"},
        {"Latin-1", files.file("latin1"), "Import of '%s': 1 byte not valid in this locale read as Latin-1.\n",
         "caf\xc3\xa9 au lait"},
        {"both", files.file("both"),
         "Import of '%s': 1 NUL byte left out; 2 bytes not valid in this locale read as Latin-1.\n",
         "\xc3\xa9t\xc3\xa9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        show(t, "");
        EXPECT_EQ(choose(t, "fileImport", "fileImportDialog", c.path), line(c.line, c.path));
        EXPECT_EQ(shown(t), c.inserted);
    }
    EXPECT_FALSE(fifo.fed());
    setlocale(LC_ALL, oldLocale.c_str());
}

TEST_F(TextEditTest, ExportWritesTheTextAndReplacesAFileOnlyAfterYes)
{
    TextEdit *t = open();
    ASSERT_NE(t, nullptr);
    show(t, "new text\nin two lines\n");
    {
        Boxes boxes({true});
        EXPECT_EQ(choose(t, "fileExport", "fileExportDialog", files.file("new.txt")), "");
        EXPECT_TRUE(boxes.seen.empty()) << "a new file is not asked about";
    }
    EXPECT_EQ(readText(files.file("new.txt")), "new text\nin two lines\n");

    const std::string old = files.file("old.txt"), oldBytes("old\0bytes\r\n\xff", 12);
    writeText(old, oldBytes);
    {
        Boxes boxes({false});
        EXPECT_EQ(choose(t, "fileExport", "fileExportDialog", old), "");
        EXPECT_EQ(boxes.seen, std::vector<std::string>{"Quorvel - File exist|Do you wan't to overwrite '" + old + "'?"});
    }
    EXPECT_EQ(readText(old), oldBytes) << "No keeps the file byte for byte";
    {
        Boxes boxes({true});
        EXPECT_EQ(choose(t, "fileExport", "fileExportDialog", old), "");
        EXPECT_EQ(boxes.seen.size(), 1u);
    }
    EXPECT_EQ(readText(old), "new text\nin two lines\n") << "Yes replaces it";

    // A file that the user may write but not read exists all the same.
    const std::string writeOnly = files.file("write-only.txt");
    {
        AsNobody nobody;
        writeText(writeOnly, "kept");
        chmod(writeOnly.c_str(), 0200);
    }
    {
        Boxes boxes({false});
        EXPECT_EQ(choose(t, "fileExport", "fileExportDialog", writeOnly, true), "");
        EXPECT_EQ(boxes.seen.size(), 1u);
    }
    EXPECT_EQ(readText(writeOnly), "kept");
    EXPECT_EQ(shown(t), "new text\nin two lines\n");

    // The boxes take no grab: the row, and with it the window, may die while
    // the question is open (the resource editor closed). Yes still writes
    // what was chosen.
    show(t, "last words\n");
    {
        WhenAsked closing([this] {
            Widget shell = resEditor->getPopupShell();
            dispatched(shell, [shell] { activate(XtNameToWidget(shell, "*Close")); });
        });
        EXPECT_EQ(choose(t, "fileExport", "fileExportDialog", old), "");
    }
    EXPECT_EQ(TextEdit::getEditors().getSize(), 0u);
    EXPECT_EQ(readText(old), "last words\n");
}

TEST_F(TextEditTest, AnExportThatFailsSaysSoInOneLineAndLeavesNoFile)
{
    TextEdit *t = open();
    ASSERT_NE(t, nullptr);
    mkdir(files.file("locked").c_str(), 0555);
    const FileCase cases[] = {
        {"a folder the user may not write", files.file("locked/new.txt"), "Can't open file '%s' for writing.\n"},
        {"a missing folder", files.file("missing/new.txt"), "Can't open file '%s' for writing.\n"},
        {"a full device", "/dev/full", "Can't write file '%s': No space left on device\n"},
    };
    for (const FileCase &c : cases) {
        SCOPED_TRACE(c.what);
        struct stat st;
        if (c.path == "/dev/full" && stat(c.path.c_str(), &st) != 0) {
            printf("(%s: not on this system; left out)\n", c.what);
            continue;
        }
        Boxes boxes({true});
        EXPECT_EQ(choose(t, "fileExport", "fileExportDialog", c.path, true), line(c.line, c.path));
    }
    EXPECT_EQ(files.entries(), "locked");
    EXPECT_EQ(rmdir(files.file("locked").c_str()), 0) << "the locked folder stays empty";
}

TEST_F(TextEditTest, CutCopyAndPasteGoThroughTheClipboard)
{
    TextEdit *t = open();
    ASSERT_NE(t, nullptr);
    processPending();
    Widget text = part(t, "text");
    XmTextSetSelection(text, 1, 4, CurrentTime);  // "ell"
    activate(part(t, "editCopy"));
    XmTextClearSelection(text, CurrentTime);
    XmTextSetInsertionPosition(text, 5);
    activate(part(t, "editPaste"));
    EXPECT_TRUE(runUntil([&] { return shown(t) == "Helloell"; })) << shown(t);

    XmTextSetSelection(text, 0, 2, CurrentTime);  // "He"
    activate(part(t, "editCut"));
    EXPECT_TRUE(runUntil([&] { return shown(t) == "lloell"; })) << shown(t);
    XmTextSetInsertionPosition(text, 6);
    activate(part(t, "editPaste"));
    EXPECT_TRUE(runUntil([&] { return shown(t) == "lloellHe"; })) << shown(t);
}

}  // namespace
