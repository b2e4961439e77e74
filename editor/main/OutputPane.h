#ifndef QUORVEL_OUTPUTPANE_H
#define QUORVEL_OUTPUTPANE_H

#include <cstdio>
#include <string>
#include <sys/types.h>

#include <X11/Intrinsic.h>

// The main window's output pane: everything the process and its children
// write to standard output and standard error ends in a text widget.
//
// Descriptors 1 and 2 become the write ends of two pipes, which children
// inherit; the main loop reads the pipes. The process's own stdout and
// stderr streams do not write to the pipes: their bytes are queued in memory
// and appended by the main loop, so a callback may print more than a pipe
// holds without blocking on a reader that is itself. In a forked child the
// streams write to the pipes again.
class OutputPane {
public:
    // Appends to text (a text widget) on the main loop of context.
    OutputPane(Widget text, XtAppContext context);
    OutputPane(const OutputPane &) = delete;
    OutputPane &operator=(const OutputPane &) = delete;
    // Gives the process its descriptors and streams back.
    ~OutputPane();

    // Redirects standard output and standard error here. A failed pipe is
    // reported with perror("pipe") and changes nothing; false then. What
    // was held since holdStartup() is shown first.
    bool redirect();

    // Until a pane redirects, what the process prints on its stdout and
    // stderr streams is kept as well as printed: warnings about the design
    // file loaded at start-up then also reach a user who has no terminal.
    static void holdStartup();

    // Appends, in this order, what the process queued and what waits in
    // its children's standard output and standard error, so that a line
    // printed next (a step's end) comes after everything that came before.
    void flush();

    // Reads what waits in the pipe fd without blocking, in passes of at most
    // 256 bytes while a pass fills its 256; appends it to out. The bytes read.
    static size_t drain(int fd, std::string &out);

private:
    // Gives stdout and stderr back from holdStartup; what they kept.
    static std::string endHold();
    static ssize_t holdWrite(void *fd, const char *data, size_t size);
    static void inputCallback(XtPointer self, int *fd, XtInputId *id);
    static void queueTimer(XtPointer self, XtIntervalId *id);
    // A queued stream's cookie: its pane and the descriptor it stands for.
    struct Sink {
        OutputPane *pane;
        int fd;
    };
    static ssize_t streamWrite(void *sink, const char *data, size_t size);
    static ssize_t writeAll(int fd, const char *data, size_t size);
    void append(const char *data, size_t size);
    // The stream over descriptor fd whose writes go to the queue.
    FILE *queueStream(int fd);

    Widget text;
    XtAppContext context;
    pid_t owner;  // the process whose writes are queued
    int savedFds[2] = {-1, -1};
    int readFds[2] = {-1, -1};
    XtInputId inputs[2] = {0, 0};
    FILE *savedStreams[2] = {nullptr, nullptr};
    Sink sinks[2] = {{this, 1}, {this, 2}};
    FILE *streams[2] = {nullptr, nullptr};
    std::string queue;
    XtIntervalId timer = 0;
};

#endif
