#ifndef QUORVEL_RESOURCEPATTERN_H
#define QUORVEL_RESOURCEPATTERN_H

#include <cstdint>
#include <string>
#include <vector>

// The name of a resource line as the resource manager reads it: components
// ("?" matching any one) each bound to the one before tightly (".") or
// loosely ("*", which also skips levels).
class ResourcePattern {
public:
    struct Component {
        bool loose;
        std::string text;
    };

    // name: what stands before the line's colon.
    explicit ResourcePattern(const std::string &name);

    const std::vector<Component> &components() const { return parts; }

    // 0 when the pattern matches no resource of the path of count names and
    // classes; otherwise a number that is larger where the resource manager
    // prefers the line. Levels count from the left: one that a component
    // matches goes before one that a loose binding skips, then a name before
    // a class before "?", then a tight binding before a loose one.
    uint64_t rank(const char *const *names, const char *const *classes, unsigned count) const;

private:
    uint64_t best(size_t component, unsigned level, uint64_t sofar, const char *const *names,
                  const char *const *classes, unsigned count) const;

    std::vector<Component> parts;
};

#endif
