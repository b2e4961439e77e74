// The cost of telling a model's views of a change, for a growing number of
// views, and of dropping the references to one object one by one: both
// should grow with the number, no faster.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/core/Ref.h"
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

// Many holders of one shared object (every enumeration resource refers to
// its one enumeration type) going away, newest first and oldest first.
void ReferencesToOneObjectDropped(benchmark::State &state)
{
    Lobject shared;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Ref<Lobject>>> refs(state.range(0));
        for (auto &r : refs)
            r.reset(new Ref<Lobject>(&shared));
        refs.clear();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReferencesToOneObjectDropped)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
