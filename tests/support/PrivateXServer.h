#ifndef QUORVEL_TEST_PRIVATEXSERVER_H
#define QUORVEL_TEST_PRIVATEXSERVER_H

#include <string>
#include <sys/types.h>

#include "tests/support/TempDir.h"

// An X server of one test's own (Xvfb, 24 bits, 1280x1024, no TCP), for tests
// that take the server away from a program or count the connections it
// opens: the server logs every client that connects, with its process id.
// Its second screen (":<number>.1") has 8 bits and a colour map with
// writable cells, for code that must work on both kinds of display.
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
    // The connections of the process pid that are open now.
    int connectionsOf(pid_t pid) const;

private:
    TempDir folder;  // the server's log
    pid_t server = -1;
    std::string displayName;
};

#endif
