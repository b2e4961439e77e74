#ifndef QUORVEL_TEST_SCOPEDENV_H
#define QUORVEL_TEST_SCOPEDENV_H

#include <cstdlib>
#include <string>

// Sets an environment variable for the life of the object (null: unsets
// it), then gives it back its old value.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const char *value) : name(name)
    {
        if (const char *old = getenv(name)) {
            saved = old;
            had = true;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { had ? setenv(name.c_str(), saved.c_str(), 1) : unsetenv(name.c_str()); }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    std::string name, saved;
    bool had = false;
};

#endif
