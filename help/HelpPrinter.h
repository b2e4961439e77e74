#ifndef QUORVEL_HELPPRINTER_H
#define QUORVEL_HELPPRINTER_H

#include <cstdio>

// fprintf for the help writers: keeps the errno value of the first failing
// write and writes nothing after it, so a writer reports one error at its end.
class HelpPrinter {
public:
    explicit HelpPrinter(FILE *file) : file(file) {}

    __attribute__((format(printf, 2, 3))) void operator()(const char *format, ...);

    // 0, or the errno value of the first failure.
    int error = 0;

private:
    FILE *file;
};

#endif
