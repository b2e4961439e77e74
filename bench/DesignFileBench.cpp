// Speed of writing and reading interface files of 1,000 to 100,000 widgets.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"

namespace {

template <size_t N>
void setField(char (&field)[N], const char *text)
{
    snprintf(field, N, "%s", text);
}

// Appends a resource at *tail and returns the new tail.
_YResource **addResource(_YResource **tail, const char *name, const char *value, const char *type)
{
    _YResource *r = new_resource();
    setField(r->name, name);
    m_strcpy(&r->value, value);
    setField(r->type, type);
    *tail = r;
    return &r->next;
}

// Every widget takes the same number of bytes in the file, so that ten times
// the widgets makes a file ten times as large.
_YWidget *makeWidget(int i, bool form)
{
    char text[64];
    _YWidget *w = new_widget();
    snprintf(w->name, sizeof w->name, "widget%06d", i);
    setField(w->className, form ? "XmForm" : "XmPushButton");
    setField(w->managed, "TRUE");
    snprintf(w->quickhelp, sizeof w->quickhelp, "Quick help of widget %06d", i);
    w->helpid = 100000 + i;
    m_strcpy(&w->viewdata, "BOOLEAN tree expanded TRUE ");
    _YResource **tail = addResource(&w->resources, "width", "120", "private");
    tail = addResource(tail, "height", "40", "private");
    snprintf(text, sizeof text, "Press \"%06d\"", i);
    addResource(tail, "labelString", text, "public");
    return w;
}

// A shell holding forms of nine buttons each, at the same depth for every size.
_YResult *makeInterface(int count)
{
    _YResult *r = static_cast<_YResult *>(calloc(1, sizeof(_YResult)));
    r->root = makeWidget(0, false);
    setField(r->root->className, "TopLevelShell");
    _YWidget *lastForm = nullptr, *lastChild = nullptr;
    for (int i = 1; i < count; i++) {
        bool form = i % 10 == 1;
        _YWidget *w = makeWidget(i, form);
        if (form) {
            (lastForm ? lastForm->next : r->root->child) = w;
            lastForm = w;
            lastChild = nullptr;
        } else {
            (lastChild ? lastChild->next : lastForm->child) = w;
            lastChild = w;
        }
    }
    return r;
}

// Benchmark files go into one fresh folder, removed at the end.
std::string folder()
{
    static std::string dir;
    if (dir.empty()) {
        const char *tmp = getenv("TMPDIR");
        dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvl-bench-XXXXXX";
        if (!mkdtemp(&dir[0]))
            abort();
    }
    return dir;
}

std::string fileFor(int count)
{
    return folder() + "/bench" + std::to_string(count) + ".i";
}

long long sizeOf(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

void BM_writeFile(benchmark::State &state)
{
    int count = int(state.range(0));
    _YResult *r = makeInterface(count);
    std::string path = fileFor(count);
    for (auto _ : state)
        if (writeFile(path.c_str(), r) != 0)
            state.SkipWithError("writeFile failed");
    state.SetBytesProcessed(state.iterations() * sizeOf(path));
    state.counters["ns_per_widget"] = benchmark::Counter(
        double(count) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    free_YResult(r);
}

void BM_parse(benchmark::State &state)
{
    int count = int(state.range(0));
    std::string path = fileFor(count);
    _YResult *written = makeInterface(count);
    writeFile(path.c_str(), written);
    free_YResult(written);
    for (auto _ : state) {
        _YResult *r = parse(path.c_str());
        if (r->error || r->parseError[0])
            state.SkipWithError("parse failed");
        state.PauseTiming();
        free_YResult(r);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * sizeOf(path));
    state.counters["ns_per_widget"] = benchmark::Counter(
        double(count) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_writeFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_parse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (int count : {1000, 10000, 100000})
        unlink(fileFor(count).c_str());
    rmdir(folder().c_str());
    return 0;
}
