/*
 * Routes every fatal ending of the program into end. Xlib's I/O error handler and the toolkit's
 * error handler call end directly. SIGTERM and SIGHUP only write their number into a non-blocking
 * pipe whose read end the context's loop watches, so the save runs outside the signal handler. end
 * writes its report to the descriptor copy that install kept, and falls back to the current
 * standard error when none was kept.
 */
#include "application/LostDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "application/LApp.h"
#include "model/Lproject.h"

int LostDisplay::firstStderr = -1;
int LostDisplay::signalPipe[2] = {-1, -1};
pid_t LostDisplay::program = 0;

void LostDisplay::install(XtAppContext context)
{
    // Close-on-exec: the children of the build console write to the pane.
    firstStderr = fcntl(2, F_DUPFD_CLOEXEC, 3);
    XSetIOErrorHandler(handler);
    XtAppSetErrorHandler(context, toolkitError);
    program = getpid();
    // The pipe is made only once. If it cannot be made, the X handlers stay installed but the two
    // signals keep their default action.
    if (signalPipe[0] < 0 && pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        perror("pipe2");
        return;
    }
    XtAppAddInput(context, signalPipe[0], (XtPointer)XtInputReadMask, signalArrived, nullptr);
    struct sigaction action = {};
    action.sa_handler = signalled;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int each : {SIGTERM, SIGHUP})
        sigaction(each, &action, nullptr);
}

void LostDisplay::signalled(int signal)
{
    // After a fork the child inherits this handler. It restores the default action and raises the
    // signal again, so the child ends as it would have without the handler.
    if (getpid() != program) {
        ::signal(signal, SIG_DFL);
        raise(signal);
        return;
    }
    int saved = errno;
    // One byte per signal. The write end is non-blocking, so a full pipe drops the byte instead of
    // stalling the handler.
    unsigned char number = (unsigned char)signal;
    ssize_t written = write(signalPipe[1], &number, 1);
    (void)written;  // a full pipe holds a signal already
    errno = saved;
}

void LostDisplay::signalArrived(XtPointer, int *fd, XtInputId *)
{
    unsigned char number = 0;
    if (read(*fd, &number, 1) != 1)
        return;
    char why[128];
    // Only SIGTERM and SIGHUP write to the pipe, so any byte other than SIGHUP is reported as
    // SIGTERM.
    snprintf(why, sizeof why, "the signal %s arrived", number == SIGHUP ? "SIGHUP" : "SIGTERM");
    end(why);
}

int LostDisplay::handler(Display *display)
{
    char why[512];
    snprintf(why, sizeof why, "the connection to the X display \"%s\" was lost", DisplayString(display));
    end(why);
}

void LostDisplay::toolkitError(String message)
{
    char why[1024];
    snprintf(why, sizeof why, "fatal toolkit error \"%s\"", message ? message : "");
    end(why);
}

void LostDisplay::end(const char *why)
{
    // A call to the server made below would come back here.
    static bool entered = false;
    if (entered)
        _exit(1);
    entered = true;
    // From here on everything printed, the faults of the save too, goes
    // where the program was started.
    if (FILE *first = firstStderr >= 0 ? fdopen(firstStderr, "w") : nullptr) {
        stdout = first;
        stderr = first;
    }
    fprintf(stderr, "Error: %s; the program ends.\n", why);
    Lproject *project = app ? app->getProject() : nullptr;
    if (!project || !project->getChangedFlag()) {
        fputs("The project had no unsaved changes: nothing was lost.\n", stderr);
    } else {
        char path[LApp::PATH_SIZE];
        if (app->saveToAutosaveFolder(path, sizeof path))
            fprintf(stderr,
                    "The unsaved changes of the project were saved as '%s' (its own autosave folder, named "
                    "after the project file's name and a hash of its path).\n",
                    path);
        else
            fputs("The unsaved changes of the project could not be saved: they are lost.\n", stderr);
    }
    fflush(stderr);
    // Exit handlers and the destructors of static objects would call the
    // server.
    _exit(1);
}
