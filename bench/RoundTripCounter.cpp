// Preloaded into a program (LD_PRELOAD), counts the X round trips it makes
// before its main loop: every wait of the X library for a reply that did
// not travel with an earlier trip (the replies of requests sent together, as
// XInternAtoms sends them, come back in one trip). When the
// program enters XtAppMainLoop, the count is written to the file named by
// ROUNDTRIP_LOG. With ROUNDTRIP_TRACE set, each round trip also writes the
// function names of its callers there, one line each, to find where they
// come from.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <unordered_map>

#include <X11/Intrinsic.h>

extern "C" {
struct xcb_connection_t;
struct xcb_generic_error_t;
struct xcb_protocol_request_t;
struct iovec;
}

namespace {

long roundTrips = 0;
bool counting = true;

// Per connection: the last request sent, and the last request that the
// latest counted trip carried.
struct Sequence {
    uint64_t sent = 0;
    uint64_t carried = 0;
};
std::unordered_map<xcb_connection_t *, Sequence> sequences;

void sentUpTo(xcb_connection_t *c, uint64_t request)
{
    Sequence &s = sequences[c];
    if (request > s.sent)
        s.sent = request;
}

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

template <class F>
F real(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// A wait for the reply to a request sent after the last counted trip began
// is a new trip; the server answers every request sent by then in order.
extern "C" void *xcb_wait_for_reply64(xcb_connection_t *c, uint64_t request, xcb_generic_error_t **e)
{
    typedef void *(*Real)(xcb_connection_t *, uint64_t, xcb_generic_error_t **);
    static Real wait = real<Real>("xcb_wait_for_reply64");
    Sequence &s = sequences[c];
    if (counting && request > s.carried) {
        roundTrips++;
        s.carried = s.sent > request ? s.sent : request;
        trace();
    }
    return wait(c, request, e);
}

// How the sent requests are counted: Xlib takes the socket (and learns the
// last request number) and writes its requests itself; other libraries send
// theirs through the library, which numbers them.
extern "C" int xcb_take_socket(xcb_connection_t *c, void (*give)(void *), void *closure, int flags, uint64_t *sent)
{
    typedef int (*Real)(xcb_connection_t *, void (*)(void *), void *, int, uint64_t *);
    static Real take = real<Real>("xcb_take_socket");
    int taken = take(c, give, closure, flags, sent);
    if (taken && sent)
        sentUpTo(c, *sent);
    return taken;
}

extern "C" int xcb_writev(xcb_connection_t *c, struct iovec *vector, int count, uint64_t requests)
{
    typedef int (*Real)(xcb_connection_t *, struct iovec *, int, uint64_t);
    static Real write = real<Real>("xcb_writev");
    sequences[c].sent += requests;
    return write(c, vector, count, requests);
}

extern "C" uint64_t xcb_send_request64(xcb_connection_t *c, int flags, struct iovec *vector,
                                       const xcb_protocol_request_t *request)
{
    typedef uint64_t (*Real)(xcb_connection_t *, int, struct iovec *, const xcb_protocol_request_t *);
    static Real send = real<Real>("xcb_send_request64");
    uint64_t number = send(c, flags, vector, request);
    sentUpTo(c, number);
    return number;
}

extern "C" unsigned int xcb_send_request(xcb_connection_t *c, int flags, struct iovec *vector,
                                         const xcb_protocol_request_t *request)
{
    typedef unsigned int (*Real)(xcb_connection_t *, int, struct iovec *, const xcb_protocol_request_t *);
    static Real send = real<Real>("xcb_send_request");
    unsigned int number = send(c, flags, vector, request);
    sentUpTo(c, number);
    return number;
}

extern "C" void XtAppMainLoop(XtAppContext context)
{
    typedef void (*Real)(XtAppContext);
    static Real loop = real<Real>("XtAppMainLoop");
    if (counting) {
        counting = false;
        if (FILE *f = log()) {
            std::fprintf(f, "round trips before the main loop: %ld\n", roundTrips);
            std::fflush(f);
        }
    }
    loop(context);
}
