#ifndef QUORVEL_TEST_REGENERATION_H
#define QUORVEL_TEST_REGENERATION_H

#include <gtest/gtest.h>

#include <string>

// The editor's committed generated files against their generators: the
// tests run a generator into a fresh folder and hold what it wrote against
// the committed file.

// Runs a shell command; its exit status (-1 when it did not exit). What it
// printed on both streams goes to output.
int runCommand(const std::string &command, std::string &output);

// Whether fresh, a file a generator has just written, is the committed
// file; when not, the failure names the build target that writes it anew
// and shows the difference.
::testing::AssertionResult isCommitted(const std::string &fresh, const std::string &committed, const char *target);

#endif
