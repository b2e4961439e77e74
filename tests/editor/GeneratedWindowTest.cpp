// The generated windows against their design files, what their common base
// does, and the committed generated files against a fresh generation.
#include "tests/support/XFixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <X11/Shell.h>
#include <Xm/CascadeB.h>
#include <Xm/CascadeBG.h>
#include <Xm/Form.h>
#include <Xm/Frame.h>
#include <Xm/MenuShell.h>
#include <Xm/ScrolledW.h>
#include <Xm/XmP.h>

#include "editor/resources/ColorSelect_base.h"
#include "editor/resources/FontSelect_base.h"
#include "editor/resources/LresEditor_base.h"
#include "editor/main/MainWindow_base.h"
#include "editor/menus/MenuEdit_base.h"
#include "editor/palettes/PaletteShell_base.h"
#include "editor/help/RyvHelp_base.h"
#include "editor/resources/TextEdit_base.h"
#include "editor/palettes/WidgetPalette_base.h"
#include "tests/editor/ColorSelectTable.h"
#include "tests/editor/FontSelectTable.h"
#include "tests/editor/LresEditorTable.h"
#include "tests/editor/MainWindowTable.h"
#include "tests/editor/MenuEditTable.h"
#include "tests/editor/PaletteShellTable.h"
#include "tests/editor/RecordingWindow.h"
#include "tests/editor/Regeneration.h"
#include "tests/editor/RyvHelpTable.h"
#include "tests/editor/TextEditTable.h"
#include "tests/editor/WidgetPaletteTable.h"
#include "tests/editor/WindowDesign.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

// The widgets and dialogs of every window, listed from its design file.
#include "WindowMembers.inc"

namespace {

QUORVEL_RECORDING_WINDOW(MainWindow, MAIN_WINDOW_WIDGETS, MAIN_WINDOW_HANDLERS, MAIN_WINDOW_DIALOGS);
QUORVEL_RECORDING_WINDOW(MenuEdit, MENU_EDIT_WIDGETS, MENU_EDIT_HANDLERS, MENU_EDIT_DIALOGS);
QUORVEL_RECORDING_WINDOW(WidgetPalette, WIDGET_PALETTE_WIDGETS, WIDGET_PALETTE_HANDLERS, WIDGET_PALETTE_DIALOGS);
QUORVEL_RECORDING_WINDOW(RyvHelp, RYV_HELP_WIDGETS, RYV_HELP_HANDLERS, RYV_HELP_DIALOGS);
QUORVEL_RECORDING_WINDOW(LresEditor, LRES_EDITOR_WIDGETS, LRES_EDITOR_HANDLERS, LRES_EDITOR_DIALOGS);
QUORVEL_RECORDING_WINDOW(PaletteShell, PALETTE_SHELL_WIDGETS, PALETTE_SHELL_HANDLERS, PALETTE_SHELL_DIALOGS);
QUORVEL_RECORDING_WINDOW(FontSelect, FONT_SELECT_WIDGETS, FONT_SELECT_HANDLERS, FONT_SELECT_DIALOGS);
QUORVEL_RECORDING_WINDOW(ColorSelect, COLOR_SELECT_WIDGETS, COLOR_SELECT_HANDLERS, COLOR_SELECT_DIALOGS);
QUORVEL_RECORDING_WINDOW(TextEdit, TEXT_EDIT_WIDGETS, TEXT_EDIT_HANDLERS, TEXT_EDIT_DIALOGS);

int xErrors = 0;
int countError(Display *, XErrorEvent *)
{
    xErrors++;
    return 0;
}


std::string sourcePath(const std::string &relative)
{
    return WindowDesign::sourcePath(relative);
}

// The toolkit reads the file search path once, when the display is opened:
// it names a folder of this process's own, set before any test runs, in
// which "pixmaps" is made to hold the program's pictures or nothing.
class PictureFolder {
public:
    PictureFolder()
    {
        setenv("XFILESEARCHPATH", (folder.path() + "/%T/%N%S").c_str(), 1);
    }
    void withPictures() const
    {
        withoutPictures();
        ASSERT_EQ(symlink(sourcePath("data/pixmaps").c_str(), link().c_str()), 0);
    }
    void withoutPictures() const { unlink(link().c_str()); }

private:
    std::string link() const { return folder.file("pixmaps"); }
    TempDir folder;
};

const PictureFolder pictures;

class MainWindowBase : public XFixture {
protected:
    void SetUp() override
    {
        XFixture::SetUp();
        pictures.withPictures();
    }

    static Pixmap pixmapOf(Widget w, const char *resource)
    {
        Pixmap p = 0;
        XtVaGetValues(w, resource, &p, nullptr);
        return p;
    }
};

// Every generated window, built, against its design file.
template <class Window>
class GeneratedWindows : public MainWindowBase {
protected:
    void SetUp() override
    {
        MainWindowBase::SetUp();
        ASSERT_EQ(design.error(), "");
    }
    WindowDesign design{Window::window};
};

using Windows = ::testing::Types<RecordingMainWindow, RecordingMenuEdit, RecordingWidgetPalette, RecordingRyvHelp,
                                 RecordingLresEditor, RecordingPaletteShell, RecordingFontSelect,
                                 RecordingColorSelect, RecordingTextEdit>;
TYPED_TEST_SUITE(GeneratedWindows, Windows);

TYPED_TEST(GeneratedWindows, MembersAreTheDesignedWidgetsInCreationOrder)
{
    TypeParam window;
    window.makeDialogs();
    std::vector<RecordingWindow::Member> members = window.members();
    std::vector<WindowDesign::Placed> widgets = this->design.widgets();
    ASSERT_EQ(members.size(), widgets.size());
    const void *previous = window.rootAddress();
    for (size_t i = 0; i < members.size(); i++) {
        const WindowDesign::Placed &row = widgets[i];
        const RecordingWindow::Member &m = members[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m.name, row.name);
        ASSERT_NE(m.widget, nullptr);
        EXPECT_EQ(XtName(m.widget), row.name);
        EXPECT_GT(m.address, previous) << "declared out of creation order";
        previous = m.address;
        // Pulldown panes and dialogs sit in a shell of their own under the
        // parent; Motif puts a pane's shell under its parent pane's shell.
        Widget parent = row.parent == TypeParam::window ? window.root() : window.member(row.parent);
        Widget up = XtParent(m.widget);
        // A scrolled window that scrolls by itself holds its children in
        // its clip window.
        if (XmIsScrolledWindow(parent) && up != parent) {
            Widget clip = nullptr;
            XtVaGetValues(parent, XmNclipWindow, &clip, nullptr);
            EXPECT_EQ(up, clip);
            up = parent;
        }
        bool inShell = up != parent && XtIsShell(up);
        if (inShell) {
            EXPECT_TRUE(XtParent(up) == parent || XtParent(up) == XtParent(parent));
        } else {
            EXPECT_EQ(up, parent);
        }
        // Motif manages a pane in its menu shell itself.
        if (!XmIsMenuShell(up)) {
            EXPECT_EQ(XtIsManaged(m.widget) != 0, row.managed);
        }
        EXPECT_EQ(XtHasCallbacks(m.widget, XmNhelpCallback) == XtCallbackHasSome, row.helpId >= 0);
    }
}

TYPED_TEST(GeneratedWindows, EachConnectionRunsItsHandlerOrManagesItsDialog)
{
    TypeParam window;
    window.makeDialogs();
    std::vector<WindowDesign::Resource> connections = this->design.connections();
    ASSERT_FALSE(connections.empty());
    for (const WindowDesign::Resource &c : connections) {
        SCOPED_TRACE(c.widget + " " + c.name + " " + c.value);
        Widget w = window.member(c.widget);
        ASSERT_NE(w, nullptr);
        window.calls.clear();
        alignas(8) unsigned char callData[256] = {};
        XtCallCallbacks(w, c.name.c_str(), callData);
        if (c.attribute == "method") {
            ASSERT_FALSE(window.calls.empty());
            EXPECT_EQ(window.calls.front(), std::make_pair(c.value, w));
        } else {
            Widget dialog = window.member(c.value);
            EXPECT_TRUE(XtIsManaged(dialog));
            XtUnmanageChild(dialog);
        }
    }
}

// A fresh window holds every widget but its dialogs and the widgets inside
// them; a manage connection to a dialog makes it, connected, and manages it.
TYPED_TEST(GeneratedWindows, DialogsWaitForTheirFirstManageConnection)
{
    TypeParam window;
    std::set<std::string> later;
    for (const RecordingWindow::Member &d : window.dialogs()) {
        EXPECT_EQ(d.widget, nullptr) << d.name;
        later.insert(d.name);
    }
    for (const WindowDesign::Placed &row : this->design.widgets()) {
        if (later.count(row.parent))
            later.insert(row.name);
        EXPECT_EQ(window.member(row.name) != nullptr, !later.count(row.name)) << row.name;
    }
    for (const WindowDesign::Resource &c : this->design.connections()) {
        Widget w = window.member(c.widget);
        if (c.attribute == "method" || !w || window.member(c.value))
            continue;
        SCOPED_TRACE(c.widget + " " + c.name + " " + c.value);
        XtCallCallbacks(w, c.name.c_str(), nullptr);
        Widget dialog = window.member(c.value);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(XtIsManaged(dialog));
        // Made with its connections: its map callbacks, its buttons'.
        for (const WindowDesign::Resource &own : this->design.connections()) {
            if (own.widget == c.value) {
                EXPECT_EQ(XtHasCallbacks(dialog, own.name.c_str()), XtCallbackHasSome) << own.name;
            }
        }
        XtUnmanageChild(dialog);
    }
}

// Opens each menu of the window once, as the toolkit does before it shows
// a menu: a cascade inside a menu gets its pane then.
void openMenus(const RecordingWindow &window)
{
    for (const RecordingWindow::Member &m : window.members())
        if (m.widget && (XmIsCascadeButton(m.widget) || XmIsCascadeButtonGadget(m.widget))) {
            XmAnyCallbackStruct call = {XmCR_CASCADING, nullptr};
            XtCallCallbacks(m.widget, XmNcascadingCallback, &call);
        }
}

TYPED_TEST(GeneratedWindows, WidgetValuedResourcesPointAtTheirTargets)
{
    TypeParam window;
    window.makeDialogs();
    openMenus(window);
    for (const WindowDesign::Resource &r : this->design.relations()) {
        SCOPED_TRACE(r.widget + "." + r.name);
        Widget target = nullptr;
        XtVaGetValues(window.member(r.widget), r.name.c_str(), &target, nullptr);
        EXPECT_EQ(target, window.member(r.value));
    }
}

TYPED_TEST(GeneratedWindows, PicturesAreRead)
{
    TypeParam window;
    window.makeDialogs();
    for (const WindowDesign::Resource &p : this->design.pictures()) {
        SCOPED_TRACE(p.widget);
        Widget w = p.widget == TypeParam::window ? window.root() : window.member(p.widget);
        Pixmap pixmap = this->pixmapOf(w, p.name.c_str());
        EXPECT_NE(pixmap, Pixmap(None));
        EXPECT_NE(pixmap, Pixmap(XmUNSPECIFIED_PIXMAP));
    }
}

// The resource lines, split at their newlines.
std::vector<std::string> lines(const char *text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TYPED_TEST(GeneratedWindows, ResourceLinesAreTheDesignedTexts)
{
    EXPECT_EQ(lines(TypeParam::resourceLines), this->design.resourceLines());
}

// A committed generated file of the window: its name followed by suffix,
// beside its design.
std::string generatedFile(const std::string &window, const std::string &suffix)
{
    return sourcePath(WindowDesign::folderOf(window) + "/" + window + suffix);
}

std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TYPED_TEST(GeneratedWindows, HandlersAreDeclaredInOrderOfFirstUse)
{
    std::istringstream header(readFile(generatedFile(TypeParam::window, "_base.h")));
    std::vector<std::string> declared;
    const std::string mark = "virtual void ";
    for (std::string line; std::getline(header, line);) {
        size_t at = line.find(mark);
        if (at != std::string::npos && line.find(") = 0;") != std::string::npos)
            declared.push_back(line.substr(at + mark.size(), line.find('(') - at - mark.size()));
    }
    EXPECT_EQ(declared, this->design.handlers());
}

// A widget-valued resource naming a widget made before its source is set
// when the source is made (a cascade's pane first, then the cascade): set
// afterwards, each costs the window round trips to the server.
TYPED_TEST(GeneratedWindows, RelationsAreSetLaterOnlyWhenTheirTargetComesLater)
{
    std::istringstream source(readFile(generatedFile(TypeParam::window, "_base.cpp")));
    std::map<std::string, size_t> made;
    std::vector<std::pair<std::string, std::string>> later;  // source, target
    const std::string set = "XtVaSetValues(";
    for (std::string line; std::getline(source, line);) {
        size_t assign = line.find(" = X");
        if (assign != std::string::npos && line.find("Create") != std::string::npos)
            made.emplace(line.substr(line.find_first_not_of(' '), assign - line.find_first_not_of(' ')),
                         made.size());
        size_t at = line.find(set);
        if (at != std::string::npos) {
            std::string args = line.substr(at + set.size());
            std::string from = args.substr(0, args.find(','));
            std::string rest = args.substr(args.find(',') + 2);
            std::string to = rest.substr(rest.find(", ") + 2);
            later.emplace_back(from, to.substr(0, to.find(',')));
        }
    }
    ASSERT_FALSE(made.empty());
    for (const auto &[from, to] : later) {
        SCOPED_TRACE(from + " -> " + to);
        ASSERT_TRUE(made.count(from) && made.count(to));
        EXPECT_GT(made[to], made[from]);
    }
}

// Each cascade that gets a pane asks the server for the size of its arrow,
// so the cascades inside the main window's menus get theirs only when their
// menu is first opened, and once.
TEST_F(MainWindowBase, InnerCascadesGetTheirPanesWhenTheirMenuFirstOpens)
{
    struct Case {
        const char *menu, *cascade, *pane;
    } cases[] = {{"Widgets", "ShellMenuButton", "ShellMenu"},
                 {"Widgets", "ManagerMenuButton", "ManagerMenu"},
                 {"Widgets", "PrimitivesMenuButton", "PrimitivesMenu"},
                 {"Widgets", "DialogsMenuButton", "DialogsMenu"},
                 {"Options", "UpdatePolicy", "UpdatePolicyMenu"},
                 {"Options", "autoSaveButton", "autoSaveMenu"}};
    RecordingMainWindow window;
    auto paneOf = [&](const char *cascade) {
        Widget pane = nullptr;
        XtVaGetValues(window.member(cascade), XmNsubMenuId, &pane, nullptr);
        return pane;
    };
    for (const Case &c : cases)
        EXPECT_EQ(paneOf(c.cascade), nullptr) << c.cascade;
    XmAnyCallbackStruct call = {XmCR_CASCADING, nullptr};
    XtCallCallbacks(window.member("Widgets"), XmNcascadingCallback, &call);
    for (const Case &c : cases)
        EXPECT_EQ(paneOf(c.cascade), !std::strcmp(c.menu, "Widgets") ? window.member(c.pane) : nullptr) << c.cascade;
    XtCallCallbacks(window.member("Widgets"), XmNcascadingCallback, &call);
    XtCallCallbacks(window.member("Options"), XmNcascadingCallback, &call);
    for (const Case &c : cases)
        EXPECT_EQ(paneOf(c.cascade), window.member(c.pane)) << c.cascade;
    EXPECT_EQ(XtHasCallbacks(window.member("Widgets"), XmNcascadingCallback), XtCallbackHasNone);
}

// The option menu of the project settings gets its pane from the window
// itself, once the pane is filled.
TEST_F(MainWindowBase, LanguageMenuIsLeftWithoutPane)
{
    RecordingMainWindow window;
    window.makeDialogs();
    Widget pane = nullptr;
    XtVaGetValues(window.member("PSLangOptionMenu"), XmNsubMenuId, &pane, nullptr);
    EXPECT_EQ(pane, nullptr);
}

TEST_F(MainWindowBase, WithoutParentTheWindowIsATopLevelShellWithItsPicture)
{
    RecordingMainWindow window;
    Widget root = window.root();
    EXPECT_EQ(XtClass(root), topLevelShellWidgetClass);
    EXPECT_STREQ(XtName(root), "MainWindow");
    EXPECT_EQ(XtParent(root), KivView::getTopLevel());
    EXPECT_EQ(window.getPopupShell(), root);
    EXPECT_NE(pixmapOf(root, XmNiconPixmap), Pixmap(None));
}

TEST_F(MainWindowBase, MissingPicturesAreLeftOutSilently)
{
    pictures.withoutPictures();
    unsetenv("TARNU_HOME");
    XSync(display, False);
    xErrors = 0;
    XErrorHandler previous = XSetErrorHandler(countError);
    RecordingMainWindow *window = nullptr;
    Captured out = capture([&] {
        window = new RecordingMainWindow;
        window->makeDialogs();
        XtRealizeWidget(window->root());
        XSync(display, False);
    });
    XSetErrorHandler(previous);
    EXPECT_EQ(out.out + out.err, "");
    EXPECT_EQ(xErrors, 0);
    EXPECT_EQ(pixmapOf(window->root(), XmNiconPixmap), Pixmap(None));
    EXPECT_EQ(pixmapOf(window->member("StopIcon"), XmNlabelPixmap), Pixmap(XmUNSPECIFIED_PIXMAP));
    EXPECT_EQ(GeneratedWindow::createPixmapFromFile("Logo.xpm"), Pixmap(XmUNSPECIFIED_PIXMAP));
    delete window;
}

// An installed program finds its pictures under its home folder, whose name
// may hold the search path's own separators.
TEST_F(MainWindowBase, InstalledPicturesAreFoundUnderTheHomeFolder)
{
    pictures.withoutPictures();
    TempDir installed;
    std::string home = installed.file("in%st:all");
    for (const std::string &folder : {home, home + "/lib", home + "/lib/X11"})
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(symlink(sourcePath("data/pixmaps").c_str(), (home + "/lib/X11/pixmaps").c_str()), 0);
    setenv("TARNU_HOME", home.c_str(), 1);
    RecordingMainWindow window;
    window.makeDialogs();
    unsetenv("TARNU_HOME");
    EXPECT_NE(pixmapOf(window.root(), XmNiconPixmap), Pixmap(None));
    EXPECT_NE(pixmapOf(window.member("StopIcon"), XmNlabelPixmap), Pixmap(XmUNSPECIFIED_PIXMAP));
    EXPECT_EQ(GeneratedWindow::createPixmapFromFile("Logo.xpm"), Pixmap(XmUNSPECIFIED_PIXMAP));
}

TEST_F(MainWindowBase, PicturesFromCompiledInData)
{
    static const char *dot[] = {"1 1 1 1", ". c #ff0000", "."};
    static const char *broken[] = {"1 1 1 1", ". c #ff0000", "x"};
    Pixmap made = GeneratedWindow::createPixmapFromData((char **) dot);
    EXPECT_NE(made, Pixmap(XmUNSPECIFIED_PIXMAP));
    EXPECT_NE(made, Pixmap(None));
    XmDestroyPixmap(XtScreen(KivView::getTopLevel()), made);
    Captured out = capture([] {
        EXPECT_EQ(GeneratedWindow::createPixmapFromData((char **) broken), Pixmap(XmUNSPECIFIED_PIXMAP));
        EXPECT_EQ(GeneratedWindow::createPixmapFromData(nullptr), Pixmap(XmUNSPECIFIED_PIXMAP));
    });
    EXPECT_EQ(out.out + out.err, "");
}

// A label asks the toolkit for its picture's size: a pixmap the toolkit
// knows costs no request, any other a round trip. One picture shown twice is
// one pixmap.
TEST_F(MainWindowBase, PicturesAreSharedThroughTheToolkitsCache)
{
    static const char *dot[] = {"1 1 1 1", ". c #ff0000", "."};
    Screen *screen = XtScreen(KivView::getTopLevel());
    for (Pixmap p : {GeneratedWindow::createPixmapFromFile("Logo.xpm"),
                     GeneratedWindow::createPixmapFromData((char **) dot)}) {
        ASSERT_NE(p, Pixmap(XmUNSPECIFIED_PIXMAP));
        char *name = nullptr;
        int depth = 0;
        Pixel foreground = 0, background = 0;
        int hotX = 0, hotY = 0;
        unsigned int width = 0, height = 0;
        unsigned long before = NextRequest(display);
        EXPECT_TRUE(XmeGetPixmapData(screen, p, &name, &depth, &foreground, &background, &hotX, &hotY, &width,
                                     &height));
        EXPECT_EQ(NextRequest(display) - before, 0u);
        EXPECT_EQ(depth, DefaultDepthOfScreen(screen));
    }
    EXPECT_EQ(GeneratedWindow::createPixmapFromFile("Logo.xpm"), GeneratedWindow::createPixmapFromFile("Logo.xpm"));
}

TEST_F(MainWindowBase, UnderANonShellParentTheWindowIsAFrameWithThePassedArguments)
{
    Widget shell = createShell();
    Widget form = XmCreateForm(shell, (char *) "form", nullptr, 0);
    Arg args[1];
    XtSetArg(args[0], XmNshadowThickness, 7);
    auto *window = new RecordingMainWindow(form, args, 1);
    Widget root = window->root();
    EXPECT_EQ(XtClass(root), xmFrameWidgetClass);
    EXPECT_STREQ(XtName(root), "MainWindow");
    EXPECT_EQ(XtParent(root), form);
    EXPECT_EQ(window->getPopupShell(), nullptr);
    Dimension thickness = 0;
    XtVaGetValues(root, XmNshadowThickness, &thickness, nullptr);
    EXPECT_EQ(thickness, 7);
    EXPECT_EQ(XtParent(window->member("XmForm_1")), root);
    // Deleting the window takes its frame along: nothing is left to call it.
    delete window;
    EXPECT_EQ(XtNameToWidget(form, "MainWindow"), nullptr);
    XtDestroyWidget(shell);
}

// genbase run as the windows target runs it: from the source root.
std::string genbase(const std::string &design, const std::string &templates, const std::string &output)
{
    return "cd " + sourcePath("") + " && " + GENBASE + " " + design + " " + templates + " " + output + " data";
}

// Every window designed under editor/, generated anew, is what is committed.
TEST_F(MainWindowBase, CommittedFilesAreWhatTheGeneratorWrites)
{
    std::vector<std::string> windows = WindowDesign::windows();
    ASSERT_FALSE(windows.empty());
    for (const std::string &name : windows) {
        SCOPED_TRACE(name);
        TempDir out;
        std::string command =
            genbase(WindowDesign::folderOf(name) + "/" + name + ".i", "tools/genbase/templates", out.path());
        std::string output;
        ASSERT_EQ(runCommand(command, output), 0) << output;
        for (const std::string &file : {name + "_base.h", name + "_base.cpp", name + "Resources.cpp"})
            EXPECT_TRUE(isCommitted(out.file(file.c_str()), sourcePath(WindowDesign::folderOf(name) + "/" + file),
                                    "windows"));
    }
}

// A cascade inside a menu is made without its pane, which it gets when its
// menu is first opened; but a pane with accelerators is given at once, as
// they work only from then on.
TEST_F(MainWindowBase, TheGeneratorGivesInnerPanesWhenTheirMenuOpensUnlessTheyHoldAccelerators)
{
    TempDir out;
    std::string output;
    ASSERT_EQ(runCommand(genbase("tests/fixtures/genbase/Nested.i", "tools/genbase/templates", out.path()), output), 0)
        << output;
    std::string source = readFile(out.file("Nested_base.cpp"));
    EXPECT_EQ(source.find("XmNsubMenuId, (XtArgVal) plainMenu"), std::string::npos);
    EXPECT_NE(source.find("    givePaneWhenOpened(fileButton, plainButton, plainMenu);\n"), std::string::npos);
    EXPECT_NE(source.find("{(String) XmNsubMenuId, (XtArgVal) quickMenu},"), std::string::npos);
    EXPECT_EQ(source.find("givePaneWhenOpened(fileButton, quickButton"), std::string::npos);
    // The menu bar's own cascade gets its pane when it is made.
    EXPECT_NE(source.find("{(String) XmNsubMenuId, (XtArgVal) fileMenu},"), std::string::npos);
}

TEST_F(MainWindowBase, TheGeneratorFailsCleanlyOnBadInput)
{
    const std::string mainWindow = WindowDesign::folderOf("MainWindow") + "/MainWindow.i";
    struct Case {
        std::string design, templates, message;
    } cases[] = {
        {"editor/NoSuchWindow.i", "tools/genbase/templates", "cannot load"},
        {mainWindow, "tools/genbase/no-templates", "cannot read the template"},
        // Its include lines would name a folder outside the source tree.
        {sourcePath(mainWindow), "tools/genbase/templates", "from the source root"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.design + " " + c.templates);
        TempDir out;
        std::string command = genbase(c.design, c.templates, out.path());
        std::string output;
        EXPECT_NE(runCommand(command, output), 0);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_EQ(out.entries(), "");
    }
}

}  // namespace
