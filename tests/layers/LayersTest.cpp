// Every include is judged by the file it names: a folder may reach only into
// its own layer and the layers below it, and every folder that holds sources
// has its place in the table, but for the programs that play generated code
// (tests/fixtures) and this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The layers a layer may include from, besides itself. "editor" is the
// whole editor, as its flat tests see it.
const std::map<std::string, std::set<std::string>> &below()
{
    static const std::map<std::string, std::set<std::string>> table = [] {
        std::map<std::string, std::set<std::string>> t;
        t["framework/core"] = {};
        t["framework"] = {"framework/core"};
        for (const char *peer : {"designfile", "codegen"})
            t[peer] = {"framework/core"};
        t["help"] = {"framework", "framework/core"};
        t["model"] = {"help", "codegen", "designfile", "framework", "framework/core"};
        t["live"] = t["model"];
        t["live"].insert("model");
        t["application"] = t["live"];
        t["application"].insert("live");
        // The editor's rooms: shared/ below the windows, the main window
        // above the windows it opens.
        std::set<std::string> app = t["application"];
        app.insert("application");
        t["editor/shared"] = app;
        app.insert("editor/shared");
        for (const char *room : {"editor/help", "editor/menus", "editor/palettes", "editor/resources"})
            t[room] = app;
        t["editor/main"] = app;
        for (const char *room : {"editor/help", "editor/menus", "editor/palettes", "editor/resources"})
            t["editor/main"].insert(room);
        t["editor"] = t["editor/main"];
        t["editor"].insert("editor/main");
        t["program"] = t["editor"];
        t["program"].insert("editor");
        t["bench"] = t["program"];
        t["bench"].insert("program");
        // The fuzz targets: the design-file reader, and loading into live
        // widgets.
        t["fuzz"] = t["live"];
        t["fuzz"].insert("live");
        // The tools that write generated sources: the model and below.
        t["tools"] = t["live"];
        t["tests/support"] = t["editor/shared"];
        return t;
    }();
    return table;
}

// The layer of every folder that holds sources; tests/<folder> holds the
// tests of a layer. A folder missing here belongs to no layer.
const std::map<std::string, std::string> &folders()
{
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        for (const char *folder :
             {"framework/core", "framework", "designfile", "codegen", "help", "model", "live", "application",
              "editor/shared", "editor/help", "editor/menus", "editor/palettes", "editor/resources", "editor/main",
              "program", "bench", "fuzz", "tests/support"})
            t[folder] = folder;
        for (const char *tool : {"genbase", "genenums", "genhelp", "genreserved"})
            t[std::string("tools/") + tool] = "tools";
        // The core's tests sit with the framework's; the editor's, flat,
        // count as the whole editor (and test the tools it generates with).
        for (const char *tested : {"framework", "designfile", "codegen", "help", "model", "live", "application",
                                   "editor", "program"})
            t[std::string("tests/") + tested] = tested;
        // The monkey test plays random input at the installed program.
        t["tests/program/monkey"] = "program";
        return t;
    }();
    return table;
}

bool isTest(const std::string &folder)
{
    return folder.rfind("tests/", 0) == 0 && folder != "tests/support";
}

std::string folderOf(const std::string &path)
{
    return fs::path(path).parent_path().generic_string();
}

bool reaches(const std::string &from, const std::string &to)
{
    return from == to || below().at(from).count(to) > 0;
}

// Whether a file of the folder `from` may include the file `target` (both
// relative to the root). The helpers of tests/support serve every test, the
// benchmarks and the fuzz targets; the other test helpers count as the layer
// they test and serve the tests only.
bool allowed(const std::string &from, const std::string &target)
{
    auto source = folders().find(folderOf(from));
    auto dest = folders().find(folderOf(target));
    if (source == folders().end() || dest == folders().end())
        return false;
    const std::string &layer = source->second;
    if (dest->first == "tests/support")
        return isTest(source->first) || layer == "bench" || layer == "fuzz" || layer == "tests/support";
    if (isTest(dest->first) && !isTest(source->first))
        return false;
    return reaches(layer, dest->second);
}

bool isSource(const fs::path &file)
{
    static const std::set<std::string> extensions = {".h",  ".hpp", ".hh", ".hxx", ".cpp", ".cc",
                                                     ".cxx", ".c",   ".y",  ".l",   ".inc"};
    return extensions.count(file.extension().string()) > 0;
}

// The file of the tree an include names, relative to the root, or "" when it
// names none (a system header, or one made in the build folder). A quoted
// name is looked for beside the including file first; the root is on every
// include path.
std::string resolve(const fs::path &root, const std::string &from, bool quoted, const std::string &name)
{
    std::vector<fs::path> candidates;
    if (quoted)
        candidates.push_back(fs::path(folderOf(from)) / name);
    candidates.push_back(fs::path(name));
    for (const fs::path &c : candidates) {
        std::string rel = c.lexically_normal().generic_string();
        if (rel.rfind("../", 0) != 0 && fs::is_regular_file(root / rel))
            return rel;
    }
    return "";
}

struct Breach {
    std::string file, include, why;
};

bool skipped(const std::string &rel)
{
    for (const char *prefix : {"build", ".", "tests/fixtures/", "tests/layers/"})
        if (rel.rfind(prefix, 0) == 0)
            return true;
    return false;
}

std::vector<Breach> breaches(const fs::path &root)
{
    static const std::regex includeLine(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::vector<Breach> found;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        std::string rel = fs::relative(entry.path(), root).generic_string();
        if (skipped(rel) || !entry.is_regular_file() || !isSource(entry.path()))
            continue;
        if (!folders().count(folderOf(rel))) {
            found.push_back({rel, "", "belongs to no layer"});
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, includeLine))
                continue;
            std::string target = resolve(root, rel, m[1] == "\"", m[2]);
            if (target.empty())
                continue;
            if (!allowed(rel, target))
                found.push_back({rel, m[2], "reaches " + target + " above or beside its layer"});
            else if (target != m[2])
                found.push_back({rel, m[2], "names " + target + " other than from the root"});
        }
    }
    return found;
}

std::string describe(const std::vector<Breach> &found)
{
    std::string text;
    for (const Breach &b : found)
        text += b.file + (b.include.empty() ? "" : " includes " + b.include) + ": " + b.why + "\n";
    return text;
}

}  // namespace

TEST(Layers, IncludesPointDownOnly)
{
    EXPECT_EQ("", describe(breaches(QUORVEL_SOURCE_DIR)));
}

TEST(Layers, RulesTellUpFromDown)
{
    struct Case {
        const char *from, *target;
        bool ok;
    } cases[] = {
        {"framework/X.cpp", "framework/core/Ref.h", true},
        {"framework/core/X.cpp", "framework/KivView.h", false},
        {"designfile/X.cpp", "framework/WinView.h", false},
        {"designfile/X.cpp", "codegen/Ltmpl.h", false},
        {"model/X.cpp", "designfile/YRecords.h", true},
        {"model/X.cpp", "editor/main/MainWindow.h", false},
        {"model/X.cpp", "live/WidgetView.h", false},
        {"tests/model/X.cpp", "live/LiveViewHooks.h", false},
        {"live/X.cpp", "model/Lwidget.h", true},
        {"live/X.cpp", "framework/core/Ref.h", true},
        {"live/X.cpp", "editor/main/MainWindow.h", false},
        {"editor/main/X.cpp", "live/InterfaceIconView.h", true},
        {"program/X.cpp", "live/WidgetView.h", true},
        {"program/X.cpp", "model/Lwidget.h", true},
        {"application/X.cpp", "model/Lproject.h", true},
        {"editor/shared/X.cpp", "application/LApp.h", true},
        {"application/X.cpp", "editor/main/MainWindow.h", false},
        {"model/X.cpp", "application/LApp.h", false},
        {"live/X.cpp", "application/LApp.h", false},
        {"help/X.cpp", "model/Lproject.h", false},
        {"framework/X.cpp", "tests/support/XFixture.h", false},
        {"tests/framework/X.cpp", "tests/support/XFixture.h", true},
        {"tests/framework/X.cpp", "help/HelpNode.h", false},
        {"tests/framework/X.cpp", "framework/core/Ref.h", true},
        {"editor/shared/X.cpp", "editor/resources/LresEditor.h", false},
        {"editor/menus/X.cpp", "editor/shared/GeneratedWindow.h", true},
        {"editor/menus/X.cpp", "editor/resources/LresEditor.h", false},
        {"editor/help/X.cpp", "editor/main/MainWindow.h", false},
        {"editor/main/X.cpp", "editor/help/RyvHelp.h", true},
        {"editor/rooms/X.cpp", "editor/shared/GeneratedWindow.h", false},
        {"editor/main/X.cpp", "editor/rooms/X.h", false},
        {"tests/editor/X.cpp", "editor/main/MainWindow.h", true},
        {"tests/editor/X.cpp", "tests/model/CatalogueFixture.h", true},
        {"tests/model/X.cpp", "tests/editor/MainWindowFixture.h", false},
        {"program/X.cpp", "editor/main/MainWindow.h", true},
        {"tools/genbase/X.cpp", "model/Lwidget.h", true},
        {"tools/genbase/X.cpp", "live/WidgetView.h", false},
        {"tools/X.cpp", "model/Lwidget.h", false},
        {"fuzz/X.cpp", "designfile/YReader.h", true},
        {"fuzz/X.cpp", "live/LiveViewHooks.h", true},
        {"fuzz/X.cpp", "application/LApp.h", false},
        {"fuzz/X.cpp", "tests/support/TempDir.h", true},
        {"bench/X.cpp", "editor/help/RyvHelp.h", true},
        {"bench/X.cpp", "tests/support/TempDir.h", true},
        {"bench/X.cpp", "tests/editor/MainWindowFixture.h", false},
        {"tests/support/X.cpp", "application/LApp.h", true},
        {"tests/support/X.cpp", "tests/support/Boxes.h", true},
        {"tests/support/X.cpp", "editor/main/MainWindow.h", false},
        {"tests/support/X.cpp", "tests/editor/MainWindowFixture.h", false},
        {"tests/support/X.cpp", "tests/model/CatalogueFixture.h", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(allowed(c.from, c.target), c.ok) << c.from << " -> " << c.target;
}

// Small trees, each with one way around the rules, and what the test says
// of them.
TEST(Layers, EveryFormOfIncludeIsJudgedByItsFile)
{
    struct Case {
        std::vector<std::pair<const char *, const char *>> files;
        const char *expected;
    } cases[] = {
        {{{"model/Lwidget.cpp", "#include \"../live/WidgetView.h\"\n"}, {"live/WidgetView.h", ""}},
         "model/Lwidget.cpp includes ../live/WidgetView.h: reaches live/WidgetView.h above or beside its layer\n"},
        {{{"model/Lwidget.cpp", "#include <live/WidgetView.h>\n"}, {"live/WidgetView.h", ""}},
         "model/Lwidget.cpp includes live/WidgetView.h: reaches live/WidgetView.h above or beside its layer\n"},
        {{{"model/Lwidget.hpp", "  #  include \"live/WidgetView.hpp\"\n"}, {"live/WidgetView.hpp", ""}},
         "model/Lwidget.hpp includes live/WidgetView.hpp: reaches live/WidgetView.hpp above or beside its "
         "layer\n"},
        {{{"live/WidgetView.cpp", "#include \"../model/Lwidget.h\"\n#include \"WidgetView.h\"\n"},
          {"live/WidgetView.h", ""},
          {"model/Lwidget.h", ""}},
         "live/WidgetView.cpp includes ../model/Lwidget.h: names model/Lwidget.h other than from the root\n"
         "live/WidgetView.cpp includes WidgetView.h: names live/WidgetView.h other than from the root\n"},
        {{{"editor/rooms/Room.cpp", "#include \"editor/shared/BoxText.h\"\n"}, {"editor/shared/BoxText.h", ""}},
         "editor/rooms/Room.cpp: belongs to no layer\n"},
        {{{"tests/support/Helper.cpp", "#include \"tests/editor/MainWindowFixture.h\"\n"},
          {"tests/editor/MainWindowFixture.h", ""}},
         "tests/support/Helper.cpp includes tests/editor/MainWindowFixture.h: reaches "
         "tests/editor/MainWindowFixture.h above or beside its layer\n"},
        {{{"model/Lwidget.cpp", "#include <X11/Xlib.h>\n#include \"Made.inc\"\n#include \"model/Lwidget.h\"\n"},
          {"model/Lwidget.h", ""}},
         ""},
    };
    for (const Case &c : cases) {
        TempDir tree;
        for (const auto &file : c.files) {
            fs::create_directories(fs::path(tree.file(file.first)).parent_path());
            writeText(tree.file(file.first), file.second);
        }
        EXPECT_EQ(c.expected, describe(breaches(tree.path()))) << c.files[0].first;
    }
}
