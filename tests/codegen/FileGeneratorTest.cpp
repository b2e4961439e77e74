// Generating the files of interfaces from a language's template list, and
// the keys and files of the main program and the Imakefile.
#include <gtest/gtest.h>

#include <string>

#include "codegen/FileGenerator.h"
#include "codegen/ProgramKeys.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

// A template folder holds the list for language "x" and its three templates; a separate folder
// receives the sources, and the shared file list is freed by the destructor.
class FileGeneratorTest : public ::testing::Test {
protected:
    FileGeneratorTest()
    {
        // Each row is template, suffix, extension and user flag, split by spaces or tabs; "*"
        // gives no suffix, and ">" copies the template once, unfilled, as the named file.
        writeText(data.file("x.tmpl"), "x.def.tmpl _base h n\n"
                                       "x.stub.tmpl\t*\tC\ty\n"
                                       "x.support.tmpl > Support.h no\n");
        writeText(data.file("x.def.tmpl"), "def $(NAME)");
        writeText(data.file("x.stub.tmpl"), "stub $(NAME)");
        writeText(data.file("x.support.tmpl"), "support $(NAME)");
    }

    ~FileGeneratorTest() override
    {
        // Frees the files made by every generator of a test.
        while (files.getSize())
            files[0].Delete();
    }

    // "<destination> <user flag> <text>" per file, relative to the sources.
    std::string listed() const
    {
        std::string all;
        for (unsigned i = 0; i < files.getSize(); i++) {
            // const_cast only to reach the array's element accessor from a const method.
            Lfile *f = const_cast<RefArray<Lfile> &>(files)[i];
            // Stripping the folder keeps the leading slash, e.g. "/main_base.h"; the user flag
            // prints as 0 or 1.
            all += std::string(f->getDestination()).substr(sources.path().size()) + " " +
                   std::to_string(f->isUserFile()) + " " + f->getText() + "\n";
        }
        return all;
    }

    TempDir data, sources;
    RefArray<Lfile> files;
};

TEST_F(FileGeneratorTest, MakesTheListedFilesOfEachInterfaceOnce)
{
    FileGenerator generator(data.path().c_str(), (sources.path() + "/").c_str(), "x", files);
    InterfaceInfo main("main", data.path().c_str()), dialog("dialog", data.path().c_str());
    // Without stubs main gets only its base file; Support.h is made for the first interface only,
    // and dialog adds its stub as a user file.
    EXPECT_EQ(1, generator.addInterface(main, false));
    EXPECT_EQ(1, generator.addInterface(dialog, true));
    EXPECT_EQ("/main_base.h 0 def main\n"
              "/Support.h 0 support $(NAME)\n"
              "/dialog_base.h 0 def dialog\n"
              "/dialog.C 1 stub dialog\n",
              listed());
}

TEST_F(FileGeneratorTest, MissingTemplateListOrTemplateFailsTheInterface)
{
    FileGenerator missingList(data.path().c_str(), sources.path().c_str(), "y", files);
    InterfaceInfo main("main", data.path().c_str());
    EXPECT_EQ(0, missingList.addInterface(main, true));
    EXPECT_EQ(data.file("y.tmpl"), missingList.getUnopened());

    // The stub template is read, and missed, even where stubs are not made.
    std::remove(data.file("x.stub.tmpl").c_str());
    FileGenerator generator(data.path().c_str(), sources.path().c_str(), "x", files);
    // The base file made before the missing stub template stays in the list although the interface
    // fails.
    EXPECT_EQ(0, generator.addInterface(main, false));
    EXPECT_EQ(data.file("x.stub.tmpl"), generator.getUnopened());
    EXPECT_EQ("/main_base.h 0 def main\n", listed());
}

TEST_F(FileGeneratorTest, IncompleteLastRowIsIgnoredWithAWarning)
{
    // Six fields make one full row and a two-field rest, so rows are groups of four fields, not
    // lines.
    writeText(data.file("x.tmpl"), "x.def.tmpl _base h n x.stub.tmpl *");
    FileGenerator generator(data.path().c_str(), sources.path().c_str(), "x", files);
    InterfaceInfo main("main", data.path().c_str());
    // The warning goes to stderr, and the interface still succeeds with the complete row.
    Captured c = capture([&] { EXPECT_EQ(1, generator.addInterface(main, true)); });
    EXPECT_EQ("Warning: the last row of the template list " + data.file("x.tmpl") + " is incomplete and ignored.\n",
              c.err);
    EXPECT_EQ("/main_base.h 0 def main\n", listed());
}

TEST_F(FileGeneratorTest, ProgramFilesAreUserFilesFilledWithTheProjectKeys)
{
    writeText(data.file("x.Imakefile.tmpl"), "$(PROGRAMM)|$(APPL_CLASS)|$(OBJECTS)|$(SOURCES)|$(RESOURCEFILES)|$(HOME)");
    writeText(data.file("x.main.tmpl"), "$(STARTUP) $(PROGRAMM)");
    ProgramKeys keys("/opt/q", "/work/demo.prj", "C");
    keys.addInterface("main");
    keys.addInterface("dialog");
    keys.setStartup("main");
    FileGenerator generator(data.path().c_str(), sources.path().c_str(), "x", files);
    EXPECT_EQ(1, generator.addImakefile(keys));
    EXPECT_EQ(1, generator.addMainProgram(keys));
    // Objects and sources list the program, then each interface's stub and base in the order
    // added; resource files are one .rf per interface, and the class is the program name
    // capitalised.
    EXPECT_EQ("/Imakefile 1 demo|Demo|demo.o main.o main_base.o dialog.o dialog_base.o|"
              "demo.C main.C main_base.C dialog.C dialog_base.C|main.rf dialog.rf|/opt/q\n"
              "/demo.C 1 main demo\n",
              listed());

    FileGenerator otherLanguage(data.path().c_str(), sources.path().c_str(), "y", files);
    // Fails on the missing main template of language "y" and reports its path.
    EXPECT_EQ(0, otherLanguage.addMainProgram(keys));
    EXPECT_EQ(data.file("y.main.tmpl"), otherLanguage.getUnopened());
}

TEST(ProgramKeys, WithoutInterfacesNameOnlyTheProgram)
{
    // The extension is used as given, so "c" gives demo.c.
    ProgramKeys keys("/opt/q", "demo.prj", "c");
    EXPECT_EQ("demo.o", keys.getObjects());
    EXPECT_EQ("demo.c", keys.getSources());
    EXPECT_EQ("", keys.getResourceFiles());
    EXPECT_EQ("demo.c", keys.getMainFile());
}

}  // namespace
