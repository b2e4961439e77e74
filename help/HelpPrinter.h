#ifndef QUORVEL_HELPPRINTER_H
#define QUORVEL_HELPPRINTER_H

#include <climits>
#include <cstdio>

// fprintf for the help writers: keeps the errno value of the first failing
// write and writes nothing after it, so a writer reports one error at its end.
// Past a limit of bytes written, the writing fails with PAST_LIMIT.
class HelpPrinter {
public:
    static constexpr int PAST_LIMIT = -1;

    explicit HelpPrinter(FILE *file, unsigned long limit = ULONG_MAX) : file(file), limit(limit) {}

    __attribute__((format(printf, 2, 3))) void operator()(const char *format, ...);

    // 0, the errno value of the first failure or PAST_LIMIT.
    int error = 0;

private:
    FILE *file;
    unsigned long limit;
    unsigned long written = 0;
};

#endif
