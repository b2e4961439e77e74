#ifndef QUORVEL_LRESTEXT_H
#define QUORVEL_LRESTEXT_H

#include <cstdlib>
#include <cstring>

// The text of a resource kind, held on the heap only once it is not empty:
// most resources of a widget keep their default and never get one, so a
// fixed buffer in each would be almost all waste.
class LresText {
public:
    LresText() = default;
    LresText(const LresText &) = delete;
    LresText &operator=(const LresText &) = delete;
    ~LresText() { std::free(text); }

    // The text; "" when empty.
    const char *get() const { return text ? text : ""; }
    operator const char *() const { return get(); }
    bool empty() const { return !text; }
    // Replaces the text by a copy of s (null or "" empties it).
    void set(const char *s)
    {
        char *copy = s && *s ? strdup(s) : nullptr;
        std::free(text);
        text = copy;
    }

private:
    char *text = nullptr;
};

#endif
