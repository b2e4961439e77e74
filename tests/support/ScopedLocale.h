#ifndef QUORVEL_TEST_SCOPEDLOCALE_H
#define QUORVEL_TEST_SCOPEDLOCALE_H

#include <clocale>
#include <string>

// The process's locale for the life of the object, then the old one again.
// available() is false when the system lacks the locale.
class ScopedLocale {
public:
    explicit ScopedLocale(const char *name) : saved(std::setlocale(LC_ALL, nullptr))
    {
        ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, saved.c_str()); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;
    bool available() const { return ok; }

private:
    std::string saved;
    bool ok = false;
};

// The locales the program's texts are checked in, with the last line of the
// font chooser's sample as each holds it: "§" is one byte in "C", two in
// UTF-8.
struct LocaleSample {
    const char *locale;
    const char *lastLine;
};
inline const LocaleSample localeSamples[] = {
    {"C", "\"!\xA7$%&/()=?+-*#~"},
    {"C.UTF-8", "\"!\xC2\xA7$%&/()=?+-*#~"},
};

#endif
