#ifndef QUORVEL_TEST_FIFOFEEDER_H
#define QUORVEL_TEST_FIFOFEEDER_H

#include <atomic>
#include <string>
#include <thread>

// A FIFO made at path, and a thread that, while this lives, gives text to
// whoever opens it for reading. Code that would wait in open for a writer
// then reads text instead of hanging: fed() tells that it opened the FIFO.
class FifoFeeder {
public:
    FifoFeeder(const std::string &path, std::string text);
    ~FifoFeeder();
    FifoFeeder(const FifoFeeder &) = delete;
    FifoFeeder &operator=(const FifoFeeder &) = delete;

    bool fed() const { return wasFed; }

private:
    void feed();

    std::string path, text;
    std::atomic<bool> stop{false}, wasFed{false};
    std::thread thread;
};

#endif
