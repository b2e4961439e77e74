// The live views of large interfaces. Needs a display.
// - Live build: an interface of 1,000 or 10,000 widgets read from its
//   records (the benchmark corpus) and shown, until its live widgets are
//   mapped and the display is quiet; reported apart, the model's share and
//   the live views', and the tear-down (deleting the interface until the
//   display is quiet). At 1,000 widgets it must stay within 150 ms; ten
//   times the widgets should cost about ten times as much.
// - Placing one widget into a row of the same shown interfaces as the
//   placement does (Lcreator::createLwidget), inside an event dispatch: the
//   builder's own share must not grow with the interface.
// - Deleting one widget of a shown form of 1,000 to 5,000 push buttons as
//   the Delete command does: inside an event dispatch, in a transaction of
//   the views. At 5,000 widgets it must stay under a second; what is left is
//   mostly the toolkit laying out the form without the widget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <X11/Shell.h>
#include <Xm/Xm.h>

#include "bench/BenchCorpus.h"
#include "designfile/YRecords.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "framework/core/View.h"
#include "live/LiveViewHooks.h"
#include "live/WidgetView.h"
#include "model/DataFolder.h"
#include "model/InterfaceWindow.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lwhere.h"
#include "model/Lwidget.h"

namespace {

Lwidget *add(Lwidget *parent, const char *cls, const std::string &name, short x, short y)
{
    Lwhere where;
    where.parent = parent;
    where.x = x;
    where.y = y;
    return new Lwidget(Lcreator::getClass(cls), name.c_str(), where);
}

// Dispatches what the display has for the program until nothing is left.
void settle(Display *display)
{
    XtAppContext app = XtDisplayToApplicationContext(display);
    XSync(display, False);
    while (XtAppPending(app))
        XtAppProcessEvent(app, XtIMAll);
}

// Runs body as a menu command does: from an event being dispatched (Xt
// destroys widgets once it is done) and in a transaction of the views.
class Command {
public:
    // An unmapped window on display receives the events.
    explicit Command(Display *display)
    {
        on = XtVaAppCreateShell("command", "QuorvelBench", applicationShellWidgetClass, display, XmNwidth, 10,
                                XmNheight, 10, XmNmappedWhenManaged, False, nullptr);
        XtRealizeWidget(on);
        XtAddEventHandler(on, NoEventMask, True, run, this);
    }
    ~Command() { XtDestroyWidget(on); }
    Command(const Command &) = delete;
    Command &operator=(const Command &) = delete;

    void operator()(const std::function<void()> &what)
    {
        body = what;
        done = false;
        XEvent message = {};
        message.xclient.type = ClientMessage;
        message.xclient.window = XtWindow(on);
        message.xclient.format = 32;
        XSendEvent(XtDisplay(on), XtWindow(on), False, NoEventMask, &message);
        XtAppContext app = XtWidgetToApplicationContext(on);
        while (!done)
            XtAppProcessEvent(app, XtIMAll);
    }

private:
    static void run(Widget, XtPointer self, XEvent *event, Boolean *)
    {
        if (event->type != ClientMessage)
            return;
        Command *c = static_cast<Command *>(self);
        View::transactionBegin();
        c->body();
        View::transactionEnd();
        c->done = true;
    }
    Widget on;
    std::function<void()> body;
    bool done = false;
};

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool mapped(Linterface *ifc)
{
    Widget shell = ifc->getView() ? ifc->getView()->getPopupShell() : nullptr;
    XWindowAttributes a;
    return shell && XtIsRealized(shell) && XGetWindowAttributes(XtDisplay(shell), XtWindow(shell), &a) &&
           a.map_state == IsViewable;
}

// The steps measured are functions of their own, kept out of line, so that
// callgrind can count one alone (--toggle-collect='*buildInterface*').
[[gnu::noinline]] Linterface *buildInterface(_YWidget *records)
{
    return new Linterface(records);
}

[[gnu::noinline]] void showInterface(Linterface *ifc, Display *display)
{
    ifc->show();
    settle(display);
}

[[gnu::noinline]] void tearDownInterface(Linterface *ifc, Display *display)
{
    delete ifc;
    settle(display);
}

[[gnu::noinline]] Lwidget *placeWidget(Command &command, Lcreator *cls, const Lwhere &where, Display *display)
{
    Lwidget *placed = nullptr;
    command([&] { placed = cls->createLwidget(where); });
    settle(display);
    return placed;
}

void buildAndShowInterface(benchmark::State &state)
{
    const int widgets = static_cast<int>(state.range(0));
    _YWidget *records = BenchCorpus::window(widgets);
    Display *display = XtDisplay(Lproject::current()->getTopLevel());
    double modelMs = 0, liveMs = 0, teardownMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Linterface *ifc = buildInterface(records);
        modelMs += msSince(start);
        start = std::chrono::steady_clock::now();
        showInterface(ifc, display);
        liveMs += msSince(start);
        state.PauseTiming();
        if (!mapped(ifc))
            state.SkipWithError("the interface's window is not mapped");
        start = std::chrono::steady_clock::now();
        tearDownInterface(ifc, display);
        teardownMs += msSince(start);
        state.ResumeTiming();
    }
    free_YWidget(records);
    state.counters["widgets"] = widgets;
    state.counters["model_ms"] = modelMs / double(state.iterations());
    state.counters["live_ms"] = liveMs / double(state.iterations());
    state.counters["teardown_ms"] = teardownMs / double(state.iterations());
}

BENCHMARK(buildAndShowInterface)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void placeOneWidget(benchmark::State &state)
{
    const int widgets = static_cast<int>(state.range(0));
    _YWidget *records = BenchCorpus::window(widgets);
    Lproject *project = Lproject::current();
    Linterface *ifc = project->addInterface(new Linterface(records));
    free_YWidget(records);
    Display *display = XtDisplay(project->getTopLevel());
    showInterface(ifc, display);
    Command command(XtDisplay(KivView::getTopLevel()));
    Lcreator *button = Lcreator::getClass("XmPushButton");
    Lwhere where;
    where.parent = ifc->getShell()->findNamedWidget("row0");
    where.x = 500;
    where.y = 5;
    for (auto _ : state) {
        Lwidget *placed = placeWidget(command, button, where, display);
        state.PauseTiming();
        if (!placed || placed->getParent() != where.parent)
            state.SkipWithError("the widget was not placed");
        command([placed] { delete placed; });
        settle(display);
        state.ResumeTiming();
    }
    state.counters["widgets"] = widgets;
    tearDownInterface(ifc, display);
}

BENCHMARK(placeOneWidget)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void deleteOneWidgetOfALargeForm(benchmark::State &state)
{
    Lproject *project = Lproject::current();
    Linterface *ifc = project->addInterface((Lcreator *)nullptr);
    Lwidget *form = add(ifc->getShell(), "XmForm", "form", 0, 0);
    const int buttons = static_cast<int>(state.range(0));
    for (int i = 0; i < buttons; i++)
        add(form, "XmPushButton", "button" + std::to_string(i), short(i % 50 * 20), short(i / 50 * 10));
    ifc->show();
    Display *display = XtDisplay(project->getTopLevel());
    settle(display);
    Command command(XtDisplay(KivView::getTopLevel()));
    int next = 0;
    for (auto _ : state) {
        Lwidget *victim = form->findNamedWidget(("button" + std::to_string(next++)).c_str());
        command([victim] { delete victim; });
        settle(display);
    }
    state.counters["widgets"] = buttons;
    delete ifc;  // its window first: the live widgets go at once
    settle(display);
}

BENCHMARK(deleteOneWidgetOfALargeForm)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("DISPLAY")) {
        std::fputs("bench_live needs a display (DISPLAY).\n", stderr);
        return 1;
    }
    int xArgc = 1;
    char *xArgv[] = {argv[0], nullptr};
    KivView::init("QuorvelBench", xArgc, xArgv, KivView::builtInResources);
    msgCat = new MsgCat(XtDisplay(KivView::getTopLevel()));
    Lcreator::buildClasses();
    setDataFolder(QUORVEL_DATA);
    LiveViewHooks liveViewHooks;
    LiveHooks::install(&liveViewHooks);
    // The live widgets are made on the project's test display.
    Lproject *project = new Lproject(nullptr, nullptr);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete project;
    LiveHooks::install(nullptr);
    return 0;
}
