/*
 * Shows the process's standard output and error inside a Motif text widget. holdStartup may run
 * before the widget exists: it swaps stdout and stderr for unbuffered cookie streams that still
 * write to fds 1 and 2 but also keep a copy, and redirect later replays that copy into the widget.
 * redirect then points fds 1 and 2 at pipes watched by the Xt loop, so output from child processes
 * is read by inputCallback, while this process's own stdio writes are queued and inserted by a
 * zero-delay timer. flush forces both into the widget at once, and the destructor undoes the
 * redirection.
 */
#include "editor/main/OutputPane.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <Xm/Text.h>

namespace {

// The number of bytes read per pass in drain; a full pass means more may still be waiting.
const size_t PASS = 256;

// What holdStartup keeps: the streams it replaced and the text printed.
struct Hold {
    FILE *saved[2] = {nullptr, nullptr};
    FILE *streams[2] = {nullptr, nullptr};
    int fds[2] = {1, 2};
    std::string text;
};

// Allocated once and never deleted, so the hold outlives static destruction and stays valid for
// output written during exit.
Hold &hold()
{
    static Hold *kept = new Hold;
    return *kept;
}

}  // namespace

// The pid recorded here lets streamWrite tell this process apart from a forked child that
// inherited the replaced stdout.
OutputPane::OutputPane(Widget text, XtAppContext context) : text(text), context(context), owner(getpid()) {}

// Each stream pointer is restored before its cookie is closed, so nothing prints into a closed
// FILE. The restored stream is flushed before dup2 puts the original descriptor back.
OutputPane::~OutputPane()
{
    if (timer)
        XtRemoveTimeOut(timer);
    for (int i = 0; i < 2; i++) {
        if (inputs[i])
            XtRemoveInput(inputs[i]);
        if (streams[i]) {
            FILE *queued = streams[i];
            (i == 0 ? stdout : stderr) = savedStreams[i];
            fclose(queued);
        }
        if (savedFds[i] >= 0) {
            fflush(i == 0 ? stdout : stderr);
            dup2(savedFds[i], i + 1);
            close(savedFds[i]);
        }
        if (readFds[i] >= 0)
            close(readFds[i]);
    }
}

void OutputPane::holdStartup()
{
    Hold &h = hold();
    // A second call while the hold is active does nothing; otherwise it would save the hold's own
    // streams as the originals.
    if (h.streams[0])
        return;
    cookie_io_functions_t io = {};
    io.write = holdWrite;
    for (int i = 0; i < 2; i++) {
        FILE *&standard = i == 0 ? stdout : stderr;
        fflush(standard);
        h.streams[i] = fopencookie(&h.fds[i], "w", io);
        if (!h.streams[i])
            continue;
        // Unbuffered, so every write reaches holdWrite and the copy at once.
        setbuf(h.streams[i], nullptr);
        h.saved[i] = standard;
        standard = h.streams[i];
    }
}

ssize_t OutputPane::holdWrite(void *fd, const char *data, size_t size)
{
    hold().text.append(data, size);
    // The copy is kept even if the write to the descriptor then fails.
    return writeAll(*static_cast<int *>(fd), data, size);
}

std::string OutputPane::endHold()
{
    Hold &h = hold();
    for (int i = 0; i < 2; i++) {
        if (!h.streams[i])
            continue;
        (i == 0 ? stdout : stderr) = h.saved[i];
        fclose(h.streams[i]);
        h.streams[i] = nullptr;
    }
    std::string kept;
    kept.swap(h.text);
    return kept;
}

bool OutputPane::redirect()
{
    // Held startup text goes in first, so it stays ahead of anything the pipes deliver.
    std::string held = endHold();
    if (!held.empty())
        append(held.data(), held.size());
    int out[2], err[2];
    if (pipe(out) < 0) {
        perror("pipe");
        return false;
    }
    if (pipe(err) < 0) {
        perror("pipe");
        close(out[0]);
        close(out[1]);
        return false;
    }
    fflush(stdout);
    fflush(stderr);
    int writeEnds[2] = {out[1], err[1]};
    readFds[0] = out[0];
    readFds[1] = err[0];
    for (int i = 0; i < 2; i++) {
        // Keeps the original descriptor at 3 or above, closed on exec, for the destructor to
        // restore; on failure this is -1, which the destructor skips.
        savedFds[i] = fcntl(i + 1, F_DUPFD_CLOEXEC, 3);
        dup2(writeEnds[i], i + 1);
        close(writeEnds[i]);
        // The read end is close-on-exec, so children write into the pipe but do not hold its read
        // end open.
        fcntl(readFds[i], F_SETFD, FD_CLOEXEC);
        inputs[i] = XtAppAddInput(context, readFds[i], (XtPointer)XtInputReadMask, inputCallback, this);
        streams[i] = queueStream(i + 1);
        if (streams[i]) {
            savedStreams[i] = i == 0 ? stdout : stderr;
            (i == 0 ? stdout : stderr) = streams[i];
        }
    }
    setbuf(stdout, nullptr);
    setbuf(stderr, nullptr);
    return true;
}

FILE *OutputPane::queueStream(int fd)
{
    cookie_io_functions_t io = {};
    io.write = streamWrite;
    return fopencookie(&sinks[fd - 1], "w", io);
}

// Reads only what FIONREAD reports, so it never blocks. For 600 waiting bytes it reads 256, 256
// and then 88, and stops because the last pass was short.
size_t OutputPane::drain(int fd, std::string &out)
{
    size_t total = 0;
    ssize_t got;
    do {
        int waiting = 0;
        if (ioctl(fd, FIONREAD, &waiting) < 0 || waiting <= 0)
            break;
        char buffer[PASS];
        got = read(fd, buffer, (size_t)waiting < PASS ? (size_t)waiting : PASS);
        if (got <= 0)
            break;
        out.append(buffer, (size_t)got);
        total += (size_t)got;
    } while ((size_t)got == PASS);
    return total;
}

void OutputPane::flush()
{
    if (timer) {
        XtRemoveTimeOut(timer);
        timer = 0;
    }
    std::string pending;
    // Queued in-process text is placed before whatever the pipes hold.
    pending.swap(queue);
    for (int fd : readFds)
        if (fd >= 0)
            drain(fd, pending);
    if (!pending.empty())
        append(pending.data(), pending.size());
}

void OutputPane::inputCallback(XtPointer self, int *fd, XtInputId *)
{
    std::string read;
    if (drain(*fd, read))
        static_cast<OutputPane *>(self)->append(read.data(), read.size());
}

void OutputPane::append(const char *data, size_t size)
{
    // The text widget takes a C string: a NUL byte would end it early.
    std::string shown(data, size);
    for (char &c : shown)
        if (c == '\0')
            c = ' ';
    XmTextInsert(text, XmTextGetLastPosition(text), (char *)shown.c_str());
}

ssize_t OutputPane::streamWrite(void *cookie, const char *data, size_t size)
{
    Sink *sink = static_cast<Sink *>(cookie);
    OutputPane *pane = sink->pane;
    // A forked child writes straight to the descriptor, which is the pipe, so the parent's
    // inputCallback shows the text; only the owning process queues.
    if (getpid() != pane->owner)
        return writeAll(sink->fd, data, size);
    pane->queue.append(data, size);
    // One timer serves all writes until it fires; with zero delay it runs on the next pass of the
    // event loop.
    if (!pane->timer)
        pane->timer = XtAppAddTimeOut(pane->context, 0, queueTimer, pane);
    return (ssize_t)size;
}

ssize_t OutputPane::writeAll(int fd, const char *data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // Returns the partial count if some bytes went out, or -1 if none did.
        if (n <= 0)
            return done ? (ssize_t)done : -1;
        done += (size_t)n;
    }
    return (ssize_t)done;
}

void OutputPane::queueTimer(XtPointer self, XtIntervalId *)
{
    OutputPane *pane = static_cast<OutputPane *>(self);
    // Cleared first, so any writes made during append schedule a fresh timer.
    pane->timer = 0;
    std::string queued;
    queued.swap(pane->queue);
    if (!queued.empty())
        pane->append(queued.data(), queued.size());
}
