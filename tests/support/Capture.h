#ifndef QUORVEL_TEST_CAPTURE_H
#define QUORVEL_TEST_CAPTURE_H

#include <functional>
#include <string>

// What a piece of code printed on standard output and standard error.
struct Captured {
    std::string out;
    std::string err;
};

// Runs body with file descriptors 1 and 2 redirected to temporary files and
// returns what was written to them (stdio buffers are flushed around it).
Captured capture(const std::function<void()> &body);

#endif
