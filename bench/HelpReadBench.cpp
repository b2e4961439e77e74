// Speed of reading help documents of 1,000 to 50,000 sections, laid out flat
// (every section under the root), in chapters of ten, and as one chain.
// Each section links to the one before it, so resolving links is measured
// too. The documents are read from a plain table, which shows what the
// reading itself costs, and from a resource database as the program reads
// them once, where the resource manager's own lookups add theirs, and from
// the text of a help file as the program reads one now, parsing included.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "help/HelpNode.h"

namespace {

enum Shape { flat, chapters, chain };
enum Source { table, database, file };

// The parent of section i (1..count-1) in each shape.
int parentOf(Shape shape, int i)
{
    switch (shape) {
    case flat:
        return 0;
    case chapters:
        return i % 10 == 1 ? 0 : i - (i - 1) % 10;
    case chain:
        return i - 1;
    }
    return 0;
}

struct Section {
    std::string title, ident, links, sections, text;
};

std::vector<Section> document(Shape shape, int count)
{
    std::vector<Section> sections(count);
    for (int i = 0; i < count; i++) {
        Section &s = sections[i];
        s.title = "Section " + std::to_string(i);
        s.ident = "HID_SECTION_" + std::to_string(i);
        s.links = std::to_string(i > 0 ? i - 1 : 0) + " 0 7 ";
        s.text = "Section text\nwith two lines.";
        if (i > 0)
            sections[parentOf(shape, i)].sections += " " + std::to_string(i);
    }
    return sections;
}

// The resources by the node's path, with no resource manager in between.
class PlainHelpSource : public HelpSource {
public:
    explicit PlainHelpSource(std::vector<Section> &sections)
    {
        for (size_t i = 0; i < sections.size(); i++)
            byPath["help_" + std::to_string(i)] = &sections[i];
    }
    void getResources(const char *path, HelpResources &record) override
    {
        record = {};
        auto found = byPath.find(path);
        if (found == byPath.end())
            return;
        Section &s = *found->second;
        record.title = &s.title[0];
        record.ident = &s.ident[0];
        record.hypertextLinks = &s.links[0];
        record.sections = s.sections.empty() ? nullptr : &s.sections[0];
        record.text = &s.text[0];
    }

private:
    std::unordered_map<std::string, Section *> byPath;
};

std::string resourceText(const std::vector<Section> &sections)
{
    std::string text;
    for (size_t i = 0; i < sections.size(); i++) {
        const Section &s = sections[i];
        std::string path = "*RyvHelp.help_" + std::to_string(i);
        text += path + ".title: " + s.title + "\n";
        text += path + ".ident: " + s.ident + "\n";
        text += path + ".hypertextLinks: " + s.links + "\n";
        if (!s.sections.empty())
            text += path + ".sections: " + s.sections + "\n";
        text += path + ".text: Section text\\n\\\nwith two lines.\n\n";
    }
    return text;
}

void BM_readHelp(benchmark::State &state)
{
    Source from = Source(state.range(0));
    Shape shape = Shape(state.range(1));
    int count = int(state.range(2));
    std::vector<Section> sections = document(shape, count);
    PlainHelpSource tableSource(sections);
    XrmInitialize();
    const std::string text = resourceText(sections);
    XrmDatabase db = from == database ? XrmGetStringDatabase(text.c_str()) : nullptr;
    DatabaseHelpSource databaseSource(db);
    HelpSource &source = from == table ? (HelpSource &)tableSource : (HelpSource &)databaseSource;
    for (auto _ : state) {
        HelpNode *root;
        if (from == file) {
            TableHelpSource parsed(text);
            root = new HelpNode(parsed);
        } else {
            root = new HelpNode(source);
        }
        state.PauseTiming();
        HelpNode *last = root->find(unsigned(count - 1));
        if (!last || !(*last->getLinks())[0]->getHelpNode())
            state.SkipWithError("document read incompletely");
        delete root;
        state.ResumeTiming();
    }
    if (db)
        XrmDestroyDatabase(db);
    state.SetComplexityN(count);
}

}  // namespace

BENCHMARK(BM_readHelp)
    ->ArgNames({"source", "shape", "sections"})
    ->ArgsProduct({{table, database, file}, {flat, chapters, chain}, {1000, 10000, 50000}})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
