// Every include line names the folder it reaches into; a folder may reach
// only into its own layer and the layers below it. Every source of the tree
// belongs to a layer, but for the programs that play generated code
// (tests/fixtures) and this test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers a folder may include from, besides itself.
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
        // above the windows it opens. tests/editor, flat, counts as the
        // whole editor.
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

// The layer of a path relative to the repository root: the longest folder of
// the table that holds it, with tests/<layer> counted as that layer (the
// helpers of tests/support are a layer of their own).
std::string layerOf(std::string path)
{
    bool test = path.rfind("tests/", 0) == 0 && path.rfind("tests/support/", 0) != 0;
    if (test)
        path = path.substr(6);
    std::string best;
    for (const auto &entry : below()) {
        const std::string &layer = entry.first;
        if (path.rfind(layer + "/", 0) == 0 && layer.size() > best.size())
            best = layer;
    }
    return best;
}

// Whether a file of the layer `from` (in the tests when `test`) may include `target`.
bool allowed(const std::string &from, bool test, const std::string &target)
{
    if (target.rfind("tests/support/", 0) == 0)
        return test || from == "bench" || from == "fuzz";  // the shared helpers
    if (target.rfind("tests/", 0) == 0)
        return test;  // other test helpers serve the tests only
    std::string to = layerOf(target);
    if (to.empty() || to == from)
        return true;
    return below().at(from).count(to) > 0;
}

struct Breach {
    std::string file, include;
};

std::vector<Breach> breaches(const fs::path &root)
{
    static const std::regex includeLine(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Breach> found;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        std::string rel = fs::relative(entry.path(), root).generic_string();
        if (rel.rfind("build", 0) == 0 || rel.rfind(".git", 0) == 0 || !entry.is_regular_file())
            continue;
        std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".c" && ext != ".y" && ext != ".l")
            continue;
        if (rel.rfind("tests/fixtures/", 0) == 0 || rel.rfind("tests/layers/", 0) == 0)
            continue;
        std::string from = layerOf(rel);
        if (from.empty()) {
            found.push_back({rel, ""});
            continue;
        }
        bool test = rel.rfind("tests/", 0) == 0;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, includeLine) && !allowed(from, test, m[1]))
                found.push_back({rel, m[1]});
    }
    return found;
}

}  // namespace

TEST(Layers, IncludesPointDownOnly)
{
    for (const Breach &b : breaches(QUORVEL_SOURCE_DIR)) {
        if (b.include.empty())
            ADD_FAILURE() << b.file << " belongs to no layer";
        else
            ADD_FAILURE() << b.file << " includes \"" << b.include << "\" from a layer above it or beside it";
    }
}

TEST(Layers, RulesTellUpFromDown)
{
    struct Case {
        const char *from;
        bool test;
        const char *target;
        bool ok;
    } cases[] = {
        {"framework", false, "framework/core/Ref.h", true},
        {"framework/core", false, "framework/KivView.h", false},
        {"designfile", false, "framework/WinView.h", false},
        {"designfile", false, "codegen/Ltmpl.h", false},
        {"model", false, "designfile/YRecords.h", true},
        {"model", false, "editor/main/MainWindow.h", false},
        {"model", false, "live/WidgetView.h", false},
        {"model", true, "live/LiveViewHooks.h", false},
        {"live", false, "model/Lwidget.h", true},
        {"live", false, "framework/core/Ref.h", true},
        {"live", false, "editor/main/MainWindow.h", false},
        {"editor", false, "live/InterfaceIconView.h", true},
        {"program", false, "live/WidgetView.h", true},
        {"program", false, "model/Lwidget.h", true},
        {"application", false, "model/Lproject.h", true},
        {"editor", false, "application/LApp.h", true},
        {"application", false, "editor/main/MainWindow.h", false},
        {"model", false, "application/LApp.h", false},
        {"live", false, "application/LApp.h", false},
        {"help", false, "model/Lproject.h", false},
        {"framework", false, "tests/support/XFixture.h", false},
        {"framework", true, "tests/support/XFixture.h", true},
        {"framework", true, "help/HelpNode.h", false},
        {"editor/shared", false, "editor/resources/LresEditor.h", false},
        {"editor/shared", false, "application/LApp.h", true},
        {"editor/menus", false, "editor/shared/GeneratedWindow.h", true},
        {"editor/menus", false, "editor/resources/LresEditor.h", false},
        {"editor/help", false, "editor/main/MainWindow.h", false},
        {"editor/main", false, "editor/help/RyvHelp.h", true},
        {"editor", true, "editor/main/MainWindow.h", true},
        {"program", false, "editor/main/MainWindow.h", true},
        {"tools", false, "model/Lwidget.h", true},
        {"tools", false, "live/WidgetView.h", false},
        {"fuzz", false, "designfile/YReader.h", true},
        {"fuzz", false, "live/LiveViewHooks.h", true},
        {"fuzz", false, "application/LApp.h", false},
        {"fuzz", false, "tests/support/TempDir.h", true},
        {"bench", false, "editor/help/RyvHelp.h", true},
        {"bench", false, "tests/support/TempDir.h", true},
        {"bench", false, "tests/editor/MainWindowFixture.h", false},
        {"tests/support", true, "application/LApp.h", true},
        {"tests/support", true, "editor/main/MainWindow.h", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(allowed(c.from, c.test, c.target), c.ok) << c.from << " -> " << c.target;
}
