#ifndef QUORVEL_LOADWARNING_H
#define QUORVEL_LOADWARNING_H

#include <string>

// What loading a design file leaves out, told in one warning line each on
// standard error, naming the file being read. A file may hold what editing
// would never make (a shell inside a form, a count without its list, a
// reference to the parent): such a part is dropped and the rest of the file
// loads. The loaders name the file for the time they build its widgets.
class LoadWarning {
public:
    // Names path as the file being read until the scope ends; the file
    // named before comes back then.
    class Source {
    public:
        explicit Source(const char *path);
        Source(const Source &) = delete;
        Source &operator=(const Source &) = delete;
        ~Source();

    private:
        const char *previous;
    };

    // "Warning: <file>: <what> of widget '<widget>' is left out: <why>."
    // (without a file name when none is being read, as for a copy).
    static void leftOut(const char *widget, const char *what, const std::string &why);

private:
    static const char *source;
};

#endif
