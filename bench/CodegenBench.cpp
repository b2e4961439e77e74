// Speed of generating the files of one interface of 1,000 to 100,000
// widgets in the c++ language, from the code-generation records alone: a
// third of the widgets carry a callback, each to a method of its own. Ten
// times the widgets must take at most about ten times as long.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "codegen/FileGenerator.h"
#include "codegen/InterfaceInfo.h"

namespace {

const char *templates = QUORVEL_TEMPLATES "/c++";

// The texts the records borrow: widget names and methods.
struct Names {
    explicit Names(int widgets)
    {
        for (int i = 0; i < widgets; i++) {
            widget.push_back("button" + std::to_string(i));
            method.push_back("pressed" + std::to_string(i));
        }
    }
    std::vector<std::string> widget, method;
};

// A shell with a form holding rows of 100 buttons each.
void fill(InterfaceInfo &info, const Names &names, int widgets)
{
    info.addWidget({"Big", nullptr, "topLevelShellWidgetClass", nullptr, nullptr, true, -1});
    info.addHeader("X11/Shell.h");
    info.addWidget({"form", "Big", "xmFormWidgetClass", nullptr, nullptr, true, 1});
    info.addHeader("Xm/Form.h");
    const char *row = "form";
    for (int i = 0; i < widgets; i++) {
        const char *name = names.widget[i].c_str();
        if (i % 100 == 0) {
            info.addWidget({name, "form", "xmRowColumnWidgetClass", nullptr, nullptr, true, -1});
            info.addHeader("Xm/RowColumn.h");
            row = name;
            continue;
        }
        WidgetInfo *w = info.addWidget({name, row, "xmPushButtonWidgetClass", nullptr, nullptr, true, -1});
        w->addResource({"labelString", "XmString", ResourceAttribute::Code, name, nullptr, name});
        w->addResource({"width", "Dimension", ResourceAttribute::Code, "80", "80", nullptr});
        w->addQuickHelp(name);
        info.addHeader("Xm/PushB.h");
        if (i % 3 == 0)
            info.addCallback(name, false, "activateCallback", names.method[i].c_str());
    }
}

void generateFromRecords(benchmark::State &state)
{
    int widgets = static_cast<int>(state.range(0));
    Names names(widgets);
    size_t bytes = 0;
    for (auto _ : state) {
        RefArray<Lfile> files;
        InterfaceInfo info("Big", templates);
        fill(info, names, widgets);
        FileGenerator generator(templates, "/tmp", "c++", files);
        if (!generator.addInterface(info, true))
            state.SkipWithError("a template cannot be opened");
        bytes = 0;
        while (files.getSize()) {
            bytes += std::string(files[0]->getText()).size();
            files[0].Delete();
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(generateFromRecords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
