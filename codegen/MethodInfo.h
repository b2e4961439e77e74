#ifndef QUORVEL_METHODINFO_H
#define QUORVEL_METHODINFO_H

#include <string>

#include "codegen/Ltmpl.h"

// One distinct user method of an interface, the handler that callbacks
// call. Keys METHOD and INTERFACE.
class MethodInfo {
public:
    // interface is borrowed; method is copied.
    MethodInfo(const char *method, const char *interface);

    void fillout(Ltmpl &t) const;
    const std::string &getMethod() const { return method; }

private:
    std::string method;
    const char *interface;
};

#endif
