// Opening a help window on large documents, until its contents tree is
// drawn and the display is quiet. Needs a display.
// - Flat: 3 to 10,000 sections under the root; the root's rows are all
//   shown, though only the first few fit the view. Opening 10,000 must
//   stay within 0.3 s.
// - Deep: a chain of 2,000 sections, the last of them shown as Find shows
//   it: every section above it is expanded and the tree scrolls to it.
// The document is read and deleted outside the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <Xm/Xm.h>

#include "editor/help/RyvHelp.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "help/HelpNode.h"

namespace {

// Dispatches what the display has for the program until nothing is left.
void settle(Display *display)
{
    XtAppContext app = XtDisplayToApplicationContext(display);
    XSync(display, False);
    while (XtAppPending(app)) {
        XtAppProcessEvent(app, XtIMAll);
        if (!XtAppPending(app))
            XSync(display, False);
    }
}

// A document of count sections below a root: all children of the root,
// or each the child of the one before (deep). It is read from a resource
// database, as the program reads its help, which takes linear time.
HelpNode *document(int count, bool deep)
{
    std::string text;
    for (int i = 0; i <= count; i++) {
        std::string path = "*RyvHelp.help_" + std::to_string(i);
        text += path + ".title: " + (i ? "Section " + std::to_string(i) : std::string("Top")) + "\n";
        text += path + ".text: Section text\n";
    }
    std::string rootSections;
    for (int i = 1; i <= count; i++) {
        if (!deep)
            rootSections += " " + std::to_string(i);
        else if (i < count)
            text += "*RyvHelp.help_" + std::to_string(i) + ".sections: " + std::to_string(i + 1) + "\n";
    }
    text += "*RyvHelp.help_0.sections:" + (deep ? std::string(" 1") : rootSections) + "\n";
    XrmDatabase db = XrmGetStringDatabase(text.c_str());
    DatabaseHelpSource source(db);
    HelpNode *root = new HelpNode(source);
    XrmDestroyDatabase(db);
    return root;
}

void open(benchmark::State &state, bool deep)
{
    Display *display = XtDisplay(KivView::getTopLevel());
    int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        HelpNode *root = document(count, deep);
        HelpNode *last = root->find(unsigned(count));
        if (!last) {
            state.SkipWithError("document read incompletely");
            delete root;
            break;
        }
        settle(display);
        state.ResumeTiming();
        RyvHelp *help = new RyvHelp(nullptr, nullptr, root);
        help->open();
        if (deep)
            help->setSelectedHelpNode(last, nullptr, 0);
        settle(display);
        state.PauseTiming();
        delete help;
        delete root;
        settle(display);
        state.ResumeTiming();
    }
}

void BM_openFlatHelp(benchmark::State &state) { open(state, false); }
void BM_openDeepHelpAtItsEnd(benchmark::State &state) { open(state, true); }

BENCHMARK(BM_openFlatHelp)->ArgName("sections")->Arg(3)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openDeepHelpAtItsEnd)->ArgName("sections")->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("DISPLAY")) {
        std::fputs("bench_help_window needs a display (DISPLAY).\n", stderr);
        return 1;
    }
    int xArgc = 1;
    char *xArgv[] = {argv[0], nullptr};
    static const std::string resources = std::string(KivView::builtInResources) + "\n" + RyvHelp_base::resourceLines;
    KivView::init("QuorvelBench", xArgc, xArgv, resources.c_str());
    msgCat = new MsgCat(XtDisplay(KivView::getTopLevel()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
