#include "application/LostDisplay.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "application/LApp.h"
#include "model/Lproject.h"

int LostDisplay::firstStderr = -1;

void LostDisplay::install(XtAppContext context)
{
    // Close-on-exec: the children of the build console write to the pane.
    firstStderr = fcntl(2, F_DUPFD_CLOEXEC, 3);
    XSetIOErrorHandler(handler);
    XtAppSetErrorHandler(context, toolkitError);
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
