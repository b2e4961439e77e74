/*
 * Maps a build step number to its argument vector and command line, picks the step to preselect
 * after another one and turns a child's wait status into a message key and number. It keeps no
 * state, so each function can be called on its own.
 */
#include "editor/main/BuildSteps.h"

#include <cstring>
#include <sys/wait.h>

#include "framework/core/FileNames.h"

std::vector<std::string> BuildSteps::arguments(int step, const char *projectFile)
{
    switch (step) {
    case XMKMF:
        return {"xmkmf"};
    case MAKE_DEPEND:
        return {"make", "depend"};
    case MAKE:
        return {"make"};
    case PROGRAM: {
        // getBasename and withoutSuffix shorten the text in place; resize then cuts the string at
        // the new '\0', so "src/demo.prj" gives "demo" and the result "./demo".
        std::string name = projectFile ? projectFile : "";
        getBasename(&name[0]);
        withoutSuffix(&name[0]);
        name.resize(strlen(name.c_str()));
        // A project file in the root folder keeps its '/'.
        if (!name.empty() && name[0] == '/')
            name.erase(0, 1);
        if (name.empty())
            return {};
        return {"./" + name};
    }
    default:
        return {};
    }
}

std::string BuildSteps::commandLine(const std::vector<std::string> &arguments)
{
    std::string line;
    for (const std::string &argument : arguments)
        line += argument + ' ';
    return line;
}

int BuildSteps::next(int step)
{
    // Example: 3 (MAKE) gives 4; 4 (PROGRAM), 0 and any value out of range give 1.
    return step >= XMKMF && step < PROGRAM ? step + 1 : XMKMF;
}

BuildSteps::End BuildSteps::describe(int status)
{
    // A signal end is tested first, then a stop; anything else is read as a normal exit with
    // WEXITSTATUS.
    if (WIFSIGNALED(status))
        return {"CHILD_GET_SIGNAL", WTERMSIG(status)};
    if (WIFSTOPPED(status))
        return {"CHILD_STOPPED", WSTOPSIG(status)};
    return {"CHILD_RETURNED", WEXITSTATUS(status)};
}
