// Speed of writing and reading interface files of 1,000 to 100,000 widgets,
// and of reading files made of a few very long tokens: the time per byte must
// not grow with the size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "designfile/YWriter.h"
#include "tests/support/TempDir.h"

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
const TempDir &folder()
{
    static TempDir dir;
    if (dir.path().empty())
        abort();
    return dir;
}

std::string fileFor(int count)
{
    return folder().file(("bench" + std::to_string(count) + ".i").c_str());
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

// Parses path once per iteration; the records are freed outside the timing.
void parseEach(benchmark::State &state, const std::string &path)
{
    for (auto _ : state) {
        _YResult *r = parse(path.c_str());
        if (r->error || r->parseError[0])
            state.SkipWithError("parse failed");
        state.PauseTiming();
        free_YResult(r);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * sizeOf(path));
}

void BM_parse(benchmark::State &state)
{
    int count = int(state.range(0));
    std::string path = fileFor(count);
    _YResult *written = makeInterface(count);
    writeFile(path.c_str(), written);
    free_YResult(written);
    parseEach(state, path);
    state.counters["ns_per_widget"] = benchmark::Counter(
        double(count) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reader prints stray characters and cut fields on standard output,
// where the benchmark's own report goes: sent to /dev/null meanwhile.
class Silenced {
public:
    Silenced() : saved(dup(1))
    {
        fflush(stdout);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~Silenced()
    {
        fflush(stdout);
        dup2(saved, 1);
        close(saved);
    }
    Silenced(const Silenced &) = delete;
    Silenced &operator=(const Silenced &) = delete;

private:
    int saved;
};

const char *naming = "NAME \"n\" CLASS \"c\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"\"\n";

void parseText(benchmark::State &state, const char *name, const std::string &text)
{
    std::string path = folder().file(name);
    writeText(path, text);
    Silenced quiet;
    parseEach(state, path);
    unlink(path.c_str());
}

// A resource whose name is range(0) letters long.
void BM_parseLongName(benchmark::State &state)
{
    std::string name(size_t(state.range(0)), 'n');
    parseText(state, "name.i",
              std::string("WIDGET {\n") + naming + name + " \"1\" public\n}\n");
}

// A widget whose view data is range(0) bytes long.
void BM_parseLongViewData(benchmark::State &state)
{
    std::string viewdata;
    while (viewdata.size() < size_t(state.range(0)))
        viewdata += "BOOLEAN tree expanded TRUE ";
    parseText(state, "viewdata.i",
              "WIDGET {\nNAME \"n\" CLASS \"c\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"" +
                  viewdata + "\"\n}\n");
}

// A widget followed by a string that never ends: a quote and range(0)
// backslash-quote pairs, every quote of which opens a string of its own.
void BM_parseEscapedQuotes(benchmark::State &state)
{
    std::string quotes = "\"";
    for (long i = 0; i < state.range(0); i++)
        quotes += "\\\"";
    parseText(state, "quotes.i", std::string("WIDGET {\n") + naming + "}\n" + quotes);
}

// A widget whose view data holds range(0) NUL bytes.
void BM_parseNulBytes(benchmark::State &state)
{
    parseText(state, "nul.i",
              "WIDGET {\nNAME \"n\" CLASS \"c\" MANAGED \"TRUE\" QUICKHELP \"\" VIEWDATA \"" +
                  std::string(size_t(state.range(0)), '\0') + "\"\n}\n");
}

}  // namespace

BENCHMARK(BM_writeFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_parse)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_parseLongName)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_parseLongViewData)->Arg(1 << 20)->Arg(8 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_parseEscapedQuotes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_parseNulBytes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
