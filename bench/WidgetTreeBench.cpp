// Speed of building an interface from the records of a loaded file, and of
// pasting a copy of its tree into it again (every name is taken, so every
// pasted widget is renamed), for a wide tree (a form holding a column of N
// buttons, each attached to the one before it) and a deep one (N levels of
// forms, up to the nesting limit). Naming the widgets and tying the
// attachments to the widgets they name must take time in proportion to N.
// Needs a display.
#include <benchmark/benchmark.h>

#include "bench/BenchDesigns.h"
#include "designfile/YRecords.h"
#include "model/DataFolder.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lwidget.h"

namespace {

using namespace BenchDesigns;

_YWidget *design(bool deep, int n)
{
    return deep ? nestedDesign(n) : attachedDesign(n);
}

void load(benchmark::State &state, bool deep)
{
    _YWidget *root = design(deep, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Linterface *loaded = new Linterface(root);
        state.PauseTiming();
        delete loaded;
        state.ResumeTiming();
    }
    free_YWidget(root);
    state.SetComplexityN(state.range(0));
}

// A copy of the shell's child added to the shell beside it.
void paste(benchmark::State &state, bool deep)
{
    _YWidget *root = design(deep, static_cast<int>(state.range(0)));
    Linterface *ifc = Lproject::current()->addInterface(new Linterface(root));
    free_YWidget(root);
    Lwidget *shell = ifc->getShell();
    for (auto _ : state) {
        state.PauseTiming();
        Lwidget *copy = (*shell)[0]->copy();
        state.ResumeTiming();
        shell->add(copy);
        state.PauseTiming();
        delete copy;
        state.ResumeTiming();
    }
    delete ifc;
    state.SetComplexityN(state.range(0));
}

void loadWideTree(benchmark::State &state)
{
    load(state, false);
}

void loadDeepTree(benchmark::State &state)
{
    load(state, true);
}

void pasteWideTree(benchmark::State &state)
{
    paste(state, false);
}

void pasteDeepTree(benchmark::State &state)
{
    paste(state, true);
}

// Widgets in the column; levels of the nest, the deepest the limit allows.
void wide(benchmark::internal::Benchmark *b)
{
    b->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Complexity()->Unit(benchmark::kMillisecond);
}

void deep(benchmark::internal::Benchmark *b)
{
    b->Arg(Y_MAX_DEPTH / 8)->Arg(Y_MAX_DEPTH / 4)->Arg(Y_MAX_DEPTH / 2)->Arg(Y_MAX_DEPTH);
    b->Complexity()->Unit(benchmark::kMillisecond);
}

BENCHMARK(loadWideTree)->Apply(wide);
BENCHMARK(loadDeepTree)->Apply(deep);
BENCHMARK(pasteWideTree)->Apply(wide);
BENCHMARK(pasteDeepTree)->Apply(deep);

}  // namespace

int main(int argc, char **argv)
{
    if (!openCatalogue("bench_widget_tree"))
        return 1;
    setDataFolder(QUORVEL_DATA);
    // The widgets' resources come from the project's test display.
    Lproject project("bench.prj", nullptr);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
