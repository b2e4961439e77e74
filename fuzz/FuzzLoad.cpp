// Builds each text that parses into live widgets on the display that
// DISPLAY names, as a loaded interface file is built: the interface shown,
// its events dispatched, then deleted. Whatever a file holds, loading it
// must neither crash nor end the program. Most inputs are made by editing
// designs (DesignMutator): widgets of the catalogue's classes with values of
// their resources' kinds; the rest by the fuzzer's own byte edits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <X11/Intrinsic.h>

#include "designfile/YReader.h"
#include "designfile/YRecords.h"
#include "framework/KivView.h"
#include "framework/MsgCat.h"
#include "fuzz/DesignMutator.h"
#include "live/LiveViewHooks.h"
#include "model/DataFolder.h"
#include "model/FileFault.h"
#include "model/Lcreator.h"
#include "model/Linterface.h"
#include "model/Lproject.h"

namespace {

Lproject *project = nullptr;
DesignMutator *mutator = nullptr;

void settle()
{
    XtAppContext app = KivView::getContext();
    XSync(XtDisplay(project->getTopLevel()), False);
    while (XtAppPending(app))
        XtAppProcessEvent(app, XtIMAll);
}

// The program ends at a toolkit error: for the fuzzer that is a finding.
_X_NORETURN void toolkitError(String message)
{
    std::fprintf(stderr, "fuzz_load: toolkit error: %s\n", message);
    std::abort();
}

// A warning is no finding; the toolkit gives many for odd values.
void toolkitWarning(String) {}

// The program reports an X protocol error in a line and goes on.
int protocolError(Display *, XErrorEvent *)
{
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    if (!std::getenv("DISPLAY")) {
        std::fputs("fuzz_load needs an X display (DISPLAY).\n", stderr);
        std::exit(1);
    }
    int xArgc = 1;
    static char *xArgv[] = {(*argv)[0], nullptr};
    KivView::init("QuorvelFuzz", xArgc, xArgv, KivView::builtInResources);
    msgCat = new MsgCat(XtDisplay(KivView::getTopLevel()));
    Lcreator::buildClasses();
    setDataFolder(QUORVEL_DATA);
    static LiveViewHooks liveViewHooks;
    LiveHooks::install(&liveViewHooks);
    // The live widgets are made on the project's test display.
    project = new Lproject(nullptr, nullptr);
    XtAppContext app = XtWidgetToApplicationContext(project->getTopLevel());
    XtAppSetErrorHandler(app, toolkitError);
    XtAppSetWarningHandler(app, toolkitWarning);
    XSetErrorHandler(protocolError);
    mutator = new DesignMutator;
    return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t maxSize, unsigned int seed)
{
    // Broken syntax now and then, so that the reader's refusals stay covered.
    if (seed % 8 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    size_t made = mutator->mutate(data, size, maxSize, seed);
    return made ? made : LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    _YResult *r = parseBuffer(reinterpret_cast<const char *>(data), size);
    // The loaders refuse a file that does not parse or names an unknown class.
    if (r->error == 0 && r->parseError[0] == '\0' && r->root &&
        FileFault::unknownClass("input", r->root).empty()) {
        if (Linterface *ifc = project->addInterface(new Linterface(r->root, "input"), "input")) {
            ifc->show();
            settle();
            delete ifc;
            settle();
        }
    }
    free_YResult(r);
    return 0;
}
