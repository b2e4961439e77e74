/*
 * Swaps descriptors 1 and 2 for temporary files while body runs, then puts the saved descriptors
 * back and reads everything written. Flushing stdio before keeps earlier output out; flushing
 * after brings in what body left buffered.
 */
#include "tests/support/Capture.h"

#include <cstdio>
#include <unistd.h>

namespace {

class Redirect {
public:
    Redirect(int fd) : fd(fd), file(tmpfile()), saved(dup(fd))
    {
        dup2(fileno(file), fd);
    }
    std::string finish()
    {
        // Restored before reading, so later output reaches the real stream again.
        dup2(saved, fd);
        close(saved);
        std::string text;
        rewind(file);
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, file)) > 0)
            text.append(buf, n);
        fclose(file);
        return text;
    }

private:
    int fd;
    FILE *file;
    int saved;
};

}  // namespace

Captured capture(const std::function<void()> &body)
{
    fflush(stdout);
    fflush(stderr);
    Redirect out(1), err(2);
    body();
    fflush(stdout);
    fflush(stderr);
    Captured c;
    c.out = out.finish();
    c.err = err.finish();
    return c;
}
