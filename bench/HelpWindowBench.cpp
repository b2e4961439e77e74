// Opening a help window on large documents, until its contents tree is
// drawn and the display is quiet. Needs a display.
// - Flat: 3 to 10,000 sections under the root; the root's rows are all
//   shown, though only the first few fit the view. Opening 10,000 must
//   stay within 0.3 s.
// - Deep: a chain of 2,000 sections, the last of them shown as Find shows
//   it: every section above it is expanded and the tree scrolls to it.
// - Long line: a section whose one line holds a run of 5,000 to 300,000
//   characters without a blank, shown from the root; it must show within
//   half a second (run it in a UTF-8 locale: LANG=C.UTF-8).
// The document is read and deleted outside the timing.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <Xm/Xm.h>

#include "editor/help/RyvHelp.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "framework/core/LocaleText.h"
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

// A section of one line: a run of characters without a blank (state's
// range, "x" and "é" in turn) between two sentences, shown from the root.
void BM_showLongLine(benchmark::State &state)
{
    Display *display = XtDisplay(KivView::getTopLevel());
    std::string run;
    for (long i = 0; i < state.range(0); i++)
        run += i % 2 ? "\xC3\xA9" : "x";
    std::string text = "*RyvHelp.help_0.title: Top\n*RyvHelp.help_0.text: Top\n*RyvHelp.help_0.sections: 1\n"
                       "*RyvHelp.help_1.title: Long\n*RyvHelp.help_1.text: A line with " + run + " in it.\n";
    TableHelpSource source(text);
    HelpNode *root = new HelpNode(source);
    RyvHelp *help = new RyvHelp(nullptr, nullptr, root);
    help->open();
    settle(display);
    for (auto _ : state) {
        help->setSelectedHelpNode((*root)[0], nullptr, 0);
        settle(display);
        state.PauseTiming();
        help->setSelectedHelpNode(root, nullptr, 0);
        settle(display);
        state.ResumeTiming();
    }
    delete help;
    delete root;
    settle(display);
}

void BM_openFlatHelp(benchmark::State &state) { open(state, false); }
void BM_openDeepHelpAtItsEnd(benchmark::State &state) { open(state, true); }

BENCHMARK(BM_openFlatHelp)->ArgName("sections")->Arg(3)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_openDeepHelpAtItsEnd)->ArgName("sections")->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_showLongLine)->ArgName("characters")->Arg(5000)->Arg(20000)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("DISPLAY")) {
        std::fputs("bench_help_window needs a display (DISPLAY).\n", stderr);
        return 1;
    }
    int xArgc = 1;
    char *xArgv[] = {argv[0], nullptr};
    // In the user's locale with its font sets, as the program runs.
    std::setlocale(LC_ALL, "");
    static const std::string resources =
        LocaleText::withFontSets((std::string(KivView::builtInResources) + "\n" + RyvHelp_base::resourceLines).c_str());
    KivView::init("QuorvelBench", xArgc, xArgv, resources.c_str());
    msgCat = new MsgCat(XtDisplay(KivView::getTopLevel()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
