// Cost of loading an interface: a design file of 1,000, 10,000 and 100,000
// widgets is parsed and built into the widget model (Linterface from the
// records). Reported per widget: the time to parse, the time to build the
// model, and the heap the model holds once the records are freed. Needs a
// display (the resources come from the toolkit's class records). Ten times
// the widgets must cost about ten times as much.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <malloc.h>
#include <string>

#include "bench/BenchCorpus.h"
#include "bench/BenchDesigns.h"
#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "framework/core/MemoryPool.h"
#include "model/DataFolder.h"
#include "model/Linterface.h"
#include "model/Lproject.h"

namespace {

std::string folder;

// The heap in use, counting of the resources' pool only the blocks it
// handed out: its free blocks wait for the next widgets.
size_t heapInUse()
{
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd + MemoryPool::inUse();
}

double since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void loadDesignFile(benchmark::State &state)
{
    const int widgets = static_cast<int>(state.range(0));
    std::string prj = BenchCorpus::writeProject(folder, widgets);
    std::string file = prj.substr(0, prj.size() - 4) + ".i";
    double parseUs = 0, modelUs = 0, modelBytes = 0;
    for (auto _ : state) {
        malloc_trim(0);
        size_t before = heapInUse();
        auto start = std::chrono::steady_clock::now();
        _YResult *records = parse(file.c_str());
        parseUs += since(start);
        start = std::chrono::steady_clock::now();
        Linterface *loaded = new Linterface(records->root);
        modelUs += since(start);
        state.PauseTiming();
        free_YResult(records);
        modelBytes += double(heapInUse() - before);
        delete loaded;
        state.ResumeTiming();
    }
    double runs = double(state.iterations()) * widgets;
    state.counters["parse_us_per_widget"] = parseUs / runs;
    state.counters["model_us_per_widget"] = modelUs / runs;
    state.counters["model_bytes_per_widget"] = modelBytes / runs;
    state.SetComplexityN(widgets);
}

BENCHMARK(loadDesignFile)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!BenchDesigns::openCatalogue("bench_model_load"))
        return 1;
    setDataFolder(QUORVEL_DATA);
    char tmpl[] = "/tmp/bench_model_load.XXXXXX";
    if (!mkdtemp(tmpl))
        return 1;
    folder = tmpl;
    // The widgets' resources come from the project's test display.
    Lproject project("bench.prj", nullptr);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
