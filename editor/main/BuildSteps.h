#ifndef QUORVEL_BUILDSTEPS_H
#define QUORVEL_BUILDSTEPS_H

#include <string>
#include <vector>

// The build steps of the Execute dialog and what their ends mean, apart from
// the dialog: 1 xmkmf, 2 make depend, 3 make, 4 the generated program.
class BuildSteps {
public:
    enum Step { NONE = 0, XMKMF = 1, MAKE_DEPEND = 2, MAKE = 3, PROGRAM = 4 };

    // The argument vector of step. The program is run as "./<name>" from the
    // source folder, name being the project file's last component without
    // its suffix, so a program named like a system command is never looked
    // up on the search path. Empty for an unknown step or an empty name.
    static std::vector<std::string> arguments(int step, const char *projectFile);
    // Every argument followed by one blank ("make depend ").
    static std::string commandLine(const std::vector<std::string> &arguments);
    // The step preselected after step succeeded: 1 to 2, 2 to 3, 3 to 4,
    // anything else to 1.
    static int next(int step);
    // The step preselected after files were written.
    static int afterWrite(bool imakefileWritten) { return imakefileWritten ? XMKMF : MAKE; }

    // The line that reports a child's end, from its status word.
    struct End {
        const char *key;  // "CHILD_GET_SIGNAL", "CHILD_STOPPED" or "CHILD_RETURNED"
        int number;       // the signal or the exit status
    };
    static End describe(int status);
};

#endif
