// Generating the files of a loaded project: each interface's files in
// template-list order, the Imakefile and the main program; the generated
// program builds with xmkmf and make and its window maps.
#include "tests/model/ProjectFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/Lfile.h"
#include "help/HelpNode.h"
#include "tests/support/Capture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const std::string demoFolder = QUORVEL_SOURCE_DIR "/tests/fixtures/generate/demo";

// The tests' application, which also knows the languages' extensions.
class GenerateHooks : public TestHooks {
public:
    const char *getLangExtension(LangInfo *lang) override { return lang->name == "c++" ? "C" : "c"; }
};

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

void deleteAll(RefArray<Lfile> &files)
{
    while (files.getSize())
        files[0].Delete();
}

// The demo project loaded from its design files, generating into out from
// an installed data folder: the language list, the enumerations and every
// language's templates side by side.
class GenerateTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        AppHooks::install(&generateHooks);
        for (const char *file : {"lang.cf", "enums.cf"})
            fs::copy_file(QUORVEL_SOURCE_DIR "/data/" + std::string(file), data.file(file));
        for (const char *language : {"c", "c++"})
            for (const auto &entry : fs::directory_iterator(QUORVEL_SOURCE_DIR "/data/templates/" + std::string(language)))
                fs::copy_file(entry.path(), fs::path(data.path()) / entry.path().filename());
        setDataFolder(data.path().c_str());
        project = load(demoFolder + "/demo.prj");
        project->setSourcePath(out.path().c_str());
    }
    void TearDown() override
    {
        deleteAll(files);
        setDataFolder(QUORVEL_SOURCE_DIR "/data");
        ProjectFixture::TearDown();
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

    GenerateHooks generateHooks;
    TempDir data, out;
    RefArray<Lfile> files;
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

TEST_F(GenerateTest, FillsTheInterfacesFilesFromTheWidgetTree)
{
    ASSERT_EQ(1, interfaceNamed("Main")->generate("c++", 0, files));
    ASSERT_EQ(5u, files.getSize());
    std::string rf = files[0]->getText(), base = files[2]->getText();
    // A public value goes to the resource file only, with the quick help.
    EXPECT_NE(rf.find("Open..."), std::string::npos) << rf;
    EXPECT_EQ(base.find("Open..."), std::string::npos);
    EXPECT_NE(rf.find("The logo"), std::string::npos) << rf;
    // Callbacks, the managed dialog, relations, the link and the pixmap.
    for (const char *text : {"showAbout", "nameEntered", "closeDialog", "openDialog", "helpCascade", "Panel",
                             "Logo.xpm"})
        EXPECT_NE(base.find(text), std::string::npos) << text;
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
                 "my_demo.C Main.C Main_base.C Panel.C Panel_base.C| Main.rf Panel.rf|/opt/tq",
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

// The demo generated in a language with every file written.
class GeneratedProgramTest : public GenerateTest, public ::testing::WithParamInterface<GeneratedLanguage> {
protected:
    void SetUp() override
    {
        GenerateTest::SetUp();
        project->setLang(hooks.getLang(GetParam().name));
        ASSERT_EQ(1, project->generate(1, 1, 1, 1, files));
        for (unsigned i = 0; i < files.getSize(); i++)
            ASSERT_EQ(0, files[i]->write()) << files[i]->getDestination();
        fs::copy_file(demoFolder + "/Logo.xpm", out.file("Logo.xpm"));
    }

    // What the driver prints of the widget w of the design under parent:
    // "<parent> <name> <class>" of each widget, a link as a frame named after
    // its interface holding that interface's widgets; "quick <name> <text>"
    // (a line break shown as "|") and "help <id> <name>".
    void expectDesign(Lwidget *w, const std::string &parent, std::vector<std::string> &lines)
    {
        std::string name = w->getName();
        Lwidget *content = w;
        if (const char *linked = w->getNameOfLinkedInterface()) {
            name = linked;
            lines.push_back(parent + " " + name + " XmFrame");
            content = interfaceNamed(linked)->getShell();
        } else {
            lines.push_back(parent + " " + name + " " + w->getClass()->getWidgetClass()->core_class.class_name);
            if (const char *q = w->getQuickhelp(); q && *q) {
                std::string text = q;
                std::replace(text.begin(), text.end(), '\n', '|');
                lines.push_back("quick " + name + " " + text);
            }
            if (HelpNode *node = w->getHelpNode())
                lines.push_back("help " + std::to_string(node->getId()) + " " + name);
        }
        for (unsigned i = 0; i < content->getSize(); i++)
            expectDesign((*content)[i], name, lines);
    }
};

TEST_P(GeneratedProgramTest, CompilesWithoutWarningsAndBuildsTheDesignedTree)
{
    std::string output;
    ASSERT_EQ(0, compileDriver(out.path(), GetParam(), QUORVEL_SOURCE_DIR "/tests/fixtures/codegen", output))
        << output;
    ASSERT_EQ(0, runIn(out.path(), "./driver", output)) << output;

    std::vector<std::string> expected;
    expectDesign(interfaceNamed("Main")->getShell(), "-", expected);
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

TEST_P(GeneratedProgramTest, BuildsWithImakeAndRunsUntilItsWindowMaps)
{
    XWindowAttributes a{};
    ASSERT_EQ("", buildAndRunUntilWindowMaps(display, out.path(), "./demo", "Quorvel demo", a));
    // Only the resource file gives the form its size.
    EXPECT_EQ(420, a.width);
    EXPECT_EQ(300, a.height);
}

INSTANTIATE_TEST_SUITE_P(Languages, GeneratedProgramTest, ::testing::ValuesIn(generatedLanguages),
                         [](const ::testing::TestParamInfo<GeneratedLanguage> &info) {
                             return languageTestName(info.param);
                         });

}  // namespace
