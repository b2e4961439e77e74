// The cost of telling a model's views of a change, for a growing number of
// views: it should grow with the number of views, no faster.
#include <benchmark/benchmark.h>

#include "framework/core/View.h"

namespace {

class CountingView : public View {
public:
    explicit CountingView(Model *m) : View(m) {}
    void update(unsigned long) override { updates++; }
    unsigned long updates = 0;
};

void ChangedTellsEveryView(benchmark::State &state)
{
    Model model;
    for (int64_t i = 0; i < state.range(0); i++)
        new CountingView(&model);  // the model deletes its views
    for (auto _ : state)
        model.changed(CHANGE_SELECT);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ChangedTellsEveryView)->RangeMultiplier(4)->Range(4, 1024)->Complexity();

}  // namespace

BENCHMARK_MAIN();
