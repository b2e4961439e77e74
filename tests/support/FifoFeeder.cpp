/*
 * Makes the FIFO, and a thread tries every 20 ms to open it for a reader and then writes the text
 * once. The destructor sets stop and joins, so when nobody ever reads, the thread ends within one
 * interval.
 */
#include "tests/support/FifoFeeder.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

FifoFeeder::FifoFeeder(const std::string &path, std::string text) : path(path), text(std::move(text))
{
    // A file left at path would make mkfifo fail.
    unlink(path.c_str());
    if (mkfifo(path.c_str(), 0666) != 0)
        ADD_FAILURE() << "cannot make the FIFO " << path;
    thread = std::thread([this] { feed(); });
}

FifoFeeder::~FifoFeeder()
{
    stop = true;
    thread.join();
}

void FifoFeeder::feed()
{
    // A reader that gives up early must not end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!stop) {
        // Succeeds only while somebody holds the FIFO open for reading.
        int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        wasFed = true;
        // Blocking again: the write then waits for the reader instead of failing when the pipe is
        // full.
        fcntl(fd, F_SETFL, 0);
        // EPIPE means the reader closed early, which is no failure.
        if (write(fd, text.data(), text.size()) < 0 && errno != EPIPE)
            ADD_FAILURE() << "cannot write the FIFO " << path;
        close(fd);
        return;
    }
}
