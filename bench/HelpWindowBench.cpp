// Opening a help window on large documents, until its contents tree is
// drawn and the display is quiet. Needs a display.
// - Flat: 3 to 10,000 sections under the root; the root's rows are all
//   shown, though only the first few fit the view. Opening 10,000 must
//   stay within 0.3 s.
// - Deep: a chain of 2,000 sections, the last of them shown as Find shows
//   it: every section above it is expanded and the tree scrolls to it.
// The document is made and deleted outside the timing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <Xm/Xm.h>

#include "editor/RyvHelp.h"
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

// count sections below a root: all children of the root, or each the
// child of the one before.
HelpNode *document(int count, bool deep, HelpNode *&last)
{
    DatabaseHelpSource nothing(nullptr);
    HelpNode *root = new HelpNode(nothing);
    root->setTitle("Top");
    HelpNode *parent = root;
    last = root;
    for (int i = 1; i <= count; i++) {
        HelpNode *node = new HelpNode(parent, 0);
        parent->add(node);
        node->setTitle(("Section " + std::to_string(i)).c_str());
        node->setText("Section text");
        last = node;
        if (deep)
            parent = node;
    }
    return root;
}

void open(benchmark::State &state, bool deep)
{
    Display *display = XtDisplay(KivView::getTopLevel());
    int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        HelpNode *last = nullptr;
        HelpNode *root = document(count, deep, last);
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
