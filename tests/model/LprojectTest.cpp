/*
 * Tests of the project as a whole: its test display and shared X connection, fonts in multibyte
 * locales, saving the project file with its interfaces and palette, loading with unreadable parts
 * left out, and the rules that keep a save from losing or overwriting files. Each test takes a
 * project through ProjectFixture, new, loaded with load(), or built from a _YResult record, and
 * deletes it before the next case. Saves are steered through the fixture's hooks: overwrite and
 * replaceChanged answer the questions about foreign and changed files, while asked, askedChanged,
 * errors and faults record what was asked and reported.
 */
#include "tests/model/ProjectFixture.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <X11/Shell.h>
#include <X11/Xresource.h>
#include <Xm/Form.h>
#include <Xm/Label.h>
#include <Xm/XmP.h>

#include "designfile/YWriter.h"
#include "help/HelpNode.h"
#include "model/Lwhere.h"
#include "model/Lresource.h"
#include "model/WidgetRecords.h"
#include "tests/support/Capture.h"
#include "tests/support/RenderFont.h"
#include "tests/support/ScopedLocale.h"
#include "tests/support/TempDir.h"

namespace {

// The fixtures folder; the macro is a string literal joined with the path at compile time.
const std::string fixtures = QUORVEL_SOURCE_DIR "/tests/fixtures/project/";

// Counts the displays open in the application context; XtGetDisplays allocates the list it
// returns, so it is freed at once.
unsigned displayCount()
{
    Display **list = nullptr;
    Cardinal count = 0;
    XtGetDisplays(KivView::getContext(), &list, &count);
    XtFree((char *)list);
    return count;
}

std::string resource(Display *d, const char *name, const char *cls)
{
    char *type = nullptr;
    XrmValue value = {};
    if (!XrmGetResource(XrmGetDatabase(d), name, cls, &type, &value) || !value.addr)
        return "<none>";
    return value.addr;
}

// The interface entries of a parsed project file, in the order the file lists them.
std::vector<std::string> entryNames(_YResult *r)
{
    std::vector<std::string> names;
    for (_YInterface *i = r->interfaces; i; i = i->next)
        names.push_back(i->name);
    return names;
}

class ProjectTest : public ProjectFixture {};

TEST_F(ProjectTest, EveryProjectHasATestDisplayAndAllShareOneConnection)
{
    // Displays open before the project, to show that it opens at most one of its own.
    unsigned before = displayCount();
    project = new Lproject(nullptr, nullptr);
    EXPECT_EQ(Lproject::current(), project);
    EXPECT_STREQ(project->getFilename(), "Untitled.prj");
    EXPECT_TRUE(project->isUnspecFilename());
    // The defaults of a new project: the hooks' C language, /start/folder as source path, and
    // kiv.hlp and Templates.pal as help and palette file names.
    EXPECT_EQ(project->getLang(), &hooks.c);
    EXPECT_STREQ(project->getSourcePath(), "/start/folder");
    EXPECT_STREQ(project->getHelpFile(), "kiv.hlp");
    EXPECT_STREQ(project->getPalette()->getFilename(), "Templates.pal");
    EXPECT_FALSE(project->getChangedFlag());
    // An empty project opens its test display when first needed.
    EXPECT_EQ(displayCount(), before);

    // getTopLevel opens the test display on first call, a connection apart from the fixture's
    // display.
    Widget top = project->getTopLevel();
    ASSERT_TRUE(top);
    Display *test = XtDisplay(top);
    EXPECT_NE(test, display);
    unsigned opened = displayCount();
    // An earlier test may have left the shared connection open already, so at most one more
    // display.
    EXPECT_LE(opened, before + 1);
    String name = nullptr, cls = nullptr;
    XtGetApplicationNameAndClass(test, &name, &cls);
    // The test display's application name and class, with which the resource lookups below begin.
    EXPECT_STREQ(name, "test");
    EXPECT_STREQ(cls, "TarnuTest");
    EXPECT_EQ(resource(test, "test.dragReceiverProtocolStyle", "TarnuTest.DragReceiverProtocolStyle"),
              "DRAG_PREFER_DYNAMIC");
    EXPECT_EQ(resource(test, "test.RyvHelp.title", "TarnuTest.XmPushButton.Title"), "Help System");
    // The resource module's test shell is this top level while the project lives, and is cleared
    // when it is deleted.
    EXPECT_EQ(Lresource::getTestShell(), top);
    ASSERT_TRUE(project->getHelpRoot());

    delete project;
    project = nullptr;
    EXPECT_EQ(Lproject::current(), nullptr);
    EXPECT_EQ(Lresource::getTestShell(), nullptr);

    // The next project, with a help file of its own, takes the connection
    // over; so does the one after it, also when it replaces the other from
    // inside an event dispatch (a menu command), and none of them sees the
    // help texts of the one before (which are read from the help file alone,
    // never put into the display's resources).
    capture([&] { project = load(fixtures + "load/load.prj"); });
    EXPECT_EQ(XtDisplay(project->getTopLevel()), test);
    ASSERT_TRUE(project->findHelpNode(1));
    EXPECT_STREQ(project->findHelpNode(1)->getTitle(), "The OK button");
    replaceInsideADispatch();
    EXPECT_EQ(Lproject::current(), project);
    ASSERT_TRUE(project->getHelpRoot());
    EXPECT_EQ(XtDisplay(project->getTopLevel()), test);
    EXPECT_STREQ(project->getHelpRoot()->getTitle(), "Warning: Inconsistent Help resources.");
    // The loaded project's help entry is absent from the display's database, while the display's
    // own title entry is still there.
    EXPECT_EQ(resource(test, "test.RyvHelp.help_1.title", "TarnuTest.XmPushButton.Help_1.Title"), "<none>");
    EXPECT_EQ(resource(test, "test.RyvHelp.title", "TarnuTest.XmPushButton.Title"), "Help System");
    // None of the later projects opened another display.
    EXPECT_EQ(displayCount(), opened);
}

// X errors counted since countError was installed.
int xErrors = 0;
// Counts each X error instead of letting Xlib's default handler end the program.
int countError(Display *, XErrorEvent *)
{
    xErrors++;
    return 0;
}

// Projects come and go, any number of them, on one connection: the widgets
// of every new project draw with fonts that the server still has.
TEST_F(ProjectTest, TheWidgetsOfEveryNewProjectDrawOnTheOneConnection)
{
    // The previous handler is put back at the end of the test.
    XErrorHandler previous = XSetErrorHandler(countError);
    xErrors = 0;
    std::set<Display *> connections;
    unsigned before = displayCount();
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        project = new Lproject(nullptr, nullptr);
        Widget top = project->getTopLevel();
        ASSERT_TRUE(top);
        connections.insert(XtDisplay(top));
        // Realizing a label under a new shell makes the toolkit load its font from the server.
        Widget shell = XtVaCreatePopupShell("shell", topLevelShellWidgetClass, top, nullptr);
        Widget label = XtVaCreateManagedWidget("label", xmLabelWidgetClass, shell, nullptr);
        XtRealizeWidget(shell);
        XmRenderTable table = nullptr;
        XFontStruct *font = nullptr;
        XtVaGetValues(label, XmNrenderTable, &table, nullptr);
        // A label whose render table has no default font could not draw.
        ASSERT_TRUE(table && XmeRenderTableGetDefaultFont(table, &font));
        // XSync waits for the server to handle every request, so any error they caused is counted
        // before the check.
        XSync(XtDisplay(top), False);
        EXPECT_EQ(xErrors, 0);
        delete project;
        project = nullptr;
        // Pending events are handled before the next project is made.
        processPending();
    }
    // All eight projects used one connection.
    EXPECT_EQ(connections.size(), 1u);
    EXPECT_LE(displayCount(), before + 1);
    XSetErrorHandler(previous);
}

// The font type of the default rendition of w's render table.
XmFontType fontTypeOf(Widget w)
{
    XmRenderTable table = nullptr;
    XtVaGetValues(w, XmNrenderTable, &table, nullptr);
    // The rendition is a copy, freed after use; with no table there is none, and the type stays
    // XmFONT_IS_FONT.
    XmRendition rendition = table ? XmRenderTableGetRendition(table, (XmStringTag)XmFONTLIST_DEFAULT_TAG) : nullptr;
    XmFontType type = XmFONT_IS_FONT;
    Arg arg;
    // XmRenditionRetrieve writes the rendition's font type through the pointer held in arg.
    XtSetArg(arg, XmNfontType, &type);
    if (rendition) {
        XmRenditionRetrieve(rendition, &arg, 1);
        XmRenditionFree(rendition);
    }
    return type;
}

// In a multibyte locale the toolkit's default font would show the locale's
// bytes as ISO 8859-1 characters: widgets of the test display without a
// font list of their own draw with a font set of the locale, which finds a
// font for each of its charsets, and a font list the user set stays as it
// is.
TEST_F(ProjectTest, InAMultibyteLocaleTextWithoutAFontListDrawsWithAFontSet)
{
    struct {
        const char *locale;
        XmFontType plain;  // a label without a font list
    } cases[] = {{"C", XmFONT_IS_FONT},
                 {"C.UTF-8", XmFONT_IS_FONTSET},
                 {"ja_JP.UTF-8", XmFONT_IS_FONTSET},
                 {"ko_KR.UTF-8", XmFONT_IS_FONTSET},
                 {"zh_CN.UTF-8", XmFONT_IS_FONTSET}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale);
        // ScopedLocale sets the locale for this case; the test needs it installed on the system.
        ScopedLocale locale(c.locale);
        ASSERT_TRUE(locale.available());
        project = new Lproject(nullptr, nullptr);
        Widget shell = XtVaCreatePopupShell("shell", topLevelShellWidgetClass, project->getTopLevel(), nullptr);
        Widget form = XtVaCreateManagedWidget("form", xmFormWidgetClass, shell, nullptr);
        Widget plain = XtVaCreateManagedWidget("plain", xmLabelWidgetClass, form, nullptr);
        // A label with its own font list, converted from the string "fixed"; 6 is the string's
        // length with its null byte.
        Widget own = XtVaCreateManagedWidget("own", xmLabelWidgetClass, form, XtVaTypedArg, XmNfontList, XtRString,
                                             "fixed", 6, nullptr);
        EXPECT_EQ(fontTypeOf(plain), c.plain);
        // Each charset of the locale finds a font.
        if (c.plain == XmFONT_IS_FONTSET) {
            // An empty list means the font set found a font for each charset of the locale.
            EXPECT_EQ(missingCharsetsOf(plain), "");
        }
        // A font list the user set keeps its plain font in every locale.
        EXPECT_EQ(fontTypeOf(own), XmFONT_IS_FONT);
        delete project;
        project = nullptr;
        processPending();
    }
}

TEST_F(ProjectTest, SavingWritesTheProjectFileAndEachInterfaceBesideIt)
{
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("sub").c_str(), 0700), 0);
    struct Case {
        std::string path;       // relative to the folder of the test
        std::string target;     // the project file written
        std::string interfaces; // where the interfaces go
        std::string filename;   // the project's file name afterwards
        char unspec;
    } cases[] = {
        {"sub/", "sub/Untitled.prj", "sub/", "sub/Untitled.prj", 0},
        {"x", "x.prj", "", "x.prj", 1},
        {dir.file("abs.prj"), dir.file("abs.prj"), dir.path() + "/", dir.file("abs.prj"), 0},
    };
    inFolder(dir.path(), [&] {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.path);
            project = new Lproject(nullptr, nullptr);
            // Two interfaces, the second as startup, and a source path, so the project file has
            // every field to write.
            Linterface *first = project->addInterface((Lcreator *)nullptr);
            Linterface *second = project->addInterface((Lcreator *)nullptr);
            project->setStartupInterface(second);
            project->setSourcePath("src");
            // Adding interfaces marks a new project changed.
            ASSERT_TRUE(project->getChangedFlag());

            EXPECT_TRUE(project->save(c.path.c_str()));
            EXPECT_TRUE(hooks.errors.empty());
            EXPECT_FALSE(project->getChangedFlag());
            EXPECT_EQ(project->getFilename(), c.filename);
            EXPECT_EQ(project->isUnspecFilename(), c.unspec);

            _YResult *r = parse(c.target.c_str());
            ASSERT_EQ(r->error, 0);
            // Entries are the interfaces' file names in the order they were added.
            std::vector<std::string> entries = {std::string(first->getName()) + ".i",
                                                std::string(second->getName()) + ".i"};
            EXPECT_EQ(entryNames(r), entries);
            // Language, startup interface, palette and source folder come back as set.
            EXPECT_STREQ(r->lang, "c");
            EXPECT_STREQ(r->startup, second->getName());
            EXPECT_STREQ(r->palette, "Templates.pal");
            EXPECT_STREQ(r->sourcedir, "src");
            EXPECT_STREQ(r->helpfile, "");  // the default help file is not named
            free_YResult(r);
            // Each interface file holds one top widget, a TopLevelShell named after its interface.
            for (const std::string &entry : entries) {
                _YResult *i = parse((c.interfaces + entry).c_str());
                EXPECT_EQ(i->error, 0) << entry;
                ASSERT_TRUE(i->root);
                EXPECT_EQ(i->root->name + std::string(".i"), entry);
                EXPECT_STREQ(i->root->className, "TopLevelShell");
                free_YResult(i);
            }
            // A new palette is written too: an empty root and no template.
            _YResult *pal = parse((c.interfaces + "Templates.pal").c_str());
            EXPECT_EQ(pal->error, 0);
            ASSERT_TRUE(pal->root);
            EXPECT_STREQ(pal->root->className, "");
            EXPECT_FALSE(pal->root->child);
            free_YResult(pal);
            delete project;
            project = nullptr;
        }
    });
}

TEST_F(ProjectTest, AnInterfaceThatCannotBeWrittenFailsTheSaveAndNothingElse)
{
    TempDir dir;
    project = new Lproject(nullptr, nullptr);
    for (int i = 0; i < 3; i++)
        project->addInterface((Lcreator *)nullptr);
    // A folder at the path of the second interface's file, so only that write fails.
    std::string blocked = dir.file((std::string((*project->getInterfaces())[1]->getName()) + ".i").c_str());
    ASSERT_EQ(mkdir(blocked.c_str(), 0700), 0);

    // The save fails with one error, for that path, and the project stays changed.
    EXPECT_FALSE(project->save((dir.path() + "/").c_str()));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0].first, blocked);
    EXPECT_EQ(hooks.errors[0].second, EISDIR);
    EXPECT_TRUE(project->getChangedFlag());
    // The other interfaces and the project file are written all the same.
    for (unsigned i : {0u, 2u}) {
        std::string written = dir.file((std::string((*project->getInterfaces())[i]->getName()) + ".i").c_str());
        EXPECT_EQ(access(written.c_str(), F_OK), 0) << written;
    }
    EXPECT_EQ(access(dir.file("Untitled.prj").c_str(), F_OK), 0);

    // A failed save keeps the old (empty) name, so the retry names the folder again.
    ASSERT_EQ(rmdir(blocked.c_str()), 0);
    // With the folder gone, the retry writes the missing file and reports nothing new.
    EXPECT_TRUE(project->save((dir.path() + "/").c_str()));
    EXPECT_EQ(access(blocked.c_str(), F_OK), 0);
    EXPECT_EQ(hooks.errors.size(), 1u);
    EXPECT_FALSE(project->getChangedFlag());
}

TEST_F(ProjectTest, LoadingLeavesOutWhatCannotBeReadAndKeepsTheRest)
{
    const std::string folder = fixtures + "load/";
    // The fixture project has a missing interface file, a repeated interface name, an unknown
    // language and a file with an unknown class.
    Captured out = capture([&] { project = load(folder + "load.prj"); });
    // The repeat is renamed; the missing and unreadable interfaces are left out.
    EXPECT_EQ(interfaceNames(project), (std::vector<std::string>{"home", "dialog", "home_1"}));
    ASSERT_EQ(hooks.errors.size(), 1u);
    EXPECT_EQ(hooks.errors[0].first, folder + "missing.i");
    // A missing file is an error with its errno, while an unknown class is a fault with the file's
    // path.
    EXPECT_EQ(hooks.errors[0].second, ENOENT);
    EXPECT_EQ(out.err, "Warning: an interface named 'home' exists already; this one is renamed 'home_1'.\n"
                       "Fatal error: Undefined programming language 'cobol'\nin project file.\n");
    EXPECT_EQ(hooks.faults, std::vector<std::string>{folder + "alien.i: Fatal Error: Class XmNoSuchWidget not found."});
    // The unknown language leaves the project with hooks.c.
    EXPECT_EQ(project->getLang(), &hooks.c);
    EXPECT_EQ(project->getStartupInterface(), project->getInterface("home"));
    EXPECT_STREQ(project->getSourcePath(), "src");
    // The help file entry is taken from the project's folder.
    EXPECT_EQ(project->getHelpFile(), folder + "help.hlp");

    // The help tree was read before the widgets looked their help ids up.
    Lwidget *ok = project->getInterface("home")->getShell()->findNamedWidget("okButton");
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->getHelpNode());
    EXPECT_STREQ(ok->getHelpNode()->getTitle(), "The OK button");
}

TEST_F(ProjectTest, AProjectInAFolderWithABlankSavesAndReloadsThere)
{
    TempDir dir;
    std::string folder = dir.file("my project");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    project = new Lproject(nullptr, nullptr);
    project->addInterface((Lcreator *)nullptr);
    Linterface *second = project->addInterface((Lcreator *)nullptr);
    std::string secondName = second->getName();
    project->setStartupInterface(second);
    project->setLang(&hooks.cpp);
    std::vector<std::string> names = interfaceNames(project);

    // A path without suffix gets .prj, its blank included.
    ASSERT_TRUE(project->save((folder + "/my demo").c_str()));
    EXPECT_EQ(project->getFilename(), folder + "/my demo.prj");
    // The program file name drops the folder and turns the blank into '_'.
    EXPECT_STREQ(project->getProgramFilename(), "my_demo.prj");
    // Nothing is written outside the folder: the temporary folder lists that folder alone.
    EXPECT_EQ(dir.entries(), "my project");
    for (const std::string &name : names)
        EXPECT_EQ(access((folder + "/" + name + ".i").c_str(), F_OK), 0) << name;
    delete project;
    project = nullptr;

    project = load(folder + "/my demo.prj");
    EXPECT_TRUE(hooks.errors.empty());
    EXPECT_EQ(interfaceNames(project), names);
    EXPECT_STREQ(project->getStartupInterface()->getName(), secondName.c_str());
    EXPECT_EQ(project->getLang(), &hooks.cpp);
    // The source path was never set, so it comes back as the default after the reload.
    EXPECT_STREQ(project->getSourcePath(), "/start/folder");
    EXPECT_FALSE(project->getChangedFlag());
    // Saved under its own name, it stays in that folder.
    ASSERT_TRUE(project->save(nullptr));
    EXPECT_EQ(dir.entries(), "my project");
}

TEST_F(ProjectTest, HelpFileAndPaletteEntriesAreReadAndSavedBack)
{
    TempDir dir;
    // Each case gives the HELPFILE and PALETTE entries of a record, the help file and palette name
    // the project takes from them, and the help entry it saves back.
    struct Case {
        const char *helpEntry;
        std::string helpFile;
        std::string helpSaved;
        std::string paletteEntry;
        std::string palette;
    } cases[] = {
        {"doc/help.hlp", dir.path() + "/doc/help.hlp", "doc/help.hlp", "doc/mine", "doc/mine.pal"},
        {"/elsewhere/help.hlp", "/elsewhere/help.hlp", "/elsewhere/help.hlp", dir.file("doc/shared.pal"),
         dir.file("doc/shared.pal")},
        // The default lies beside the project file and stays unnamed.
        {"", dir.path() + "/kiv.hlp", "", "", "Templates.pal"},
    };
    ASSERT_EQ(mkdir(dir.file("doc").c_str(), 0700), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.helpEntry);
        // A zeroed record with only its help file and palette entries set; the project is made
        // from it together with the path of p.prj.
        _YResult *record = (_YResult *)calloc(1, sizeof(_YResult));
        strcpy(record->helpfile, c.helpEntry);
        strcpy(record->palette, c.paletteEntry.c_str());
        project = new Lproject(dir.file("p.prj").c_str(), record);
        // Freed at once: the project must keep nothing that points into it.
        free_YResult(record);
        // A relative entry is taken from the project's folder, an empty one gives kiv.hlp there,
        // and "doc/mine" gets the .pal suffix.
        EXPECT_EQ(project->getHelpFile(), c.helpFile);
        EXPECT_EQ(project->getPalette()->getFilename(), c.palette);
        ASSERT_TRUE(project->save(nullptr));
        _YResult *r = parse(dir.file("p.prj").c_str());
        EXPECT_EQ(r->helpfile, c.helpSaved);
        EXPECT_EQ(r->palette, c.palette);
        free_YResult(r);
        delete project;
        project = nullptr;
    }
}

// Opened from another folder, a project without HELPFILE still shows the
// help file beside it.
TEST_F(ProjectTest, TheDefaultHelpFileIsTheOneBesideTheProjectFile)
{
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("hf").c_str(), 0700), 0);
    // A project file with no HELPFILE entry.
    writeText(dir.file("hf/p.prj"), "LANG \"c\"\n");
    // Two help files with different titles, one beside the project and one in the working folder,
    // so the title shows which was read.
    writeText(dir.file("hf/kiv.hlp"), "*RyvHelp.help_0.title: Beside\n*RyvHelp.help_0.text: here\n");
    writeText(dir.file("kiv.hlp"), "*RyvHelp.help_0.title: Working folder\n*RyvHelp.help_0.text: wrong\n");
    inFolder(dir.path(), [&] { project = load("hf/p.prj"); });
    // The help file path is built from the project file's folder as given, relative to the working
    // folder.
    EXPECT_STREQ(project->getHelpFile(), "hf/kiv.hlp");
    ASSERT_TRUE(project->getHelpRoot());
    EXPECT_STREQ(project->getHelpRoot()->getTitle(), "Beside");
}

// An interface file with one top widget of that name.
std::string interfaceText(const char *name)
{
    return std::string("WIDGET {\n  NAME \"") + name +
           "\"\n  CLASS \"TopLevelShell\"\n  MANAGED \"TRUE\"\n  QUICKHELP \"\"\n  VIEWDATA \"\"\n}\n";
}

// The text of a widget of a design file: its class word, its resources (as
// name, value pairs) and its children's texts.
std::string widgetText(const char *name, const char *cls, std::vector<std::pair<std::string, std::string>> resources,
                       const std::string &children)
{
    std::string text = std::string("WIDGET {\n  NAME \"") + name + "\"\n  CLASS \"" + cls +
                       "\"\n  MANAGED \"TRUE\"\n  QUICKHELP \"\"\n  VIEWDATA \"\"\n";
    // Each resource is written as a quoted value followed by the private keyword.
    for (const auto &[resource, value] : resources)
        text += "  " + resource + " \"" + value + "\" private\n";
    return text + children + "}\n";
}

// The interface of a file read alone, as the application adds it.
Linterface *addFile(Lproject *project, const std::string &path)
{
    _YResult *record = parse(path.c_str());
    // Added with its path, the interface is bound to the file it was read from; the record is
    // freed once the interface is built.
    Linterface *added = project->addInterface(new Linterface(record->root), path.c_str());
    free_YResult(record);
    return added;
}

TEST_F(ProjectTest, InterfacesAreSavedToTheirOwnFilesAndForeignFilesOnlyWhenAllowed)
{
    TempDir dir;
    // The project lists mine.i, whose interface is named top; top.i and added.i hold files the
    // project never wrote.
    writeText(dir.file("p.prj"), "INTERFACE \"mine.i\"\n");
    writeText(dir.file("mine.i"), interfaceText("top"));
    const std::string foreign = interfaceText("somebodyElses");
    writeText(dir.file("top.i"), foreign);
    writeText(dir.file("added.i"), foreign);
    // Opened as a file of the current folder, saved by its full path.
    inFolder(dir.path(), [&] { project = load("p.prj"); });
    ASSERT_EQ(interfaceNames(project), std::vector<std::string>{"top"});
    project->setFilename(dir.file("p.prj").c_str());
    Linterface *added = project->addInterface((Lcreator *)nullptr);
    ASSERT_TRUE(added->setName("added"));

    // The new interface would replace a file the project never had: asked,
    // and kept, nothing of the project is written.
    hooks.overwrite = false;
    std::string projectText = readText(dir.file("p.prj"));
    // The save stops at the question: added.i and the project file keep their text and the project
    // stays changed.
    EXPECT_FALSE(project->save(nullptr));
    // Only added.i is asked about: top goes to mine.i, so top.i is never a target.
    EXPECT_EQ(hooks.asked, std::vector<std::string>{dir.file("added.i")});
    EXPECT_EQ(readText(dir.file("added.i")), foreign);
    EXPECT_EQ(readText(dir.file("p.prj")), projectText);
    EXPECT_TRUE(project->getChangedFlag());

    // Allowed, it is replaced; the loaded interface goes to the file it came
    // from, not to the file its name would give.
    hooks.overwrite = true;
    EXPECT_TRUE(project->save(nullptr));
    // The retry asks again and is answered yes.
    EXPECT_EQ(hooks.asked.size(), 2u);
    EXPECT_EQ(readText(dir.file("top.i")), foreign);
    _YResult *r = parse(dir.file("p.prj").c_str());
    EXPECT_EQ(entryNames(r), (std::vector<std::string>{"mine.i", "added.i"}));
    free_YResult(r);
    // added.i now holds the project's interface.
    EXPECT_NE(readText(dir.file("added.i")), foreign);

    // Files written once are the project's: no more questions, however
    // their paths are written. A renamed interface takes its new name's
    // file.
    inFolder(dir.path(), [&] { EXPECT_TRUE(project->save("./")); });
    // Saving into "./" names the same files by another path and asks nothing.
    EXPECT_EQ(hooks.asked.size(), 2u);
    project->setFilename(dir.file("p.prj").c_str());
    // After the rename the interface goes to renamed.i, and the project file lists that entry in
    // its place.
    ASSERT_TRUE(project->getInterface("top")->setName("renamed"));
    EXPECT_TRUE(project->save(nullptr));
    EXPECT_EQ(hooks.asked.size(), 2u);
    r = parse(dir.file("p.prj").c_str());
    EXPECT_EQ(entryNames(r), (std::vector<std::string>{"renamed.i", "added.i"}));
    free_YResult(r);
    EXPECT_EQ(access(dir.file("renamed.i").c_str(), F_OK), 0);
}

TEST_F(ProjectTest, AFileChangedOnDiskSinceItWasReadOrWrittenIsReplacedOnlyWhenAllowed)
{
    // Each of the three files is changed by another program in turn, in a fresh folder.
    for (const char *changed : {"Main.i", "p.prj", "Templates.pal"}) {
        SCOPED_TRACE(changed);
        TempDir dir;
        writeText(dir.file("p.prj"), "INTERFACE \"Main.i\"\nPALETTE \"Templates.pal\"\n");
        writeText(dir.file("Main.i"), interfaceText("Main"));
        project = load(dir.file("p.prj"));
        // After this save each file is one the project wrote itself.
        ASSERT_TRUE(project->save(nullptr));
        // Another instance on the same project saves its own work.
        const std::string theirs = "their save\n";
        writeText(dir.file(changed), theirs);
        // Both the project and its palette are marked changed, so the save writes all three files.
        project->changed(0);
        project->getPalette()->changed(0);

        // replaceChanged answers the question about a file changed on disk; askedChanged records
        // the path asked about.
        hooks.replaceChanged = false;
        EXPECT_FALSE(project->save(nullptr));
        EXPECT_EQ(hooks.askedChanged, std::vector<std::string>{dir.file(changed)});
        // Refused, the other program's text stays and the project stays changed.
        EXPECT_EQ(readText(dir.file(changed)), theirs);
        EXPECT_TRUE(project->getChangedFlag());

        hooks.replaceChanged = true;
        EXPECT_TRUE(project->save(nullptr));
        EXPECT_EQ(hooks.askedChanged.size(), 2u);
        EXPECT_NE(readText(dir.file(changed)), theirs);
        // Written by this project again: no more questions.
        EXPECT_TRUE(project->save(nullptr));
        EXPECT_EQ(hooks.askedChanged.size(), 2u);
        // None of the files was asked about as somebody else's.
        EXPECT_TRUE(hooks.asked.empty());
        hooks.askedChanged.clear();
        delete project;
        project = nullptr;
    }
}

// Where timestamps count whole seconds, another program's save within the
// second of the project's, of the same size, leaves size and time alone.
TEST_F(ProjectTest, AChangeOfTheSameSizeAndTimeIsSeenByItsContent)
{
    TempDir dir;
    writeText(dir.file("p.prj"), "INTERFACE \"Main.i\"\n");
    writeText(dir.file("Main.i"), interfaceText("Main"));
    project = load(dir.file("p.prj"));
    // After this save Main.i is the project's own.
    ASSERT_TRUE(project->save(nullptr));
    struct stat before;
    ASSERT_EQ(stat(dir.file("Main.i").c_str(), &before), 0);
    std::string theirs = readText(dir.file("Main.i"));
    ASSERT_NE(theirs.find("Main"), std::string::npos);
    // One letter changed in place keeps the size the same.
    theirs[theirs.find("Main")] = 'X';
    FILE *file = fopen(dir.file("Main.i").c_str(), "r+");  // the same inode
    ASSERT_TRUE(file);
    fputs(theirs.c_str(), file);
    fclose(file);
    // The old access and modification times are set back, so size and time both match what the
    // project wrote.
    struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.file("Main.i").c_str(), times, 0), 0);

    project->changed(0);
    hooks.replaceChanged = false;
    // Only the content shows the change: the save asks and, refused, leaves their text.
    EXPECT_FALSE(project->save(nullptr));
    EXPECT_EQ(hooks.askedChanged, std::vector<std::string>{dir.file("Main.i")});
    EXPECT_EQ(readText(dir.file("Main.i")), theirs);
}

// The settings dialog names the templates file by its full path.
TEST_F(ProjectTest, ATemplatesFileNamedWithAFolderIsReadWhereItIsWritten)
{
    TempDir dir;
    ASSERT_EQ(mkdir(dir.file("t9").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(dir.file("shared").c_str(), 0700), 0);
    const std::string projectFile = dir.file("t9/p.prj");
    // One absolute palette name and one relative to the project's folder; each must be read back
    // under the same name.
    for (const std::string &palette : {dir.file("shared/mine.pal"), std::string("../shared/rel.pal")}) {
        SCOPED_TRACE(palette);
        project = new Lproject(projectFile.c_str(), nullptr);
        Linterface *main = project->addInterface((Lcreator *)nullptr);
        // A template is added so the palette has something to write and read back.
        ASSERT_TRUE(project->getPalette()->addCopyOf(main->getShell()));
        project->getPalette()->setFilename(palette.c_str());
        ASSERT_TRUE(project->save(nullptr));
        delete project;
        project = load(projectFile);
        EXPECT_EQ(project->getPalette()->getFilename(), palette);
        // The palette read back holds its one template.
        EXPECT_EQ(project->getPalette()->getSize(), 1u);
        EXPECT_TRUE(hooks.errors.empty());
        delete project;
        project = nullptr;
    }

    // Not written, the templates file is not named by the project file: the
    // next save fails again instead of losing the templates.
    project = load(projectFile);
    const std::string before = readText(projectFile);
    // A folder that does not exist, so the palette file cannot be written.
    project->getPalette()->setFilename(dir.file("gone/shared.pal").c_str());
    // Both saves fail and the project file keeps its old text.
    for (int save = 0; save < 2; save++) {
        EXPECT_FALSE(project->save(nullptr));
        EXPECT_EQ(readText(projectFile), before);
    }
}

// Every file of a folder with its content.
std::map<std::string, std::string> contents(TempDir &dir, const char *folder)
{
    // Maps each file name of the folder to its text, skipping names that begin with a dot; a
    // folder that cannot be opened gives an empty map.
    std::map<std::string, std::string> held;
    if (DIR *d = opendir(dir.file(folder).c_str())) {
        while (struct dirent *e = readdir(d))
            if (e->d_name[0] != '.')
                held[e->d_name] = readText(dir.file(folder) + "/" + e->d_name);
        closedir(d);
    }
    return held;
}

// A no to the question about the project file leaves every file as it was:
// the questions come before anything is written.
TEST_F(ProjectTest, ANoToAnyQuestionOfASaveWritesNothing)
{
    struct Case {
        const char *what;
        // Makes the file asked about; the path to save to.
        std::function<const char *(TempDir &)> setUp;
        const char *folder;
        // Which hooks list must record the question: asked for somebody else's file, askedChanged
        // for a file changed on disk.
        std::vector<std::string> TestHooks::*asked;
        const char *file;
    } cases[] = {
        {"save as onto a project file of somebody else's",
         [](TempDir &d) {
             // A project file in b the project never wrote; the save goes to b/.
             writeText(d.file("b/p.prj"), "LANG \"c\"\n");
             return "b/";
         },
         "b", &TestHooks::asked, "b/p.prj"},
        {"save onto the project file changed by another program",
         [](TempDir &d) {
             // The project's own file rewritten by another program; the save keeps the project's
             // name.
             writeText(d.file("a/p.prj"), "INTERFACE \"Main.i\"\nLANG \"c++\"\n");
             return (const char *)nullptr;
         },
         "a", &TestHooks::askedChanged, "a/p.prj"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(mkdir(dir.file("a").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(dir.file("b").c_str(), 0700), 0);
        writeText(dir.file("a/p.prj"), "INTERFACE \"Main.i\"\n");
        writeText(dir.file("a/Main.i"), interfaceText("Main"));
        project = load(dir.file("a/p.prj"));
        // An added interface gives the save a new file to write, which must not appear.
        ASSERT_TRUE(project->addInterface((Lcreator *)nullptr)->setName("Added"));
        const char *path = c.setUp(dir);
        std::string target = path ? dir.file(path) : std::string();
        auto before = contents(dir, c.folder);
        // Both questions are answered no.
        hooks.overwrite = hooks.replaceChanged = false;
        hooks.asked.clear();
        hooks.askedChanged.clear();
        EXPECT_FALSE(project->save(path ? target.c_str() : nullptr));
        EXPECT_EQ(hooks.*c.asked, std::vector<std::string>{dir.file(c.file)});
        // The folder holds the same files with the same text as before the save.
        EXPECT_EQ(contents(dir, c.folder), before);
        EXPECT_TRUE(project->getChangedFlag());
        delete project;
        project = nullptr;
    }
}

TEST_F(ProjectTest, NoTwoInterfacesAreSavedIntoOneFile)
{
    // The fault's text, with the two interfaces and the shared file filled in.
    const char *shared = "The interfaces '%s' and '%s' would both be saved into '%s': nothing was saved.";
    struct Case {
        const char *what;
        // Makes the collision in the loaded project of Main.i, Panel.i and
        // Prompt.i, before the project is saved.
        std::function<void(Lproject *, TempDir &)> collide;
        // The interfaces named in the fault, the file they share, and whether the project save
        // then succeeds.
        const char *first, *second, *file;
        bool projectSaved;
    } cases[] = {
        // Refused at once: the project still saves each into its own file.
        {"Save as onto another interface's file",
         [](Lproject *p, TempDir &d) { EXPECT_FALSE(p->getInterface("Panel")->save(d.file("Prompt.i").c_str())); },
         "Panel", "Prompt", "Prompt.i", true},
        {"an added interface named after another's file",
         [](Lproject *p, TempDir &) {
             // Main is bound to a file named x.i and the new interface x targets x.i as well; the
             // project save refuses and writes nothing.
             p->getInterface("Main")->bindFile("/elsewhere/x.i");
             ASSERT_TRUE(p->addInterface((Lcreator *)nullptr)->setName("x"));
         },
         "Main", "x", "x.i", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeText(dir.file("demo.prj"), "INTERFACE \"Main.i\"\nINTERFACE \"Panel.i\"\nINTERFACE \"Prompt.i\"\n");
        for (const char *name : {"Main", "Panel", "Prompt"})
            writeText(dir.file((std::string(name) + ".i").c_str()), interfaceText(name));
        project = load(dir.file("demo.prj"));
        hooks.faults.clear();
        c.collide(project, dir);
        EXPECT_EQ(project->save(nullptr), c.projectSaved);
        char fault[512];
        snprintf(fault, sizeof fault, shared, c.first, c.second, c.file);
        // The collision is the first fault reported.
        ASSERT_FALSE(hooks.faults.empty());
        EXPECT_EQ(hooks.faults[0], fault);
        // Each file still holds its own interface, listed once.
        for (const char *name : {"Main", "Panel", "Prompt"}) {
            _YResult *r = parse(dir.file((std::string(name) + ".i").c_str()).c_str());
            ASSERT_TRUE(r->root) << name;
            EXPECT_STREQ(r->root->name, name);
            free_YResult(r);
        }
        _YResult *r = parse(dir.file("demo.prj").c_str());
        EXPECT_EQ(entryNames(r), (std::vector<std::string>{"Main.i", "Panel.i", "Prompt.i"}));
        free_YResult(r);
        delete project;
        project = nullptr;
    }
}

TEST_F(ProjectTest, AnInterfaceFileThatDoesNotReadKeepsItsPlaceInTheProject)
{
    TempDir dir;
    writeText(dir.file("p.prj"), "INTERFACE \"good.i\"\nINTERFACE \"bad.i\"\nINTERFACE \"last.i\"\n");
    writeText(dir.file("good.i"), interfaceText("good"));
    // A widget without CLASS, which the parser rejects.
    writeText(dir.file("bad.i"), "WIDGET {\n  NAME \"bad\"\n  WIDGET\n}\n");
    writeText(dir.file("last.i"), interfaceText("last"));
    project = load(dir.file("p.prj"));
    // The unreadable interface is left out of the loaded project.
    EXPECT_EQ(interfaceNames(project), (std::vector<std::string>{"good", "last"}));
    EXPECT_EQ(hooks.faults, std::vector<std::string>{dir.file("bad.i") + ":3: parse error, expecting `CLASS'"});

    EXPECT_TRUE(project->save(nullptr));
    _YResult *r = parse(dir.file("p.prj").c_str());
    // Its entry keeps its place between the others, and its file is not touched.
    EXPECT_EQ(entryNames(r), (std::vector<std::string>{"good.i", "bad.i", "last.i"}));
    free_YResult(r);
    EXPECT_EQ(readText(dir.file("bad.i")), "WIDGET {\n  NAME \"bad\"\n  WIDGET\n}\n");
}

TEST_F(ProjectTest, RepeatedWidgetNamesOfALoadedFileAreRenamedWithAWarningEach)
{
    TempDir dir;
    writeText(dir.file("p.prj"), "INTERFACE \"dup.i\"\n");
    // Inside form: b twice, b_1 and c, whose topWidget names b; the shell then holds one more b
    // after form.
    std::string buttons = widgetText("b", "XmPushButton", {}, "") + widgetText("b", "XmPushButton", {}, "") +
                          widgetText("b_1", "XmPushButton", {}, "") +
                          widgetText("c", "XmPushButton", {{"topWidget", "b"}}, "");
    writeText(dir.file("dup.i"), widgetText("dup", "TopLevelShell", {},
                                            widgetText("form", "XmForm", {}, buttons) +
                                                widgetText("b", "XmPushButton", {}, "")));
    // The second b in form becomes b_2, since b_1 is taken, and the b on the shell becomes b_3;
    // each rename gets one warning.
    const std::string warnings =
        "Warning: the widget name 'b' is used twice; the later widget is renamed 'b_2'.\n"
        "Warning: the widget name 'b' is used twice; the later widget is renamed 'b_3'.\n";
    struct Case {
        const char *what;
        // The same file is read as a project's interface and as a single file added to a new
        // project.
        std::function<Linterface *()> load;
    } cases[] = {
        {"a project", [&] { return (project = ProjectFixture::load(dir.file("p.prj")))->getInterface("dup"); }},
        {"a single file", [&] { return addFile(project = new Lproject(nullptr, nullptr), dir.file("dup.i")); }},
    };
    for (const Case &c : cases) {
        Linterface *dup = nullptr;
        EXPECT_EQ(capture([&] { dup = c.load(); }).err, warnings) << c.what;
        ASSERT_TRUE(dup) << c.what;
        Lwidget *shell = dup->getShell();
        Lwidget *form = (*shell)[0];
        std::vector<std::string> names;
        for (unsigned i = 0; i < form->getSize(); i++)
            names.push_back((*form)[i]->getName());
        // Renamed widgets keep their places among their siblings.
        EXPECT_EQ(names, (std::vector<std::string>{"b", "b_2", "b_1", "c"})) << c.what;
        EXPECT_STREQ((*shell)[1]->getName(), "b_3") << c.what;

        // The attachment keeps the widget it named: the first of the name.
        Lwidget *c3 = (*form)[3];
        EXPECT_EQ(resourceText(c3, "topWidget"), "b") << c.what;
        // Renaming the first b changes c's attachment with it.
        ASSERT_TRUE((*form)[0]->setName("first"));
        EXPECT_EQ(resourceText(c3, "topWidget"), "first") << c.what;
        delete project;
        project = nullptr;
    }
}

TEST_F(ProjectTest, MalformedWidgetNamesOfALoadedFileAreRenamedWithAWarningAndKeepTheirRelations)
{
    // Forty characters, past the 32-character limit the warning names.
    const std::string longName(40, 'x');
    struct Case {
        std::string name;
        const char *renamed;
        const char *relation;  // of the widget "c", naming this one; null: none
        std::string warning;
    } cases[] = {
        {"ok-2", "widget", "leftWidget",
         "Warning: the widget name 'ok-2' may hold only letters, digits and '_', not beginning with a digit; "
         "the widget is renamed 'widget'.\n"},
        {longName, "widget_1", "topWidget",
         "Warning: the widget name '" + longName + "' is longer than 32 characters; the widget is renamed "
         "'widget_1'.\n"},
        {"9lives", "widget_2", "rightWidget",
         "Warning: the widget name '9lives' may hold only letters, digits and '_', not beginning with a digit; "
         "the widget is renamed 'widget_2'.\n"},
        {"", "widget_3", nullptr, "Warning: a widget has no name; it is named 'widget_3'.\n"},
    };
    std::string buttons, warnings;
    std::vector<std::pair<std::string, std::string>> relations;
    // Each odd name makes a button, and c names it through the case's relation by the name as
    // written in the file.
    for (const Case &c : cases) {
        buttons += widgetText(c.name.c_str(), "XmPushButton", {}, "");
        warnings += c.warning;
        if (c.relation)
            relations.emplace_back(c.relation, c.name);
    }
    // A text too long for a name that names no widget is refused.
    relations.emplace_back("bottomWidget", std::string(40, 'y'));
    warnings += "Error: value of bottomWidget longer than 32 characters: not taken.\n";
    buttons += widgetText("c", "XmPushButton", relations, "");
    TempDir dir;
    // The form's defaultButton names ok-2 as well and must follow its rename to widget.
    writeText(dir.file("odd.i"), widgetText("odd", "TopLevelShell", {},
                                            widgetText("form", "XmForm", {{"defaultButton", "ok-2"}}, buttons)));
    project = new Lproject(nullptr, nullptr);
    Linterface *odd = nullptr;
    EXPECT_EQ(capture([&] { odd = addFile(project, dir.file("odd.i")); }).err, warnings);
    ASSERT_TRUE(odd);
    Lwidget *form = (*odd->getShell())[0];
    Lwidget *c = form->findNamedWidget("c");
    ASSERT_TRUE(c);
    for (unsigned i = 0; i < std::size(cases); i++) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_STREQ((*form)[i]->getName(), cases[i].renamed);
        if (cases[i].relation) {
            EXPECT_EQ(resourceText(c, cases[i].relation), cases[i].renamed);
        }
    }
    EXPECT_EQ(resourceText(form, "defaultButton"), "widget");
    EXPECT_EQ(resourceText(c, "bottomWidget"), "");
    // createYWidget builds the record a save writes for c, which must list no bottomWidget.
    _YWidget *saved = WidgetRecords::createYWidget(c);
    for (_YResource *r = saved->resources; r; r = r->next)
        EXPECT_STRNE(r->name, "bottomWidget");  // left at its default
    free_YWidget(saved);
    // The relations are tied to the renamed widgets: they follow a rename.
    ASSERT_TRUE((*form)[1]->setName("tall"));
    EXPECT_EQ(resourceText(c, "topWidget"), "tall");
}

// A compound string past the toolkit's limits loads with a warning, whole,
// and is saved back unchanged.
TEST_F(ProjectTest, ACompoundStringTooLongForTheToolkitLoadsAndSavesWhole)
{
    std::string lines;
    // 32768 short lines, one more than the line limit the warning names.
    for (int i = 0; i < 32768; i++)
        lines += (i ? "\n" : "") + std::string("1234567");
    const struct {
        const char *what;
        std::string text;
        const char *warning;
    } cases[] = {
        {"one line", std::string(70000, 'x'),
         "Warning: labelString of widget \"label\" is shown cut: 70000 characters, more than the toolkit's 65534.\n"},
        {"many lines", lines,
         "Warning: labelString of widget \"label\" is shown cut: 32768 lines, more than the toolkit's 32767.\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeText(dir.file("long.i"),
                  widgetText("longText", "TopLevelShell", {},
                             widgetText("label", "XmLabel", {{"labelString", c.text}}, "")));
        project = new Lproject(nullptr, nullptr);
        Linterface *ifc = nullptr;
        EXPECT_EQ(capture([&] { ifc = addFile(project, dir.file("long.i")); }).err, c.warning);
        ASSERT_TRUE(ifc);
        Lwidget *label = (*ifc->getShell())[0];
        // The widget keeps the whole text, not the cut one shown.
        EXPECT_EQ(resourceText(label, "labelString"), c.text);
        ASSERT_TRUE(ifc->save(dir.file("saved.i").c_str()));
        // The saved file holds the text whole, quoted.
        EXPECT_NE(readText(dir.file("saved.i")).find("\"" + c.text + "\""), std::string::npos);
        delete project;
        project = nullptr;
    }
}

TEST_F(ProjectTest, ALinkToAnInterfaceTheProjectLacksIsReportedWithItsFile)
{
    TempDir dir;
    // A class word of '@' and a name makes a link to that interface: a.i links to b and to gone,
    // and c.i lies outside the project.
    writeText(dir.file("p.prj"), "INTERFACE \"a.i\"\nINTERFACE \"b.i\"\n");
    // A link to an interface listed later is no fault.
    writeText(dir.file("a.i"), widgetText("a", "TopLevelShell", {},
                                          widgetText("form", "XmForm", {},
                                                     widgetText("toB", "@b", {}, "") +
                                                         widgetText("toGone", "@gone", {}, ""))));
    writeText(dir.file("b.i"), interfaceText("b"));
    writeText(dir.file("c.i"), widgetText("c", "TopLevelShell", {}, widgetText("far", "@away", {}, "")));

    EXPECT_EQ(capture([&] { project = load(dir.file("p.prj")); }).err,
              "Warning: " + dir.file("a.i") + ": the link 'toGone' names the interface 'gone', which the project "
                                              "does not have.\n");
    // The load goes on: both interfaces are there and only the link to gone is warned about.
    EXPECT_EQ(interfaceNames(project), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(capture([&] { addFile(project, dir.file("c.i")); }).err,
              "Warning: " + dir.file("c.i") + ": the link 'far' names the interface 'away', which the project "
                                              "does not have.\n");
    // Added a second time, a.i is renamed a_1 first, then warns of its link to gone again; its
    // link to b is found.
    EXPECT_EQ(capture([&] { addFile(project, dir.file("a.i")); }).err,
              "Warning: an interface named 'a' exists already; this one is renamed 'a_1'.\n"
              "Warning: " + dir.file("a.i") + ": the link 'toGone' names the interface 'gone', which the project "
                                              "does not have.\n");
}

TEST_F(ProjectTest, AFailedSaveUnderANewNameKeepsTheOldName)
{
    TempDir dir;
    project = new Lproject(dir.file("p.prj").c_str(), nullptr);
    project->addInterface((Lcreator *)nullptr);
    // The folder gone does not exist, so the save fails and the project keeps its old file name.
    EXPECT_FALSE(project->save(dir.file("gone/q.prj").c_str()));
    EXPECT_EQ(project->getFilename(), dir.file("p.prj"));
    EXPECT_TRUE(project->getChangedFlag());
    EXPECT_TRUE(project->save(dir.file("q.prj").c_str()));
    EXPECT_EQ(project->getFilename(), dir.file("q.prj"));
}

TEST_F(ProjectTest, DefaultNamesCountOnAcrossProjectsAndSkipNamesInUse)
{
    project = new Lproject(nullptr, nullptr);
    Linterface *first = project->addInterface((Lcreator *)nullptr);
    int n = 0;
    // Default names are Interface_ and a number; the first one's number is read, since earlier
    // projects have counted on.
    ASSERT_EQ(sscanf(first->getName(), "Interface_%d", &n), 1);
    EXPECT_EQ(project->addInterface((Lcreator *)nullptr)->getName(), "Interface_" + std::to_string(n + 1));
    // Taking the next-but-one name by hand makes the counter skip it, so the next default is n +
    // 3.
    ASSERT_TRUE(first->setName(("Interface_" + std::to_string(n + 2)).c_str()));
    EXPECT_EQ(project->addInterface((Lcreator *)nullptr)->getName(), "Interface_" + std::to_string(n + 3));
    delete project;
    project = new Lproject(nullptr, nullptr);
    // A new project counts on from the last number given, not from the start.
    EXPECT_EQ(project->addInterface((Lcreator *)nullptr)->getName(), "Interface_" + std::to_string(n + 4));
}

TEST_F(ProjectTest, NoTwoInterfacesOfAProjectShareAName)
{
    project = new Lproject(nullptr, nullptr);
    Linterface *a = project->addInterface((Lcreator *)nullptr);
    Linterface *b = project->addInterface((Lcreator *)nullptr);
    ASSERT_TRUE(a->setName("home"));
    std::string taken = "Warning: an interface named 'home' exists already; this one is renamed 'home_1'.\n";
    struct Case {
        const char *what;
        std::function<void()> rename;
    } cases[] = {
        {"interface renamed", [&] { b->setName("home"); }},
        {"top widget renamed", [&] { b->getShell()->setName("home"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // b gets a free name before each case so that the rename to home is a clash.
        ASSERT_TRUE(b->setName("other"));
        Captured out = capture(c.rename);
        EXPECT_STREQ(b->getName(), "home_1");
        EXPECT_EQ(out.err, taken);
    }

    // An interface added with a name in use.
    _YResult *record = parse((fixtures + "load/clash.i").c_str());
    // clash.i's interface, made from the parsed record, is named home.
    Linterface *c = new Linterface(record->root);
    free_YResult(record);
    ASSERT_STREQ(c->getName(), "home");
    Captured out = capture([&] { project->addInterface(c); });
    EXPECT_STREQ(c->getName(), "home_2");
    EXPECT_EQ(out.err, "Warning: an interface named 'home' exists already; this one is renamed 'home_2'.\n");

    // So each is saved to a file of its own.
    TempDir dir;
    ASSERT_TRUE(project->save((dir.path() + "/").c_str()));
    // Three interface files, one per name, beside the project file and the palette.
    EXPECT_EQ(dir.entries(), "Templates.pal Untitled.prj home.i home_1.i home_2.i");
}

TEST_F(ProjectTest, TheChangedStateCoversInterfacesAndTheirWidgets)
{
    project = new Lproject(nullptr, nullptr);
    EXPECT_FALSE(project->getChangedFlag());
    Linterface *first = project->addInterface((Lcreator *)nullptr);
    // The first interface added becomes the startup one; later additions leave it.
    EXPECT_EQ(project->getStartupInterface(), first);
    Linterface *second = project->addInterface((Lcreator *)nullptr);
    EXPECT_EQ(project->getStartupInterface(), first);
    EXPECT_TRUE(project->getChangedFlag());

    project->resetChangedFlag();
    EXPECT_FALSE(project->getChangedFlag());
    EXPECT_FALSE(second->getChangedFlag());
    Lwidget *child = new Lwidget(Lcreator::getClass("XmForm"), "form", Lwhere());
    // The child is added, then the flags reset, so only its own change is seen.
    second->getShell()->add(child);
    project->resetChangedFlag();
    // A widget's change marks its interface and the project.
    child->changed(CHANGE_VALUE);
    EXPECT_TRUE(second->getChangedFlag());
    EXPECT_TRUE(project->getChangedFlag());

    project->resetChangedFlag();
    // Resetting the project clears its widgets' flags as well.
    EXPECT_FALSE(child->getChangedFlag());
    // Deleting an interface removes it from the project, marks the project changed and clears the
    // startup interface it was.
    delete first;
    EXPECT_TRUE(project->getChangedFlag());
    EXPECT_EQ(project->getStartupInterface(), nullptr);
    EXPECT_EQ(interfaceNames(project), std::vector<std::string>{second->getName()});
}

}  // namespace
