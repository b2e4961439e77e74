// The whole of Project, Code generation on a project of one interface of
// 1,000, 10,000 and 100,000 widgets, in process: the project file and its
// interface file are read and built into the model, every file is generated
// (stubs, Imakefile and main program included, in c++) and written. Needs a
// display. With QUORVEL_BENCH_OUT set, the files of the last run of each
// size stay in <that folder>/<widgets>/, so that two builds' output can be
// compared.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "application/LangInfo.h"
#include "bench/BenchCorpus.h"
#include "bench/BenchDesigns.h"
#include "codegen/Lfile.h"
#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "model/AppHooks.h"
#include "model/DataFolder.h"
#include "model/Lproject.h"

namespace {

std::string folder;

// The languages of the installed list, as the application offers them.
class Languages : public AppHooks {
public:
    Languages()
    {
        if (FILE *f = std::fopen(getDataFile("lang.cf").c_str(), "r")) {
            LangInfo::readList(f, list);
            std::fclose(f);
        }
    }
    LangInfo *getLang(const char *name) override
    {
        for (unsigned i = 0; i < list.getSize(); i++)
            if (std::string(list[i]->getName()) == name)
                return list[i];
        return nullptr;
    }
    const char *getLangName(LangInfo *lang) override { return lang ? lang->getName() : ""; }
    const char *getLangExtension(LangInfo *lang) override { return lang ? lang->getExtension() : ""; }

private:
    RefArray<LangInfo> list;
};

void generateProject(benchmark::State &state)
{
    const int widgets = static_cast<int>(state.range(0));
    std::string prj = BenchCorpus::writeProject(folder, widgets);
    const char *keep = std::getenv("QUORVEL_BENCH_OUT");
    std::string out = (keep ? std::string(keep) : folder + "/out") + "/" + std::to_string(widgets);
    std::filesystem::create_directories(out);
    for (auto _ : state) {
        _YResult *records = parse(prj.c_str());
        Lproject *project = new Lproject(prj.c_str(), records);
        free_YResult(records);
        project->setSourcePath(out.c_str());
        RefArray<Lfile> files;
        if (!project->generate(1, 1, 1, 1, files))
            state.SkipWithError("generation failed");
        for (unsigned i = 0; i < files.getSize(); i++)
            if (files[i]->write())
                state.SkipWithError("a file cannot be written");
        while (files.getSize())
            files[0].Delete();
        delete project;
    }
    state.SetComplexityN(widgets);
}

BENCHMARK(generateProject)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity()->Unit(benchmark::kMillisecond);

// A data folder as installed: the language list, the enumerations and
// every language's templates side by side.
void install(const std::string &data)
{
    namespace fs = std::filesystem;
    fs::create_directories(data);
    for (const char *file : {"lang.cf", "enums.cf"})
        fs::copy_file(fs::path(QUORVEL_DATA) / file, fs::path(data) / file);
    for (const char *language : {"c", "c++"})
        for (const auto &entry : fs::directory_iterator(fs::path(QUORVEL_DATA) / "templates" / language))
            fs::copy_file(entry.path(), fs::path(data) / entry.path().filename());
}

}  // namespace

int main(int argc, char **argv)
{
    if (!BenchDesigns::openCatalogue("bench_generate_project"))
        return 1;
    char tmpl[] = "/tmp/bench_generate_project.XXXXXX";
    if (!mkdtemp(tmpl))
        return 1;
    folder = tmpl;
    install(folder + "/data");
    setDataFolder((folder + "/data").c_str());
    Languages languages;
    AppHooks::install(&languages);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    AppHooks::install(nullptr);
    std::filesystem::remove_all(folder);
    return 0;
}
