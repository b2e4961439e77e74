#ifndef QUORVEL_TEST_PRIVATEXSERVER_H
#define QUORVEL_TEST_PRIVATEXSERVER_H

#include <string>
#include <sys/types.h>

#include "tests/support/TempDir.h"

// An X server of one test's own (Xvfb, 24 bits, 1280x1024, no TCP), for tests
// that need a display of their own beside the test command's.
class PrivateXServer {
public:
    // Starts the server and waits up to 30 seconds for its display number;
    // name() is "" when it did not start.
    PrivateXServer();
    // Ends the server if it still runs.
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    // ":<number>".
    const std::string &name() const { return displayName; }
    // Ends the server (SIGTERM) and waits for it: its clients lose their
    // connections.
    void stop();

private:
    TempDir folder;  // the server's output
    pid_t server = -1;
    std::string displayName;
};

#endif
