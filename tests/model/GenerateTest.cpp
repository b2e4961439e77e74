// Generating the files of a loaded project: each interface's files in
// template-list order, the Imakefile and the main program. Each case folder of
// tests/fixtures/generate generates the files it expects, and in each
// language its code compiles without warnings into a driver that builds the
// designed tree, and builds with xmkmf and make into a program whose window
// maps.
//
// After a deliberate change of the templates, run the tests with
// QUORVEL_UPDATE_GOLDEN=1 to write the cases' new expected files, and review
// their diff.
#include "tests/model/GenerateFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/Lfile.h"
#include "codegen/ProgramKeys.h"
#include "codegen/XtResourceNames.h"
#include "framework/core/Container.h"
#include "model/Lcreator.h"
#include "help/HelpNode.h"
#include "model/Lproperty.h"
#include "model/Lresource.h"
#include "tests/support/Capture.h"
#include "tests/support/PrivateXServer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string casesFolder = QUORVEL_SOURCE_DIR "/tests/fixtures/generate";
const std::string demoFolder = casesFolder + "/demo";

// The file names of a list relative to folder, a user file marked with "*".
std::vector<std::string> namesOf(RefArray<Lfile> &files, const std::string &folder)
{
    std::vector<std::string> names;
    for (unsigned i = 0; i < files.getSize(); i++) {
        std::string d = files[i]->getDestination();
        names.push_back((d.rfind(folder, 0) == 0 ? d.substr(folder.size()) : "?" + d) +
                        (files[i]->isUserFile() ? "*" : ""));
    }
    return names;
}

// The names of the entries of folder, sorted; none when it is missing.
std::vector<std::string> entriesOf(const std::string &folder)
{
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto &entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Copies the pixmaps of folder, which designs include, into out.
void copyPixmaps(const std::string &folder, const std::string &out)
{
    for (const std::string &file : entriesOf(folder))
        if (fs::path(file).extension() == ".xpm")
            fs::copy_file(folder + "/" + file, out + "/" + file);
}

// The demo project loaded from its design files, generating into out.
class GenerateTest : public GenerateFixture {
protected:
    void SetUp() override
    {
        GenerateFixture::SetUp();
        project = load(demoFolder + "/demo.prj");
        project->setSourcePath(out.path().c_str());
        copyPixmaps(demoFolder, out.path());
    }

    // A data folder holding only the given files.
    void useData(const std::vector<std::pair<const char *, const char *>> &contents)
    {
        for (const auto &entry : fs::directory_iterator(data.path()))
            fs::remove(entry.path());
        for (const auto &[name, text] : contents)
            writeText(data.file(name), text);
    }

    Linterface *interfaceNamed(const char *name) { return project->getInterface(name); }

    TempDir out;
};

TEST_F(GenerateTest, ListsEachInterfacesFilesThenTheImakefileAndTheMainProgram)
{
    struct Case {
        char stubs;
        const char *language;
        bool slash;  // the source folder written with a trailing "/"
        std::vector<std::string> names;
    } cases[] = {
        {0, "c++", false,
         {"/Main.rf", "/Main_base.h", "/Main_base.C", "/TqView.h", "/TqView.C", "/Panel.rf", "/Panel_base.h",
          "/Panel_base.C", "/Imakefile*", "/demo.C*"}},
        {1, "c++", true,
         {"/Main.rf", "/Main_base.h", "/Main_base.C", "/Main.h*", "/Main.C*", "/TqView.h", "/TqView.C",
          "/Panel.rf", "/Panel_base.h", "/Panel_base.C", "/Panel.h*", "/Panel.C*", "/Imakefile*", "/demo.C*"}},
        {1, "c", false,
         {"/Main.rf", "/Main_base.h", "/Main_base.c", "/Main.c*", "/TqSupport.h", "/TqSupport.c", "/Panel.rf",
          "/Panel_base.h", "/Panel_base.c", "/Panel.c*", "/Imakefile*", "/demo.c*"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.stubs ? " with stubs" : ""));
        project->setLang(hooks.getLang(c.language));
        project->setSourcePath((out.path() + (c.slash ? "/" : "")).c_str());
        EXPECT_EQ(1, project->generate(1, c.stubs, 1, 1, files));
        EXPECT_EQ(c.names, namesOf(files, out.path()));
        deleteAll(files);
    }
}


// An interface named like the project would have its stub overwritten by the
// main program, stubs asked for or not (an earlier run wrote it): nothing is
// generated, and the clash is told with both makers.
TEST_F(GenerateTest, NothingIsGeneratedWhenTwoMakersWouldWriteOneFile)
{
    ASSERT_TRUE(interfaceNamed("Panel")->setName("demo"));
    for (char stubs : {0, 1}) {
        SCOPED_TRACE(int(stubs));
        project->setLang(hooks.getLang("c"));
        Captured printed = capture([&] { EXPECT_EQ(0, project->generate(1, stubs, 1, 1, files)); });
        EXPECT_EQ(0u, files.getSize());
        EXPECT_EQ(out.path() + "/demo.c: written for the interface demo and for the main program; rename one of them.\n",
                  printed.err);
    }
}
TEST_F(GenerateTest, ProgramKeysNameEveryInterfaceWhenTheTemplateListIsMissing)
{
    useData({{"c++.Imakefile.tmpl", "$(PROGRAMM)|$(APPL_CLASS)|$(OBJECTS)|$(SOURCES)|$(RESOURCEFILES)|$(HOME)"},
             {"c++.main.tmpl", "$(STARTUP)|$(PROGRAMM)"}});
    setenv("TARNU_HOME", "/opt/tq", 1);
    project->setFilename((out.path() + "/my demo.prj").c_str());
    project->setStartupInterface(interfaceNamed("Panel"));
    project->setLang(hooks.getLang("c++"));

    int result = -1;
    Captured printed = capture([&] { result = project->generate(1, 1, 1, 1, files); });
    EXPECT_EQ(0, result);
    EXPECT_EQ("Can't open file '" + data.file("c++.tmpl") + "'.\n", printed.err);
    ASSERT_EQ(std::vector<std::string>({"/Imakefile*", "/my_demo.C*"}), namesOf(files, out.path()));
    EXPECT_STREQ("my_demo|My_demo|my_demo.o Main.o Main_base.o Panel.o Panel_base.o|"
                 "my_demo.C Main.C Main_base.C Panel.C Panel_base.C|Main.rf Panel.rf|/opt/tq",
                 files[0]->getText());
    EXPECT_STREQ("Panel|my_demo", files[1]->getText());
}

TEST_F(GenerateTest, AMissingTemplateStopsTheInterfacesButKeepsWhatCameBefore)
{
    useData({{"c++.tmpl", "c++.rf.tmpl * rf n\nc++.gone.tmpl _base h n\n"},
             {"c++.rf.tmpl", "$(NAME)"},
             {"c++.Imakefile.tmpl", "$(OBJECTS)"}});
    project->setLang(hooks.getLang("c++"));

    int result = -1;
    Captured printed = capture([&] { result = project->generate(1, 0, 1, 1, files); });
    EXPECT_EQ(0, result);
    // Panel is not generated; the Imakefile still is; the main template is
    // missing as well.
    EXPECT_EQ(std::vector<std::string>({"/Main.rf", "/Imakefile*"}), namesOf(files, out.path()));
    EXPECT_STREQ("Main", files[0]->getText());
    EXPECT_EQ("Can't open file '" + data.file("c++.gone.tmpl") + "'.\nCan't open file '" +
                  data.file("c++.main.tmpl") + "'.\n",
              printed.err);
}

// The callback resource of that name of the widget of the interface.
Lresource *callbackOf(Linterface *interface, const char *widget, const char *callback)
{
    Lwidget *w = interface ? interface->getShell()->findNamedWidget(widget) : nullptr;
    if (!w)
        return nullptr;
    RefArray<Lresource> &callbacks = w->getProperties()->getCallbacks();
    for (unsigned i = 0; i < callbacks.getSize(); i++)
        if (std::string(callbacks[i]->getName()) == callback)
            return callbacks[i];
    return nullptr;
}

// A callback method names a handler function, and in C++ a member beside
// the widgets: one the code cannot use stops the whole project, told by
// name; no file is made, not even the Imakefile and the main program, which
// would not build without the interface.
TEST_F(GenerateTest, ACallbackMethodTheCodeCannotUseStopsTheProject)
{
    Lresource *activate = callbackOf(interfaceNamed("Main"), "quitButton", "activateCallback");
    ASSERT_TRUE(activate);
    for (const char *method : {"open", "delete", "form", "two words"}) {
        SCOPED_TRACE(method);
        activate->setString(method);
        Captured printed = capture([&] { EXPECT_EQ(0, project->generate(1, 1, 1, 1, files)); });
        EXPECT_EQ(std::string("Main: the callback method '") + method +
                      "' cannot be used in generated code; rename it.\n",
                  printed.err);
        EXPECT_EQ(std::vector<std::string>(), namesOf(files, out.path()));
        deleteAll(files);
    }
    activate->setString("quitNow");
    EXPECT_EQ(1, project->generate(1, 1, 1, 1, files));
}

// The resource editor takes a callback that manages a widget only when the
// widget is one of the interface's own: the generated code knows no other.
TEST_F(GenerateTest, AManagedWidgetMustBeOneOfTheInterface)
{
    Lresource *open = callbackOf(interfaceNamed("Main"), "openButton", "activateCallback");
    ASSERT_TRUE(open);
    std::string why;
    for (const char *target : {"ghost", "slider", "Panel"}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(open->acceptsAs("manage", target, why));
        EXPECT_EQ(std::string("'") + target + "' is no widget of the interface", why);
    }
    why.clear();
    for (const char *target : {"openDialog", "panel", ""})
        EXPECT_TRUE(open->acceptsAs("manage", target, why)) << target;
    EXPECT_TRUE(open->acceptsAs("method", "ghost", why));
    EXPECT_EQ("", why);
}

// C handlers are global functions named "<interface>_<method>": two
// interfaces must not make one name, or the program does not link. C++
// handlers are members and may.
TEST_F(GenerateTest, TwoInterfacesDefiningOneCFunctionStopTheProject)
{
    ASSERT_TRUE(interfaceNamed("Main")->setName("a"));
    ASSERT_TRUE(interfaceNamed("Panel")->setName("a_b"));
    Lresource *quit = callbackOf(interfaceNamed("a"), "quitButton", "activateCallback");
    Lresource *picked = callbackOf(interfaceNamed("a_b"), "list", "browseSelectionCallback");
    ASSERT_TRUE(quit && picked);
    quit->setString("b_c");
    picked->setString("c");
    project->setLang(hooks.getLang("c"));
    Captured printed = capture([&] { EXPECT_EQ(0, project->generate(1, 1, 1, 1, files)); });
    EXPECT_EQ("a_b_c: defined by the interface a and by the interface a_b; rename one of them.\n", printed.err);
    EXPECT_EQ(0u, files.getSize());
    deleteAll(files);
    project->setLang(hooks.getLang("c++"));
    EXPECT_EQ(1, project->generate(1, 1, 1, 1, files));
}

// The names that the generated code gives its own parameters and locals
// (parent, args, n, self, ...) do not name an interface: loading renames
// such an interface, or else its code compiles, main program included.
TEST_F(GenerateFixture, InterfacesNamedLikeTheCodesOwnNamesAreRenamedOrCompile)
{
    const std::vector<std::string> roots = {"parent", "args",     "n",    "self", "w",        "clientData", "callData",
                                            "argc",   "argv",     "quit", "showHelp", "window", "helpId"};
    TempDir design;
    std::string projectFile;
    for (const std::string &root : roots) {
        projectFile += "INTERFACE \"" + root + ".i\"\n";
        const std::string fields = "MANAGED \"TRUE\"\nQUICKHELP \"\"\nHELPID \"-1\"\nVIEWDATA \"\"\n";
        writeText(design.file((root + ".i").c_str()),
                  "WIDGET {\nNAME \"" + root + "\"\nCLASS \"TopLevelShell\"\n" + fields +
                      "WIDGET {\nNAME \"press\"\nCLASS \"XmPushButton\"\n" + fields +
                      "activateCallback \"pressed\" method\n}\n}\n");
    }
    writeText(design.file("roots.prj"), projectFile + "LANG \"c\"\nSTARTUP \"" + roots[0] + "\"\n");
    std::unique_ptr<Lproject> p(load(design.file("roots.prj")));
    std::vector<std::string> loaded = interfaceNames(p.get());
    ASSERT_EQ(roots.size(), loaded.size());
    for (const GeneratedLanguage &l : generatedLanguages) {
        SCOPED_TRACE(l.name);
        TempDir out;
        generateInto(p.get(), l.name, out.path());
        std::string compile = std::string(l.compiler) + " -Wall -Wextra -Werror -I. -c";
        for (const std::string &name : loaded)
            compile += " " + name + "." + l.extension + " " + name + "_base." + l.extension;
        std::string output;
        EXPECT_EQ(0, runIn(out.path(), compile, output)) << output;
        // The main program of each as the start-up interface.
        for (const std::string &name : loaded) {
            p->setStartupInterface(p->getInterface(name.c_str()));
            ASSERT_EQ(1, p->generate(0, 0, 0, 1, files));
            std::string main = "main_" + name + "." + l.extension;
            writeText(out.file(main.c_str()), files[0]->getText());
            deleteAll(files);
            EXPECT_EQ(0, runIn(out.path(), std::string(l.compiler) + " -Wall -Wextra -Werror -I. -c " + main, output))
                << name << ":\n" << output;
        }
    }
}

// Every resource and callback name of every class of the catalogue, named
// as the generated code names it (XmN, XtN where the Intrinsics alone
// define it, or quoted), compiles against the classes' headers.
TEST_F(GenerateFixture, EveryResourceNameOfTheCatalogueHasTheMacroTheCodeUses)
{
    std::set<std::string> headers{"Xm/Xm.h", "X11/Shell.h"}, names;
    for (Container<Lcreator> *group :
         {Lcreator::getShells(), Lcreator::getManager(), Lcreator::getPrimitives(), Lcreator::getDialogs()})
        for (unsigned i = 0; i < group->getSize(); i++) {
            Lcreator *c = (*group)[i];
            if (c->getHeader())
                headers.insert(c->getHeader());
            WidgetClass cls = c->getWidgetClass();
            if (!cls)
                continue;
            XtInitializeWidgetClass(cls);
            XtResourceList list = nullptr;
            Cardinal count = 0;
            XtGetResourceList(cls, &list, &count);
            for (Cardinal k = 0; k < count; k++)
                names.insert(list[k].resource_name);
            XtFree((char *)list);
            XtGetConstraintResourceList(cls, &list, &count);
            for (Cardinal k = 0; k < count; k++)
                names.insert(list[k].resource_name);
            XtFree((char *)list);
        }
    ASSERT_GT(names.size(), 100u);
    std::string source;
    for (const std::string &h : headers)
        source += "#include <" + h + ">\n";
    source += "const char *names[] = {\n";
    for (const std::string &n : names)
        source += "    " + XtResourceNames::macro(n.c_str()) + ",\n";
    source += "};\n";
    TempDir dir;
    writeText(dir.file("names.c"), source);
    std::string output;
    EXPECT_EQ(0, runIn(dir.path(), "gcc -fsyntax-only -Wall -Werror names.c", output)) << output;
}

// The code-generation cases: each folder of tests/fixtures/generate holds a
// project file with its interface and help files, the pixmaps its design
// includes, and expected/<language>/ with the files that generating the
// whole project in that language writes.
class GenerationCases : public GenerateFixture {
protected:
    void TearDown() override
    {
        loaded.clear();
        GenerateFixture::TearDown();
    }

    // The cases' folder names, sorted.
    static std::vector<std::string> caseNames()
    {
        std::vector<std::string> names;
        for (const std::string &name : entriesOf(casesFolder))
            if (fs::is_directory(casesFolder + "/" + name))
                names.push_back(name);
        return names;
    }

    // The case's project, loaded from the one project file of its folder as
    // the application loads it. The projects of a test stay until its end:
    // once a project's test display is closed, creating the Motif widgets of
    // the next project's display can fail with a BadPixmap error.
    Lproject *loadCase(const std::string &name)
    {
        std::vector<std::string> projectFiles;
        for (const std::string &file : entriesOf(casesFolder + "/" + name))
            if (fs::path(file).extension() == ".prj")
                projectFiles.push_back(file);
        EXPECT_EQ(1u, projectFiles.size()) << name << " has not one project file";
        if (projectFiles.empty())
            return nullptr;
        loaded.emplace_back(load(casesFolder + "/" + name + "/" + projectFiles[0]));
        return loaded.back().get();
    }

    std::vector<std::unique_ptr<Lproject>> loaded;
};

// The unified diff of two files.
std::string diffOf(const std::string &expected, const std::string &actual)
{
    std::string output;
    runIn(".", "diff -u '" + expected + "' '" + actual + "'", output);
    return output;
}

TEST_F(GenerationCases, GeneratedFilesAreTheExpectedOnes)
{
    bool update = std::getenv("QUORVEL_UPDATE_GOLDEN") != nullptr;
    setenv("TARNU_HOME", "/opt/quorvel", 1);
    std::vector<std::string> cases = caseNames();
    ASSERT_FALSE(cases.empty()) << casesFolder;
    for (const std::string &name : cases) {
        Lproject *p = loadCase(name);
        if (!p)
            continue;
        for (const GeneratedLanguage &language : generatedLanguages) {
            SCOPED_TRACE(name + " in " + language.name);
            TempDir out;
            std::string expected = casesFolder + "/" + name + "/expected/" + language.name;
            std::vector<std::string> generated;
            copyPixmaps(casesFolder + "/" + name, out.path());
            for (const std::string &file : generateInto(p, language.name, out.path()))
                if (file.rfind("Tq", 0) != 0)  // support files: copies of a template as it stands
                    generated.push_back(file);
            std::sort(generated.begin(), generated.end());
            if (update) {
                fs::remove_all(expected);
                fs::create_directories(expected);
                for (const std::string &file : generated)
                    fs::copy_file(out.file(file.c_str()), expected + "/" + file);
            }
            EXPECT_EQ(entriesOf(expected), generated);
            for (const std::string &file : generated) {
                std::string want = expected + "/" + file, got = out.file(file.c_str());
                EXPECT_TRUE(readText(want) == readText(got)) << file << " differs:\n" << diffOf(want, got);
            }
        }
    }
}

// The value of w's resource name when the design sets it, else -1.
long setValueOf(Lwidget *w, const char *name)
{
    Lproperty *props = w->getProperties();
    for (RefArray<Lresource> *list : {&props->getCore(), &props->getSpecific(), &props->getConstraint()})
        for (unsigned i = 0; i < list->getSize(); i++)
            if (std::string((*list)[i]->getName()) == name)
                return (*list)[i]->isDefault() ? -1 : (*list)[i]->getValue();
    return -1;
}

// The title of a shell: the one designed, else the shell's name.
std::string titleOf(Lwidget *shell)
{
    long title = setValueOf(shell, "title");
    return title > 0 ? reinterpret_cast<const char *>(title) : shell->getName();
}

// Each case generated in a language with every file written, compiled with
// a driver that builds its start-up interface and prints it, and built
// with xmkmf and make into its program.
class GeneratedPrograms : public GenerationCases, public ::testing::WithParamInterface<GeneratedLanguage> {
protected:
    // What the driver prints of the widget w of p's design under parent:
    // "<parent> <name> <class>" of each widget, a link as a frame named after
    // its interface holding that interface's widgets; "quick <name> <text>"
    // (a line break shown as "|"), a link's under its frame's name, and
    // "help <id> <name>".
    static void expectDesign(Lproject *p, Lwidget *w, const std::string &parent, std::vector<std::string> &lines)
    {
        std::string name = w->getName();
        Lwidget *content = w;
        if (const char *linked = w->getNameOfLinkedInterface()) {
            name = linked;
            lines.push_back(parent + " " + name + " XmFrame");
            content = p->getInterface(linked)->getShell();
        } else {
            lines.push_back(parent + " " + name + " " + w->getClass()->getWidgetClass()->core_class.class_name);
            if (HelpNode *node = w->getHelpNode())
                lines.push_back("help " + std::to_string(node->getId()) + " " + name);
        }
        if (const char *q = w->getQuickhelp(); q && *q) {
            std::string text = q;
            std::replace(text.begin(), text.end(), '\n', '|');
            lines.push_back("quick " + name + " " + text);
        }
        for (unsigned i = 0; i < content->getSize(); i++)
            expectDesign(p, (*content)[i], name, lines);
    }

    // The driver compiles without warnings and builds the designed tree of
    // the start-up interface, with the quick-help texts of the resource
    // files and the help identifiers of the code.
    void checkDriver(Lproject *p, const std::string &folder)
    {
        std::vector<std::string> interfaces;
        for (unsigned i = 0; i < p->getInterfaces()->getSize(); i++)
            interfaces.push_back((*p->getInterfaces())[i]->getName());
        Linterface *startup = p->getStartupInterface();
        std::string output;
        ASSERT_EQ(0, compileDriver(folder, GetParam(), QUORVEL_SOURCE_DIR "/tests/fixtures/codegen", interfaces,
                                   startup->getName(), output))
            << output;
        ASSERT_EQ(0, runIn(folder, "./driver", output)) << output;

        std::vector<std::string> expected;
        expectDesign(p, startup->getShell(), "-", expected);
        std::set<std::string> names;
        for (const std::string &line : expected)
            names.insert(line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1));
        // The widgets the toolkit adds on its own (a scale's title) are left out.
        std::vector<std::string> printed;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (names.count(line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1)) ||
                line.rfind("quick ", 0) == 0 || line.rfind("help ", 0) == 0)
                printed.push_back(line);
        std::sort(expected.begin(), expected.end());
        std::sort(printed.begin(), printed.end());
        EXPECT_EQ(expected, printed) << output;
    }

    // The demo generated in the language into out, with its picture; the
    // sources of its interfaces.
    std::string generateDemo(TempDir &out)
    {
        std::unique_ptr<Lproject> demo(load(demoFolder + "/demo.prj"));
        copyPixmaps(demoFolder, out.path());
        generateInto(demo.get(), GetParam().name, out.path());
        std::string x = GetParam().extension;
        return "Main." + x + " Main_base." + x + " Panel." + x + " Panel_base." + x;
    }

    // The program builds with its Imakefile and its start-up window maps,
    // at the size its design sets in the shell's child. The design's live
    // window on the project's display has the same title: the program's is
    // told by its application class.
    void checkProgram(Lproject *p, const std::string &folder)
    {
        Lwidget *shell = p->getStartupInterface()->getShell();
        ProgramKeys keys("", p->getProgramFilename(), GetParam().extension);
        std::string program = "./" + keys.getProgram();
        XWindowAttributes a{};
        ASSERT_EQ("", buildAndRunUntilWindowMaps(display, folder, program.c_str(), titleOf(shell).c_str(),
                                                 keys.getApplClass().c_str(), a));
        if (shell->getSize() == 0)
            return;
        Lwidget *child = (*shell)[0];
        long width = setValueOf(child, "width"), height = setValueOf(child, "height");
        if (width > 0) {
            EXPECT_EQ(width, a.width);
        }
        if (height > 0) {
            EXPECT_EQ(height, a.height);
        }
    }
};

TEST_P(GeneratedPrograms, CompileRunAndShowTheirStartupWindow)
{
    std::vector<std::string> cases = caseNames();
    ASSERT_FALSE(cases.empty()) << casesFolder;
    for (const std::string &name : cases) {
        SCOPED_TRACE(name);
        Lproject *p = loadCase(name);
        ASSERT_TRUE(p && p->getStartupInterface());
        TempDir out;
        copyPixmaps(casesFolder + "/" + name, out.path());
        generateInto(p, GetParam().name, out.path());
        checkDriver(p, out.path());
        checkProgram(p, out.path());
    }
}

// Design-file text of a widget with its resource lines and children.
std::string widgetText(const std::string &name, const std::string &cls, const std::string &body = "")
{
    return "WIDGET {\nNAME \"" + name + "\"\nCLASS \"" + cls +
           "\"\nMANAGED \"TRUE\"\nQUICKHELP \"\"\nHELPID \"-1\"\nVIEWDATA \"\"\n" + body + "}\n";
}

// A push button, with the lines of its callbacks.
std::string buttonText(const std::string &name, const std::string &callbacks = "")
{
    return widgetText(name, "XmPushButton", callbacks);
}

// A link to the interface.
std::string linkText(const std::string &interface)
{
    return widgetText(interface, "@" + interface);
}

// A project whose names the generated code meets: the interfaces (name and
// the widgets of its form; the first starts the program) saved as
// "<name>.i" beside the project file "<project>.prj". Generated in a
// language, it builds and its window maps, or nothing is generated and
// generation tells why in the one line given for that language. change,
// when given, edits the loaded project first.
struct RiskyProject {
    const char *what;
    std::string project;
    std::vector<std::pair<std::string, std::string>> interfaces;
    std::string refusedInC;  // empty: it builds and starts
    std::string refusedInCxx;
    std::function<void(Lproject *)> change;
    // Files in the source folder before generation (path, text): the
    // pixmaps the design includes.
    std::vector<std::pair<std::string, std::string>> sourceFiles = {};
};

// A label showing the pixmap file, compiled into the code.
std::string pixmapLabel(const std::string &name, const std::string &file)
{
    return widgetText(name, "XmLabel", "labelType \"XmPIXMAP\" private\nlabelPixmap \"" + file + "\" include\n");
}

// An XPM file whose array is declared as declaration says ("static char
// *pic_xpm[]").
std::string xpmText(const std::string &declaration)
{
    return "/* XPM */\n" + declaration + " = {\n\"2 1 2 1\",\n\"  c None\",\n\". c #ff0000\",\n\" .\"};\n";
}

const RiskyProject riskyProjects[] = {
    // Interface names whose create function the code defines itself, or
    // that the support code's macros and the C++ headers take: renamed on
    // load, their links follow.
    {"names of the code's own", "risky",
     {{"top", linkText("Shell") + linkText("Widgets") + linkText("PixmapFromFile") + linkText("PixmapFromData") +
                  linkText("RES_CONVERT") + linkText("std") + linkText("nullptr_t")},
      {"Shell", ""},
      {"Widgets", ""},
      {"PixmapFromFile", ""},
      {"PixmapFromData", ""},
      {"RES_CONVERT", ""},
      {"std", ""},
      {"nullptr_t", ""}},
     "", "", nullptr},
    // Members named like the create function of a linked interface.
    {"members createsecond and createthird", "risky",
     {{"top", buttonText("createsecond") + buttonText("press", "activateCallback \"createthird\" method\n") +
                  linkText("second") + linkText("third")},
      {"second", ""},
      {"third", ""}},
     "", "", nullptr},
    {"method RES_CONVERT", "risky", {{"top", buttonText("press", "activateCallback \"RES_CONVERT\" method\n")}},
     "top: the callback method 'RES_CONVERT' cannot be used in generated code; rename it.",
     "top: the callback method 'RES_CONVERT' cannot be used in generated code; rename it.", nullptr},
    // C handlers named like what the headers define, or like another
    // interface's type.
    {"XmCR_ACTIVATE, XmFONTLIST_DEFAULT_TAG, a_b", "risky",
     {{"XmCR", buttonText("press", "activateCallback \"ACTIVATE\" method\n")},
      {"XmFONTLIST", buttonText("press", "activateCallback \"DEFAULT_TAG\" method\n")},
      {"a", buttonText("press", "activateCallback \"b\" method\n") + linkText("a_b")},
      {"a_b", ""}},
     "XmCR_ACTIVATE: the handler of the method ACTIVATE of the interface XmCR is a name of the toolkit's headers; "
     "rename the method.\n"
     "XmFONTLIST_DEFAULT_TAG: the handler of the method DEFAULT_TAG of the interface XmFONTLIST is a name of the "
     "toolkit's headers; rename the method.\n"
     "a_b: defined by the interface a and by the interface a_b; rename one of them.",
     "", nullptr},
    // Links that lead back to their own interface: the file's link that
    // closes the cycle is left out at load; a rename that closes one after
    // load stops generation.
    {"cycle and self link", "risky", {{"aa", linkText("bb")}, {"bb", linkText("aa")}, {"cc", linkText("cc")}}, "",
     "", nullptr},
    {"cycle by rename", "risky", {{"aa", linkText("bb")}, {"cc", linkText("aa")}},
     "aa: its links lead back to it (aa -> bb -> aa); remove one of them.",
     "aa: its links lead back to it (aa -> bb -> aa); remove one of them.",
     [](Lproject *p) { p->getInterface("cc")->setName("bb"); }},
    {"missing link", "risky", {{"top", linkText("gone")}},
     "top: the link 'gone' names the interface 'gone', which the project does not have.",
     "top: the link 'gone' names the interface 'gone', which the project does not have.", nullptr},
    // Widgets managed by a callback.
    {"manage renamed and ghost", "risky",
     {{"top", buttonText("press", "activateCallback \"open\" manage\n") + buttonText("open") +
                  buttonText("haunted", "activateCallback \"ghost\" manage\n")}},
     "", "", nullptr},
    {"manage deleted", "risky",
     {{"top", buttonText("press", "activateCallback \"gone\" manage\n") + buttonText("gone")}},
     "top: the callback activateCallback of 'press' manages 'gone', which is no widget of the interface; "
     "choose another.",
     "top: the callback activateCallback of 'press' manages 'gone', which is no widget of the interface; "
     "choose another.",
     [](Lproject *p) { delete p->getInterface("top")->getShell()->findNamedWidget("gone"); }},
    {"method $", "risky", {{"top", buttonText("press", "activateCallback \"$press\" method\n")}},
     "top: the callback method '$press' cannot be used in generated code; rename it.",
     "top: the callback method '$press' cannot be used in generated code; rename it.", nullptr},
    // An attachment to a widget that is no sibling is not generated.
    {"attachment", "risky",
     {{"top", widgetText("press", "XmPushButton",
                         "topAttachment \"XmATTACH_WIDGET\" private\ntopWidget \"inner\" private\n") +
                  widgetText("dialog", "XmCreateFormDialog", buttonText("inner"))}},
     "", "", nullptr},
    // Project names: the program and its class.
    {"dashed project", "my-app", {{"top", buttonText("press")}}, "", "", nullptr},
    // C++ too: the function createb() that b.h declares hides the class
    // createb where both are included.
    {"interfaces b and createb", "risky", {{"top", linkText("b") + linkText("createb")}, {"b", ""}, {"createb", ""}},
     "createb: defined by the interface b and by the interface createb; rename one of them.",
     "createb: defined by the interface b and by the interface createb; rename one of them.", nullptr},
    // Nothing for the main program to start.
    {"no interface", "risky", {}, "risky.prj: the project has no start-up interface; add an interface to it.",
     "risky.prj: the project has no start-up interface; add an interface to it.", nullptr},
    {"the only interface unreadable", "risky", {{"top", "WIDGET {"}},
     "risky.prj: the project has no start-up interface; add an interface to it.",
     "risky.prj: the project has no start-up interface; add an interface to it.", nullptr},
    // Included pixmaps: the array is the one the file declares, kept apart
    // from every other name of the code.
    {"pixmap arrays not named after their files, const, or declared twice", "risky",
     {{"top", pixmapLabel("logo", "logo-1.xpm") + pixmapLabel("constant", "pic.xpm") +
                  pixmapLabel("first", "d1/pic.xpm") + pixmapLabel("second", "d2/pic.xpm") +
                  pixmapLabel("dashed", "a-b.xpm") + pixmapLabel("underscored", "a_b.xpm")}},
     "", "", nullptr,
     {{"logo-1.xpm", xpmText("static char *logo[]")},
      {"pic.xpm", xpmText("static const char *pic_xpm[]")},
      {"d1/pic.xpm", xpmText("static char *pic_xpm[]")},
      {"d2/pic.xpm", xpmText("static char * pic_xpm [ ]")},
      {"a-b.xpm", xpmText("static char *a_b_xpm[]")},
      {"a_b.xpm", xpmText("static char *a_b_xpm[]")}}},
    {"pixmap array named like a widget and a handler", "risky",
     {{"pic", pixmapLabel("label", "pic.xpm") + buttonText("pic_xpm", "activateCallback \"xpm\" method\n")}}, "",
     "", nullptr, {{"pic.xpm", xpmText("static char *pic_xpm[]")}}},
    {"pixmap array named like an interface", "risky",
     {{"top", pixmapLabel("label", "pic.xpm") + linkText("pic_xpm")}, {"pic_xpm", ""}}, "", "", nullptr,
     {{"pic.xpm", xpmText("static char *pic_xpm[]")}}},
    {"pixmap missing", "risky", {{"top", pixmapLabel("label", "missing.xpm")}},
     "top: the included pixmap 'missing.xpm' cannot be read (No such file or directory); a relative name is read "
     "in the source folder.",
     "top: the included pixmap 'missing.xpm' cannot be read (No such file or directory); a relative name is read "
     "in the source folder.",
     nullptr},
    {"pixmap file name with a quote", "risky", {{"top", pixmapLabel("label", "a\\\"b.xpm")}},
     "top: the included pixmap 'a\"b.xpm' cannot be named in an #include (letters, digits and '._+-/' only); rename "
     "the file.",
     "top: the included pixmap 'a\"b.xpm' cannot be named in an #include (letters, digits and '._+-/' only); rename "
     "the file.",
     nullptr, {{"a\"b.xpm", xpmText("static char *a_b_xpm[]")}}},
    {"pixmap without an array", "risky", {{"top", pixmapLabel("label", "pic.xpm")}},
     "top: the included pixmap 'pic.xpm' declares no array of XPM data (static char *name[]); choose an XPM file.",
     "top: the included pixmap 'pic.xpm' declares no array of XPM data (static char *name[]); choose an XPM file.",
     nullptr, {{"pic.xpm", "! XPM2\n2 1 2 1\n  c None\n. c #ff0000\n .\n"}}},
    {"pixmap array named like a macro", "risky", {{"top", pixmapLabel("label", "pic.xpm")}},
     "top: the included pixmap 'pic.xpm' names its array 'None', a name the language or the headers of the generated "
     "code take; rename the array.",
     "top: the included pixmap 'pic.xpm' names its array 'None', a name the language or the headers of the generated "
     "code take; rename the array.",
     nullptr, {{"pic.xpm", xpmText("static char *None[]")}}},
};

// Why a project file name cannot name the program.
std::string badProgram(const std::string &file)
{
    return file + ": the program cannot be named after this project file (letters, digits, '_' and '-' only, "
                  "and no target of make); rename the project file.";
}

const char *const riskyProjectNames[] = {"x`>PWNED`y", "a\"b",    "a\\b",   "a#b",      "a'b",      "all",
                                         "clean",      "depend", "install", "Makefile", "Imakefile", "Main.o"};

// Writes the project's files into folder; the project file's path.
std::string writeRiskyProject(const RiskyProject &r, const std::string &folder)
{
    std::string projectFile;
    for (const auto &[name, widgets] : r.interfaces) {
        projectFile += "INTERFACE \"" + name + ".i\"\n";
        writeText(folder + "/" + name + ".i",
                  widgetText(name, "TopLevelShell",
                             widgetText("form", "XmForm", "width \"200\" private\nheight \"80\" private\n" + widgets)));
    }
    std::string path = folder + "/" + r.project + ".prj";
    writeText(path, projectFile + "LANG \"c\"\n");
    return path;
}

TEST_P(GeneratedPrograms, RiskyNamesBuildAndStartOrAreRefused)
{
    const GeneratedLanguage &l = GetParam();
    std::vector<RiskyProject> cases(std::begin(riskyProjects), std::end(riskyProjects));
    for (const char *name : riskyProjectNames) {
        std::string line = badProgram(std::string(name) + ".prj");
        cases.push_back({name, name, {{"top", buttonText("press")}}, line, line, nullptr});
    }
    for (const RiskyProject &r : cases) {
        SCOPED_TRACE(r.what);
        TempDir design, out;
        Captured loading = capture([&] { loaded.emplace_back(load(writeRiskyProject(r, design.path()))); });
        Lproject *p = loaded.back().get();
        if (r.change)
            r.change(p);
        for (const auto &[file, text] : r.sourceFiles) {
            fs::create_directories(fs::path(out.file(file.c_str())).parent_path());
            writeText(out.file(file.c_str()), text);
        }
        const std::string &refused = std::string(l.name) == "c" ? r.refusedInC : r.refusedInCxx;
        if (!refused.empty()) {
            p->setLang(hooks.getLang(l.name));
            p->setSourcePath(out.path().c_str());
            int result = -1;
            Captured printed = capture([&] { result = p->generate(1, 1, 1, 1, files); });
            EXPECT_EQ(0, result);
            EXPECT_EQ(refused + "\n", printed.err);
            EXPECT_EQ(0u, files.getSize());
            deleteAll(files);
            std::set<std::string> put;  // nothing written beside the files put there
            for (const auto &file : r.sourceFiles)
                put.insert(file.first.substr(0, file.first.find('/')));
            EXPECT_EQ(std::vector<std::string>(put.begin(), put.end()), entriesOf(out.path()));
            continue;
        }
        generateInto(p, l.name, out.path());
        Lwidget *shell = p->getStartupInterface()->getShell();
        ProgramKeys keys("", p->getProgramFilename(), l.extension);
        std::string program = "./" + keys.getProgram();
        XWindowAttributes a{};
        EXPECT_EQ("", buildAndRunUntilWindowMaps(display, out.path(), program.c_str(), titleOf(shell).c_str(),
                                                 keys.getApplClass().c_str(), a))
            << loading.err;
        EXPECT_FALSE(fs::exists(out.file("PWNED")));
    }
}

// Generating into the project's own folder never writes over a file the
// project reads: its interfaces (whatever their file names), its help file
// (a templates file always ends in .pal, which generation never writes).
// Nothing is written, and the one line tells which.
TEST_F(GenerateFixture, GenerationNeverWritesOverAFileTheProjectReads)
{
    struct Case {
        const char *language;
        const char *project;    // the project's name
        const char *interface;  // the file of its one interface, top
        const char *palette;    // its templates file, or ""
        const char *help;       // its help file, or ""
        const char *file;       // the file generation would write over
        const char *what;
        const char *maker;
    } cases[] = {
        {"c", "demo", "top.rf", "", "", "top.rf", "the file of the interface top", "the interface top"},
        {"c++", "demo", "top_base.h", "", "", "top_base.h", "the file of the interface top", "the interface top"},
        {"c", "demo", "Imakefile", "", "", "Imakefile", "the file of the interface top", "the Imakefile"},
        {"c", "demo", "top.c", "", "", "top.c", "the file of the interface top", "the interface top"},
        {"c++", "app", "app.C", "", "", "app.C", "the file of the interface top", "the main program"},
        {"c++", "demo", "top.i", "", "top.C", "top.C", "the help file", "the interface top"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        TempDir folder;
        writeText(folder.file(c.interface), widgetText("top", "TopLevelShell"));
        writeText(folder.file((std::string(c.project) + ".prj").c_str()),
                  (*c.palette ? std::string("PALETTE \"") + c.palette + "\"\n" : "") + "INTERFACE \"" + c.interface +
                      "\"\n" + (*c.help ? std::string("HELPFILE \"") + c.help + "\"\n" : ""));
        std::unique_ptr<Lproject> p(load(folder.file((std::string(c.project) + ".prj").c_str())));
        std::vector<std::string> before = entriesOf(folder.path());
        std::string kept = fs::exists(folder.file(c.file)) ? readText(folder.file(c.file)) : "";
        p->setLang(hooks.getLang(c.language));
        p->setSourcePath(folder.path().c_str());
        int result = -1;
        Captured printed = capture([&] { result = p->generate(1, 1, 1, 1, files); });
        EXPECT_EQ(0, result);
        EXPECT_EQ(folder.file(c.file) + ": the project reads it as " + c.what + ", and generation would write it for " +
                      c.maker + "; choose another source folder.\n",
                  printed.err);
        EXPECT_EQ(0u, files.getSize());
        deleteAll(files);
        EXPECT_EQ(before, entriesOf(folder.path()));
        if (fs::exists(folder.file(c.file))) {
            EXPECT_EQ(kept, readText(folder.file(c.file)));
        }
    }
}

// The language's support files, as generation writes them, into out.
void copySupport(const GeneratedLanguage &l, TempDir &out)
{
    bool c = std::string(l.name) == "c";
    std::string templates = QUORVEL_SOURCE_DIR "/data/templates/" + std::string(l.name) + "/" + l.name;
    fs::copy_file(templates + (c ? ".TqSupport_h.tmpl" : ".TqView_h.tmpl"), out.file(c ? "TqSupport.h" : "TqView.h"));
    fs::copy_file(templates + (c ? ".TqSupport_c.tmpl" : ".TqView_C.tmpl"), out.file(l.support));
}

// Compiles the test program name.<extension> of tests/fixtures/codegen with
// flags, sources and the language's support source into folder's program
// name. The compilers' exit status; what they printed goes to output.
int compileFixture(const std::string &folder, const GeneratedLanguage &l, const std::string &name,
                   const std::string &flags, const std::string &sources, std::string &output)
{
    return runIn(folder,
                 std::string(l.compiler) + " " + flags + " -I. -o " + name + " " QUORVEL_SOURCE_DIR
                                                                 "/tests/fixtures/codegen/" +
                     name + "." + l.extension + " " + sources + " " + l.support + " -lXm -lXpm -lXt -lX11",
                 output);
}

// Converted compound strings and tables are released once their widget
// exists, not held by the parent until it goes: a lasting parent of many
// widgets does not grow.
TEST_P(GeneratedPrograms, ConvertedStringsAreReleasedOnceTheWidgetExists)
{
    TempDir out;
    const GeneratedLanguage &l = GetParam();
    copySupport(l, out);
    std::string output;
    ASSERT_EQ(0, compileFixture(out.path(), l, "release", "-Wall -Wextra -Werror", "", output)) << output;
    EXPECT_EQ(0, runIn(out.path(), "./release", output)) << output;
}

// In a multibyte locale the generated program draws text without a font
// list of its own with a font set of the locale that finds a font for each
// of the locale's charsets, Japanese, Korean and Chinese too, and says
// once which it cannot; a font list the user set, in the code or in the
// resource file, stays as written.
TEST_P(GeneratedPrograms, InAMultibyteLocaleTextWithoutAFontListDrawsWithAFontSet)
{
    TempDir out;
    const GeneratedLanguage &l = GetParam();
    copySupport(l, out);
    writeText(out.file("fontset.rf"), "*public.fontList:\tfixed\n");
    std::string output;
    ASSERT_EQ(0, compileFixture(out.path(), l, "fontset", "-Wall -Wextra -Werror", "", output)) << output;
    struct {
        const char *locale;
        const char *printed;
    } cases[] = {
        {"C", "plain font\nprivate font\npublic font\n"},
        {"C.UTF-8", "plain set 0\nprivate font\npublic font\n"},
        {"ja_JP.UTF-8", "plain set 0\nprivate font\npublic font\n"},
        {"ko_KR.UTF-8", "plain set 0\nprivate font\npublic font\n"},
        {"zh_CN.UTF-8", "plain set 0\nprivate font\npublic font\n"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(0, runIn(out.path(), std::string("LC_ALL=") + c.locale + " ./fontset", output)) << output;
        EXPECT_EQ(output, c.printed) << c.locale;
    }

    // On a server without fonts of the Asian charsets, the program says
    // once which charsets its text cannot show.
    PrivateXServer server;
    ASSERT_NE(server.name(), "");
    Display *display = XOpenDisplay(server.name().c_str());
    ASSERT_TRUE(display);
    char *latinOnly[] = {(char *)"/usr/share/fonts/X11/75dpi", (char *)"built-ins"};
    XSetFontPath(display, latinOnly, 2);
    XSync(display, False);
    EXPECT_EQ(0, runIn(out.path(), "DISPLAY=" + server.name() + " LC_ALL=ja_JP.UTF-8 ./fontset", output));
    EXPECT_EQ(output, "Warning: the X server has no font for the charsets JISX0208.1983-0 KSC5601.1987-0 "
                      "GB2312.1980-0 JISX0201.1976-0 of the locale: their characters do not show.\n"
                      "plain set 4\nprivate font\npublic font\n");
    XCloseDisplay(display);
}

// Builds folder's program name from the test program name.<extension>
// of tests/fixtures/codegen and the sources with the leak checker, and runs
// it; the toolkit's own caches, which live as long as the program, are left
// out of the leaks (the libraries whose frames their allocations pass).
// The exit status; what was printed goes to output.
int runLeakChecked(const std::string &folder, const GeneratedLanguage &l, const std::string &name,
                   const std::string &sources, std::string &output)
{
    std::string supp;
    for (const char *library : {"libXm", "libXt", "libX11", "libxcb", "libXext", "libfontconfig"})
        supp += std::string("leak:") + library + ".so\n";
    writeText(folder + "/toolkit.supp", supp);
    if (int built = compileFixture(folder, l, name, "-g -fsanitize=address", sources, output))
        return built;
    return runIn(folder,
                 "ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=toolkit.supp:print_suppressions=0 ./" + name,
                 output);
}

// A window and the window it links are freed when the window is deleted
// (C++) or its widgets are destroyed: the demo's start-up window made and
// ended 5 times each way leaks nothing under the leak checker.
TEST_P(GeneratedPrograms, EndedWindowsAndTheirLinksLeakNothing)
{
    TempDir out;
    std::string output;
    EXPECT_EQ(0, runLeakChecked(out.path(), GetParam(), "leak", generateDemo(out), output)) << output;
}

// A callback stub's line is out when the callback returns: the console
// reads the program's output through a pipe, and Stop kills the program,
// which then flushes nothing.
TEST_P(GeneratedPrograms, ACallbackStubsLineIsOutWhenTheCallbackReturns)
{
    TempDir out;
    std::string output;
    ASSERT_EQ(0, compileFixture(out.path(), GetParam(), "callback", "", generateDemo(out), output)) << output;
    EXPECT_EQ(0, runIn(out.path(), "./callback", output));
    EXPECT_EQ(output, std::string(GetParam().name == std::string("c") ? "Main_apply" : "Main::apply") +
                          " called by applyToggle\n");
}

// A picture's transparent pixels show the background of labels and
// buttons, from a file and from data, and reading pictures leaks nothing.
TEST_P(GeneratedPrograms, PicturesAreClearWhereTransparentAndLeakNothing)
{
    TempDir out;
    const GeneratedLanguage &l = GetParam();
    copySupport(l, out);
    writeText(out.file("dot.xpm"), "/* XPM */\nstatic char *dot[] = {\"2 1 2 1\", \"  c None\", \". c #ff0000\", \" .\"};\n");
    std::string output;
    EXPECT_EQ(0, runLeakChecked(out.path(), l, "picture", "", output)) << output;
}

// The demo generated and built in the language, then in the other one into
// the same folder, then in the language again without its own files
// (main program and stubs, which the user edited): each time the build
// makes that language's program, and the files the user edited stay.
TEST_P(GeneratedPrograms, ASwitchOfLanguageBuildsTheNewLanguagesProgram)
{
    const GeneratedLanguage &first = GetParam();
    const GeneratedLanguage &other =
        first.name == std::string(generatedLanguages[0].name) ? generatedLanguages[1] : generatedLanguages[0];
    std::unique_ptr<Lproject> demo(load(demoFolder + "/demo.prj"));
    TempDir out;
    copyPixmaps(demoFolder, out.path());
    ProgramKeys keys("", demo->getProgramFilename(), first.extension);
    std::string program = "./" + keys.getProgram(), mainFile = out.file(keys.getMainFile().c_str());
    const std::string edit = "/* edited */\n", title = titleOf(demo->getStartupInterface()->getShell());
    XWindowAttributes a{};
    auto builds = [&](const char *language) {
        SCOPED_TRACE(language);
        EXPECT_EQ("", buildAndRunUntilWindowMaps(display, out.path(), program.c_str(), title.c_str(),
                                                 keys.getApplClass().c_str(), a));
        // The program is the language's: its objects come from its sources.
        std::string output;
        EXPECT_EQ(0, runIn(out.path(), std::string("nm -C demo.o | grep -q ") +
                                           (language == std::string("c") ? "' createMain$'" : "'createMain('"),
                           output))
            << output;
    };
    generateInto(demo.get(), first.name, out.path());
    builds(first.name);
    writeText(mainFile, readText(mainFile) + edit);
    generateInto(demo.get(), other.name, out.path());
    builds(other.name);
    demo->setLang(hooks.getLang(first.name));
    ASSERT_EQ(1, demo->generate(1, 0, 1, 0, files));
    for (unsigned i = 0; i < files.getSize(); i++)
        EXPECT_EQ(0, files[i]->write()) << files[i]->getDestination();
    deleteAll(files);
    builds(first.name);
    std::string main = readText(mainFile);
    EXPECT_EQ(edit, main.substr(main.size() - edit.size())) << main;
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneratedPrograms, ::testing::ValuesIn(generatedLanguages),
                         [](const ::testing::TestParamInfo<GeneratedLanguage> &info) {
                             return languageTestName(info.param);
                         });

}  // namespace
