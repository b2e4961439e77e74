#ifndef QUORVEL_LINKARRAY_H
#define QUORVEL_LINKARRAY_H

#include "help/HelpNodeLink.h"
#include "framework/core/RefArray.h"

// The links of one help node, in order of creation; owns them.
class LinkArray : public RefArray<HelpNodeLink> {
public:
    LinkArray() = default;
    LinkArray(const LinkArray &) = delete;
    LinkArray &operator=(const LinkArray &) = delete;
    ~LinkArray() override;

    // The target of the first link that holds position; null when none does
    // or that link is unresolved.
    HelpNode *getClickedHelpNode(long position);

    // The links' texts one after the other; same size protocol as
    // HelpNodeLink::getString.
    void getString(char *buffer, unsigned int &length);

    // Appends the links of a hypertextLinks value, up to the first place
    // where three numbers cannot be read.
    void restoreFromString(const char *text);

    // Applies an edit of the owning text to every link and deletes the links
    // that it covers.
    void update(long start, long end, int length);
};

#endif
