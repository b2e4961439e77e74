// Speed of generating the files of one interface of 1,000 to 100,000
// widgets in the c++ language from a loaded widget tree (Linterface::generate:
// the tree walk, the records and the filled templates, all in memory): a
// third of the widgets carry a callback, each to a method of its own. Needs
// a display. Ten times the widgets must take at most about ten times as long.
// The attached column has a form attachment (a relation) on every widget.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <string>

#include "bench/BenchDesigns.h"
#include "codegen/Lfile.h"
#include "designfile/YRecords.h"
#include "model/DataFolder.h"
#include "model/Linterface.h"
#include "model/Lproject.h"

namespace {

using namespace BenchDesigns;

// A shell with a form holding rows of 100 widgets: a row column followed by
// its 99 buttons, as the design file of such an interface reads.
_YWidget *design(int widgets)
{
    _YWidget *shell = record("Big", "TopLevelShell");
    _YWidget *form = record("form", "XmForm");
    shell->child = form;
    _YWidget *row = nullptr, *lastRow = nullptr, *lastButton = nullptr;
    for (int i = 0; i < widgets; i++) {
        std::string name = "button" + std::to_string(i);
        if (i % 100 == 0) {
            row = record(name.c_str(), "XmRowColumn");
            (lastRow ? lastRow->next : form->child) = row;
            lastRow = row;
            lastButton = nullptr;
            continue;
        }
        _YWidget *button = record(name.c_str(), "XmPushButton");
        std::snprintf(button->quickhelp, sizeof button->quickhelp, "%s", name.c_str());
        addResource(button, "labelString", name.c_str(), "private");
        addResource(button, "width", "80", "private");
        if (i % 3 == 0)
            addResource(button, "activateCallback", ("pressed" + std::to_string(i)).c_str(), "method");
        (lastButton ? lastButton->next : row->child) = button;
        lastButton = button;
    }
    return shell;
}

// Generates the interface of root once per iteration. Cold: each iteration
// starts after the process has handed its free memory back to the system,
// as a single generation in a session does; else the texts reuse the
// memory of the iteration before, which the allocator keeps for blocks of a
// few megabytes but not for the largest, so that warm figures favour the
// smaller interfaces.
void generate(benchmark::State &state, _YWidget *root, bool cold = false)
{
    Linterface *big = new Linterface(root);
    free_YWidget(root);
    size_t bytes = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
        RefArray<Lfile> files;
        if (!big->generate("c++", 1, files))
            state.SkipWithError("a template cannot be opened");
        bytes = 0;
        while (files.getSize()) {
            bytes += std::strlen(files[0]->getText());
            files[0].Delete();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    delete big;
}

void generateFromWidgetTree(benchmark::State &state)
{
    generate(state, design(static_cast<int>(state.range(0))));
}

void generateFromWidgetTreeCold(benchmark::State &state)
{
    generate(state, design(static_cast<int>(state.range(0))), true);
}

void generateAttachedColumn(benchmark::State &state)
{
    generate(state, attachedDesign(static_cast<int>(state.range(0))));
}

BENCHMARK(generateFromWidgetTree)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(generateFromWidgetTreeCold)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(generateAttachedColumn)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!openCatalogue("bench_codegen_tree"))
        return 1;
    // An installed data folder: the enumerations beside the templates.
    char folder[] = "/tmp/qvl-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    namespace fs = std::filesystem;
    fs::create_symlink(QUORVEL_DATA "/enums.cf", fs::path(folder) / "enums.cf");
    for (const auto &entry : fs::directory_iterator(QUORVEL_DATA "/templates/c++"))
        fs::create_symlink(entry.path(), fs::path(folder) / entry.path().filename());
    setDataFolder(folder);
    // The widgets' resources come from the project's test display.
    Lproject project("bench.prj", nullptr);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(folder);
    return 0;
}
