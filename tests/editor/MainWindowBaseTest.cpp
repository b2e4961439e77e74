// The generated lower layer of the main window against the table of its tree,
// and the committed generated files against a fresh generation.
#include "tests/support/XFixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include <X11/Shell.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/MenuShell.h>

#include "editor/MainWindow_base.h"
#include "tests/editor/MainWindowTree.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

namespace tree = mainWindowTree;

// Each widget member of the generated class, fed to a one-argument macro; it is the same sequence
// as MAIN_WINDOW_WIDGETS. Position matters: the first test pairs entry i with tree::widgets[i] and
// expects the members' addresses to rise in this order.
#define MEMBERS(M) \
    M(XmForm_1) M(MenuBar) M(File) M(FileMenu) M(ProjectNew) M(FileOpen) M(FileSave) M(FileSaveAs) M(FileExit) \
    M(Project) M(ProjectMenu) M(ProjectSettings) M(ProjectPalette) M(ProjectLoadInterface) M(ProjectShowHelp) \
    M(ProjectGenerate) M(ProjectExecute) M(Widgets) M(WidgetsMenu) M(WidgetsPalette) M(XmSeparator) \
    M(ShellMenuButton) M(ShellMenu) M(ManagerMenuButton) M(ManagerMenu) M(PrimitivesMenuButton) \
    M(PrimitivesMenu) M(DialogsMenuButton) M(DialogsMenu) M(Options) M(OptionsMenu) M(OptionsGrid) \
    M(UpdatePolicy) M(UpdatePolicyMenu) M(minimalRefreshButton) M(optimalRefreshButton) M(autoSaveButton) \
    M(autoSaveMenu) M(autoSaveOff) M(autoSave1) M(autoSave3) M(autoSave10) M(quickHelpToggle) M(XmSeparator_2) \
    M(OptionsSave) M(Help) M(HelpMenu) M(HelpForHelp) M(HelpTutorial) M(HelpOnContext) M(XmSeparator_1) \
    M(HelpProduct) M(OpenIcon) M(SaveIcon) M(PaletteIcon) M(ProductIcon) M(XmSeparator_3) M(WidgetPaletteIcon) \
    M(XmPanedWindow_1) M(ViewForm) M(ViewLabel) M(MessageForm) M(MessageLabel) M(XmScrolledWindow_1) M(XmText_1) \
    M(MessageClearButton) M(quickHelp) M(TestModeToggle) M(ProductInfoDialog) M(PIClose) M(XmLabel_1) \
    M(ProductInfoLabel) M(ProjectNewDialog) M(ProjectNewLabel) M(ProjectNewText) M(ProjectNewOk) \
    M(ProjectNewCancel) M(ProjectNewHelp) M(ProjectNewSeparator) M(ProjectSettingsDialog) M(PSNameLabel) \
    M(PSNameText) M(PSPaletteLabel) M(PSPaletteText) M(PSLangMenu) M(PSLangOptionMenu) M(XmSeparator_4) \
    M(PSStartLabel) M(PCStartText) M(PSOk) M(PSCancel) M(PSHelp) M(PSSourceDirLabel) M(PSSourceDirText) \
    M(PSPaletteFiles) M(PSSourceDirFiles) M(PSPaletteFileSB) M(PSSourceDirFileSB) M(ProjectGenerateDialog) \
    M(PGOk) M(PGCancel) M(PGHelp) M(StubsGenerateToggle) M(ImakefileGenerateToggle) M(MainGenerateToggle) \
    M(XmSeparator_5) M(GridDialog) M(GridOk) M(GridCancel) M(GridHelp) M(GridSeparator) M(GridRadioBox) \
    M(GridModeOn) M(GridModeOff) M(GridValueLabel) M(GridValue) M(saveProjectDialog) M(loadProjectDialog) \
    M(loadInterfaceDialog) M(overwriteDialog) M(owOk) M(owCancel) M(owHelp) M(scrolledWindow_1) \
    M(overwriteFilesList) M(executeDialog) M(executeRowColumn) M(xmkmfToggleButton) M(makeDependToggleButton) \
    M(makeToggleButton) M(execToggleButton) M(separator_1) M(execOkButton) M(execCancelButton) M(execHelpButton) \
    M(StopIcon) M(ExecIcon)

// Each handler slot of the generated class, fed to RECORD below. A name that is not a virtual
// (Widget, XtPointer) method of MainWindow_base stops the build at its override.
#define HANDLERS(H) \
    H(showHelp) H(showWidgetPalette) H(quickHelpMenuMap) H(updatePolicyChanged) H(autoSaveEntry) H(autoSaveMap) \
    H(quickHelpChanged) H(saveOptions) H(DoHelpForHelp) H(DoContextHelp) H(testModeChanged) H(projectNewMapped) \
    H(newProject) H(newProjectCancel) H(newProjectHelp) H(projectSettingsMap) H(projectSettingsOk) \
    H(projectSettingsCancel) H(projectSettingsHelp) H(PSPaletteFileChanged) H(PSSourceDirChanged) H(generateOk) \
    H(generateCancel) H(generateHelp) H(gridMap) H(gridOkCB) H(gridCancelCB) H(gridHelpCB) H(saveProjectOk) \
    H(loadProjectOk) H(loadInterfaceOk) H(do_overwrite) H(overwriteCancel) H(overwriteHelp) H(executeOk) \
    H(executeCancel) H(executeHelp) H(do_stop)

// The generated class with every handler recording its name and the widget
// that fired it; its members listed by name in declaration order.
class RecordingWindow : public MainWindow_base {
public:
    // With no parent the base builds its own top-level shell, and with a non-shell parent it
    // builds a frame; the tests below cover both. The arguments go on to the base unchanged.
    explicit RecordingWindow(Widget parent = nullptr, ArgList args = nullptr, Cardinal n = 0)
        : MainWindow_base(parent, args, n)
    {
    }

    // A member's name as text, the widget it held when members() ran, and the address of the field
    // itself, which the order check compares.
    struct Member {
        const char *name;
        Widget widget;
        const void *address;
    };
    // Built afresh on each call, so the widgets are read at call time, not at construction.
    std::vector<Member> members() const
    {
#define MEMBER_ENTRY(m) {#m, m, &m},
        return {MEMBERS(MEMBER_ENTRY)};
#undef MEMBER_ENTRY
    }
    // A linear search over members(). An unknown name gives nullptr, and that includes the root's
    // name, which is not a member, so callers test for tree::root themselves.
    Widget member(const std::string &name) const
    {
        for (const Member &m : members())
            if (name == m.name)
                return m.widget;
        return nullptr;
    }
    Widget root() const { return baseWidget; }
    // The start of the address chain: baseWidget must lie below every listed member.
    const void *rootAddress() const { return &baseWidget; }

    // Each handler run appends its own name and the widget passed to it; the connection test
    // clears this before each callback it fires.
    std::vector<std::pair<std::string, Widget>> calls;

// Every handler ignores its client data and only records the call.
#define RECORD(h) \
    void h(Widget w, XtPointer) override { calls.emplace_back(#h, w); }
    HANDLERS(RECORD)
#undef RECORD
};

int xErrors = 0;
// Counts X protocol errors in place of the default handler, which would print and exit. Xlib
// ignores the returned value.
int countError(Display *, XErrorEvent *)
{
    xErrors++;
    return 0;
}


// Joins the source folder fixed at build time with a relative path, for example "data" becomes
// "<source>/data".
std::string sourcePath(const std::string &relative)
{
    return std::string(QUORVEL_SOURCE_DIR) + "/" + relative;
}

// The toolkit reads the file search path once, when the display is opened:
// it names a folder of this process's own, set before any test runs, in
// which "pixmaps" is made to hold the program's pictures or nothing.
class PictureFolder {
public:
    // folder is built before this body runs, so its path exists here. With %T as the type and %N%S
    // as name and suffix, a lookup of type "pixmaps" lands in folder/pixmaps. Overwriting any
    // inherited value keeps lookups inside this folder.
    PictureFolder()
    {
        setenv("XFILESEARCHPATH", (folder.path() + "/%T/%N%S").c_str(), 1);
    }
    void withPictures() const
    {
        // symlink fails if the link already exists, so any old link goes first.
        withoutPictures();
        ASSERT_EQ(symlink(sourcePath("data/pixmaps").c_str(), link().c_str()), 0);
    }
    // unlink's result is ignored, so calling this with no link present does nothing.
    void withoutPictures() const { unlink(link().c_str()); }

private:
    std::string link() const { return folder.file("pixmaps"); }
    TempDir folder;
};

// Built during static initialisation, before main, so the search path is in the environment before
// any display is opened.
const PictureFolder pictures;

class MainWindowBase : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        // A test may remove the link, so every test starts with the pictures restored.
        pictures.withPictures();
    }

    static Pixmap pixmapOf(Widget w, const char *resource)
    {
        // Starts at 0, which is None, so a resource that is never written reads as None.
        Pixmap p = 0;
        XtVaGetValues(w, resource, &p, nullptr);
        return p;
    }
};

TEST_F(MainWindowBase, MembersAreTheDesignedWidgetsInCreationOrder)
{
    RecordingWindow window;
    std::vector<RecordingWindow::Member> members = window.members();
    // Stops on a length mismatch, so the index into tree::widgets below stays in range.
    ASSERT_EQ(members.size(), std::size(tree::widgets));
    const void *previous = window.rootAddress();
    for (size_t i = 0; i < members.size(); i++) {
        const tree::Row &row = tree::widgets[i];
        const RecordingWindow::Member &m = members[i];
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(m.name, row.name);
        ASSERT_NE(m.widget, nullptr);
        EXPECT_STREQ(XtName(m.widget), row.name);
        // Later-declared members of one access section sit at higher addresses, so rising
        // addresses mean the fields are declared in the table's creation order.
        EXPECT_GT(m.address, previous) << "declared out of creation order";
        previous = m.address;
        // Pulldown panes and dialogs sit in a shell of their own under the
        // parent; Motif puts a pane's shell under its parent pane's shell.
        Widget parent = row.parent == std::string(tree::root) ? window.root() : window.member(row.parent);
        Widget up = XtParent(m.widget);
        // A shell between the widget and its designed parent marks a pulldown pane or a dialog.
        bool inShell = up != parent && XtIsShell(up);
        if (inShell) {
            EXPECT_TRUE(XtParent(up) == parent || XtParent(up) == XtParent(parent));
        } else {
            EXPECT_EQ(up, parent);
        }
        // Motif manages a pane in its menu shell itself.
        if (!XmIsMenuShell(up)) {
            // Under a menu shell Motif sets the managed state itself, so the table's value is not
            // checked there.
            EXPECT_EQ(XtIsManaged(m.widget) != 0, row.managed);
        }
        // A row with helpId 0 or more must have at least one help callback, and one with a
        // negative helpId must have none.
        EXPECT_EQ(XtHasCallbacks(m.widget, XmNhelpCallback) == XtCallbackHasSome, row.helpId >= 0);
    }
}

TEST_F(MainWindowBase, EachConnectionRunsItsHandlerOrManagesItsDialog)
{
    RecordingWindow window;
    for (const tree::Connection &c : tree::connections) {
        SCOPED_TRACE(std::string(c.widget) + " " + c.callback + " " + c.target);
        Widget w = window.member(c.widget);
        ASSERT_NE(w, nullptr);
        window.calls.clear();
        // A zeroed, aligned block large enough for the callback structures a handler may read, so
        // a handler reads zeros and stays inside the buffer.
        alignas(8) unsigned char callData[256] = {};
        XtCallCallbacks(w, c.callback, callData);
        if (c.kind == tree::Calls) {
            ASSERT_FALSE(window.calls.empty());
            // The first recorded call must be the target handler, passed the widget the callback
            // was fired on.
            EXPECT_EQ(window.calls.front(), std::make_pair(std::string(c.target), w));
        } else {
            Widget dialog = window.member(c.target);
            EXPECT_TRUE(XtIsManaged(dialog));
            // Unmanaging puts the dialog back, so a later connection that opens the same dialog
            // shows its own effect.
            XtUnmanageChild(dialog);
        }
    }
}

TEST_F(MainWindowBase, WidgetValuedResourcesPointAtTheirTargets)
{
    RecordingWindow window;
    for (const tree::Relation &r : tree::relations) {
        SCOPED_TRACE(std::string(r.widget) + "." + r.resource);
        Widget target = nullptr;
        XtVaGetValues(window.member(r.widget), r.resource, &target, nullptr);
        EXPECT_EQ(target, window.member(r.target));
    }
    // Its pane is filled and attached by the window itself.
    Widget pane = nullptr;
    XtVaGetValues(window.member("PSLangOptionMenu"), XmNsubMenuId, &pane, nullptr);
    // The base leaves the option menu's pane unset.
    EXPECT_EQ(pane, nullptr);
}

TEST_F(MainWindowBase, WithoutParentTheWindowIsATopLevelShellWithItsPictures)
{
    RecordingWindow window;
    Widget root = window.root();
    EXPECT_EQ(XtClass(root), topLevelShellWidgetClass);
    EXPECT_STREQ(XtName(root), tree::root);
    // A parentless window hangs its shell under the application's top-level widget and reports
    // that shell as its popup shell.
    EXPECT_EQ(XtParent(root), KivView::getTopLevel());
    EXPECT_EQ(window.getPopupShell(), root);
    for (const tree::Value &p : tree::pictures) {
        SCOPED_TRACE(p.widget);
        Widget w = p.widget == std::string(tree::root) ? root : window.member(p.widget);
        Pixmap pixmap = pixmapOf(w, p.resource);
        EXPECT_NE(pixmap, Pixmap(None));
        // Every listed picture resolved: it is neither None nor the Motif unspecified value.
        EXPECT_NE(pixmap, Pixmap(XmUNSPECIFIED_PIXMAP));
    }
}

TEST_F(MainWindowBase, MissingPicturesAreLeftOutSilently)
{
    pictures.withoutPictures();
    // Flushes earlier requests so errors from them are not counted against this test.
    XSync(display, False);
    xErrors = 0;
    XErrorHandler previous = XSetErrorHandler(countError);
    RecordingWindow *window = nullptr;
    Captured out = capture([&] {
        window = new RecordingWindow;
        XtRealizeWidget(window->root());
        // Realizing and syncing forces any error from the missing pictures to reach countError
        // before the handler is put back.
        XSync(display, False);
    });
    XSetErrorHandler(previous);
    EXPECT_EQ(out.out + out.err, "");
    EXPECT_EQ(xErrors, 0);
    // Missing files leave the icon as None and label pixmaps as XmUNSPECIFIED_PIXMAP; both cases
    // pass without output or X errors.
    EXPECT_EQ(pixmapOf(window->root(), XmNiconPixmap), Pixmap(None));
    EXPECT_EQ(pixmapOf(window->member("StopIcon"), XmNlabelPixmap), Pixmap(XmUNSPECIFIED_PIXMAP));
    EXPECT_EQ(GeneratedWindow::createPixmapFromFile("Logo.xpm"), Pixmap(XmUNSPECIFIED_PIXMAP));
    delete window;
}

TEST_F(MainWindowBase, PicturesFromCompiledInData)
{
    // XPM data: a header of width, height, colour count and characters per pixel (here "1 1 1 1"),
    // one colour line, then the pixels. "broken" uses a pixel character that has no colour.
    static const char *dot[] = {"1 1 1 1", ". c #ff0000", "."};
    static const char *broken[] = {"1 1 1 1", ". c #ff0000", "x"};
    Pixmap made = GeneratedWindow::createPixmapFromData((char **) dot);
    EXPECT_NE(made, Pixmap(XmUNSPECIFIED_PIXMAP));
    EXPECT_NE(made, Pixmap(None));
    // The caller owns a pixmap made from data and frees it here.
    XFreePixmap(display, made);
    Captured out = capture([] {
        // Bad data and a null array both give XmUNSPECIFIED_PIXMAP and print nothing.
        EXPECT_EQ(GeneratedWindow::createPixmapFromData((char **) broken), Pixmap(XmUNSPECIFIED_PIXMAP));
        EXPECT_EQ(GeneratedWindow::createPixmapFromData(nullptr), Pixmap(XmUNSPECIFIED_PIXMAP));
    });
    EXPECT_EQ(out.out + out.err, "");
}

TEST_F(MainWindowBase, UnderANonShellParentTheWindowIsAFrameWithThePassedArguments)
{
    Widget shell = createShell();
    Widget form = XmCreateForm(shell, (char *) "form", nullptr, 0);
    Arg args[1];
    XtSetArg(args[0], XmNshadowThickness, 7);
    auto *window = new RecordingWindow(form, args, 1);
    Widget root = window->root();
    EXPECT_EQ(XtClass(root), xmFrameWidgetClass);
    EXPECT_STREQ(XtName(root), tree::root);
    EXPECT_EQ(XtParent(root), form);
    EXPECT_EQ(window->getPopupShell(), nullptr);
    Dimension thickness = 0;
    XtVaGetValues(root, XmNshadowThickness, &thickness, nullptr);
    // The passed arguments reach the frame: a shadow thickness of 7 set by the caller reads back
    // as 7.
    EXPECT_EQ(thickness, 7);
    EXPECT_EQ(XtParent(window->member("XmForm_1")), root);
    // Deleting the window takes its frame along: nothing is left to call it.
    delete window;
    // No child of the form is left under the root's name.
    EXPECT_EQ(XtNameToWidget(form, tree::root), nullptr);
    XtDestroyWidget(shell);
}

// The resource lines, split at their newlines.
std::vector<std::string> lines(const char *text)
{
    // getline drops each newline, so a final newline adds no empty line, and empty text gives an
    // empty vector.
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST_F(MainWindowBase, ResourceLinesAreTheWindowsPartOfTheBuiltInText)
{
    std::vector<std::string> expected(std::begin(tree::resourceLines), std::end(tree::resourceLines));
    EXPECT_EQ(lines(MainWindow_base::resourceLines), expected);
}

std::string readFile(const std::string &path)
{
    // Binary mode compares the bytes exactly. A missing file leaves the stream failed, and the
    // result is then an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs command through the shell with stderr joined into stdout and returns everything printed.
// The exit status is dropped, and a failed popen gives "".
std::string run(const std::string &command)
{
    std::string out;
    if (FILE *p = popen((command + " 2>&1").c_str(), "r")) {
        char buf[4096];
        // fread returns 0 at end of output or on error, which ends the loop.
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST_F(MainWindowBase, CommittedFilesAreWhatTheGeneratorWrites)
{
    TempDir out;
    std::string command = std::string(GENBASE) + " " + sourcePath("editor/ui/MainWindow.i") + " " +
                          sourcePath("editor/ui/templates") + " " + out.path() + " " + sourcePath("data");
    // The generator runs once silently for its exit status; only on failure does run repeat it so
    // the message shows what it printed.
    ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << run(command);
    for (const char *file : {"MainWindow_base.h", "MainWindow_base.cpp", "MainWindowResources.cpp"}) {
        std::string committed = sourcePath(std::string("editor/") + file);
        // Not EXPECT_EQ: the diff says more than both whole texts.
        EXPECT_TRUE(readFile(out.file(file)) == readFile(committed))
            << file << " differs from a fresh generation (regenerate it with genbase):\n"
            << run("diff -u " + committed + " " + out.file(file));
    }
}

// A missing design file and a missing template folder must each give a nonzero status, the named
// message in the output, and an empty output folder.
TEST_F(MainWindowBase, TheGeneratorFailsCleanlyOnBadInput)
{
    struct Case {
        const char *design, *templates, *message;
    } cases[] = {
        {"editor/ui/NoSuchWindow.i", "editor/ui/templates", "cannot load"},
        {"editor/ui/MainWindow.i", "editor/ui/no-templates", "cannot read the template"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.design + std::string(" ") + c.templates);
        TempDir out;
        std::string command = std::string(GENBASE) + " " + sourcePath(c.design) + " " + sourcePath(c.templates) +
                              " " + out.path() + " " + sourcePath("data");
        EXPECT_NE(std::system((command + " >/dev/null 2>&1").c_str()), 0);
        // The generator runs a second time to collect its text, since std::system returns only the
        // status.
        EXPECT_NE(run(command).find(c.message), std::string::npos);
        EXPECT_EQ(out.entries(), "");
    }
}

// Takes each pure virtual "virtual void name(" line of the committed header and keeps the text
// between the mark and the first parenthesis; "    virtual void showHelp(Widget w, XtPointer) =
// 0;" yields "showHelp". The result must match tree::handlers in order.
TEST_F(MainWindowBase, HandlersAreDeclaredInOrderOfFirstUse)
{
    std::istringstream header(readFile(sourcePath("editor/MainWindow_base.h")));
    std::vector<std::string> declared;
    const std::string mark = "virtual void ";
    for (std::string line; std::getline(header, line);) {
        size_t at = line.find(mark);
        if (at != std::string::npos && line.find(") = 0;") != std::string::npos)
            declared.push_back(line.substr(at + mark.size(), line.find('(') - at - mark.size()));
    }
    std::vector<std::string> expected(std::begin(tree::handlers), std::end(tree::handlers));
    EXPECT_EQ(declared, expected);
}

}  // namespace
