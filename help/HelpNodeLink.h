#ifndef QUORVEL_HELPNODELINK_H
#define QUORVEL_HELPNODELINK_H

#include "framework/core/Ref.h"

class HelpNode;

// A hypertext link: the characters begin (inclusive) to end (exclusive) of
// the owning node's text lead to the target node. The link deletes itself
// when its target dies.
class HelpNodeLink : public Lobject {
public:
    // Reads "target begin end" from the start of text; the target stays nil
    // until resolveRefers.
    explicit HelpNodeLink(const char *text);
    HelpNodeLink(HelpNode *target, long begin, long end);
    HelpNodeLink(const HelpNodeLink &) = delete;
    HelpNodeLink &operator=(const HelpNodeLink &) = delete;
    ~HelpNodeLink() override;

    void delNotify(BaseRef *ref) override;

    void resolveRefers(HelpNode *root);

    HelpNode *getHelpNode() const { return target; }
    long getBegin() const { return begin; }
    long getEnd() const { return end; }
    int getTargetId() const;

    char isIn(long position) const { return begin <= position && position < end; }

    // "%d %ld %ld "; length becomes its size with the NUL, and buffer is
    // written only when it is not null and that large.
    void getString(char *buffer, unsigned int &length) const;

    // The owning text had the characters start..end replaced by length new
    // ones; moves the range and answers true when the edit covers the link.
    bool update(long start, long end, int length);

private:
    Ref<HelpNode> target{nullptr, this};
    long begin = 0;
    long end = 0;
    int targetId = -1;
};

#endif
