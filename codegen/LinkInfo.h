#ifndef QUORVEL_LINKINFO_H
#define QUORVEL_LINKINFO_H

#include <string>

#include "codegen/Ltmpl.h"

// One link widget: an embedded copy of another interface, whose code the
// linking interface must know. Key LINK_CLASS, the linked interface's name.
class LinkInfo {
public:
    explicit LinkInfo(const char *linkClass);

    void fillout(Ltmpl &t) const;

private:
    std::string linkClass;
};

#endif
