/*
 * Runs shell commands for the regeneration tests and compares a freshly generated file with its
 * committed copy, showing a unified diff when they differ.
 */
#include "tests/editor/Regeneration.h"

#include <cstdio>
#include <sys/wait.h>

#include "tests/support/TempDir.h"

int runCommand(const std::string &command, std::string &output)
{
    output.clear();
    // Appending 2>&1 sends stderr into the same pipe, so output holds both streams.
    FILE *p = popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return -1;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
        output.append(buf, n);
    int status = pclose(p);
    // A command ended by a signal gives -1, the same as a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

::testing::AssertionResult isCommitted(const std::string &fresh, const std::string &committed, const char *target)
{
    // Not the two whole texts: the difference says more.
    if (readText(fresh) == readText(committed))
        return ::testing::AssertionSuccess();
    std::string diff;
    // The exit status of diff is ignored; only its text goes into the message.
    runCommand("diff -u " + committed + " " + fresh, diff);
    return ::testing::AssertionFailure() << committed << " differs from a fresh generation (cmake --build <dir> --target "
                                         << target << "):\n"
                                         << diff;
}
