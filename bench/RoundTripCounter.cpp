// Preloaded into a program (LD_PRELOAD), counts the X round trips it makes
// before its main loop: every wait of the X library for a reply. When the
// program enters XtAppMainLoop, the count is written to the file named by
// ROUNDTRIP_LOG. With ROUNDTRIP_TRACE set, each round trip also writes the
// function names of its callers there, one line each, to find where they
// come from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>

#include <X11/Intrinsic.h>

extern "C" {
struct xcb_connection_t;
struct xcb_generic_error_t;
}

namespace {

long roundTrips = 0;
bool counting = true;

FILE *log()
{
    static FILE *f = nullptr;
    if (!f)
        if (const char *path = std::getenv("ROUNDTRIP_LOG"))
            f = std::fopen(path, "w");
    return f;
}

void trace()
{
    FILE *f = log();
    if (!f || !std::getenv("ROUNDTRIP_TRACE"))
        return;
    void *frames[96];
    int n = backtrace(frames, 96);
    for (int i = 2; i < n; i++) {
        Dl_info info;
        std::fputs(i > 2 ? " < " : "", f);
        if (!dladdr(frames[i], &info))
            std::fputs("?", f);
        else if (info.dli_sname)
            std::fputs(info.dli_sname, f);
        else  // a function of no dynamic symbol: its file and offset, for addr2line
            std::fprintf(f, "%s+%#lx", info.dli_fname,
                         (unsigned long)((char *)frames[i] - (char *)info.dli_fbase));
    }
    std::fputc('\n', f);
}

}  // namespace

extern "C" int xcb_poll_for_reply64(xcb_connection_t *c, uint64_t request, void **reply, xcb_generic_error_t **e);

// A round trip is a wait for a reply that has not come yet: the replies of
// requests sent together (XInternAtoms) come back in one trip.
extern "C" void *xcb_wait_for_reply64(xcb_connection_t *c, uint64_t request, xcb_generic_error_t **e)
{
    typedef void *(*Real)(xcb_connection_t *, uint64_t, xcb_generic_error_t **);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "xcb_wait_for_reply64"));
    void *reply = nullptr;
    if (xcb_poll_for_reply64(c, request, &reply, e))
        return reply;
    if (counting) {
        roundTrips++;
        trace();
    }
    return real(c, request, e);
}

extern "C" void XtAppMainLoop(XtAppContext context)
{
    typedef void (*Real)(XtAppContext);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "XtAppMainLoop"));
    if (counting) {
        counting = false;
        if (FILE *f = log()) {
            std::fprintf(f, "round trips before the main loop: %ld\n", roundTrips);
            std::fflush(f);
        }
    }
    real(context);
}
