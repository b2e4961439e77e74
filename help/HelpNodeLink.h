#ifndef QUORVEL_HELPNODELINK_H
#define QUORVEL_HELPNODELINK_H

#include <unordered_map>

#include "framework/core/Ref.h"

class HelpNode;

// The nodes of a document by id.
using HelpNodesById = std::unordered_map<unsigned int, HelpNode *>;

// A hypertext link: the bytes begin (inclusive) to end (exclusive) of the
// owning node's text lead to the target node; a character of several bytes
// counts each (the help file holds the same offsets). The link deletes
// itself when its target dies.
class HelpNodeLink : public Lobject {
public:
    // Reads "target begin end" from the start of text as "%d %ld %ld"
    // would; the target stays nil until resolveRefers. A number beyond its
    // range (an id beyond int, an offset below 0 or beyond INT_MAX) is held
    // at the nearest end of it, with a warning.
    explicit HelpNodeLink(const char *text);
    HelpNodeLink(HelpNode *target, long begin, long end);
    HelpNodeLink(const HelpNodeLink &) = delete;
    HelpNodeLink &operator=(const HelpNodeLink &) = delete;
    ~HelpNodeLink() override;

    void delNotify(BaseRef *ref) override;

    // Whether text starts with the three numbers of a link.
    static bool startsALink(const char *text);

    // Leads the link to the first node in pre-order below root that has
    // the id read; nil when there is none.
    void resolveRefers(HelpNode *root);
    // The same, the node taken from the document's nodes by id.
    void resolveRefers(const HelpNodesById &nodes);

    HelpNode *getHelpNode() const { return target; }
    long getBegin() const { return begin; }
    long getEnd() const { return end; }
    int getTargetId() const;

    char isIn(long position) const { return begin <= position && position < end; }

    // "%d %ld %ld "; length becomes its size with the NUL, and buffer is
    // written only when it is not null and that large.
    void getString(char *buffer, unsigned int &length) const;

    // The owning text had the bytes start..end replaced by length new ones;
    // moves the range and answers true when the edit covers the link.
    bool update(long start, long end, int length);
    // The link on the bytes begin..end, where its text was recoded.
    void setRange(long newBegin, long newEnd)
    {
        begin = newBegin;
        end = newEnd;
    }

private:
    Ref<HelpNode> target{nullptr, this};
    long begin = 0;
    long end = 0;
    int targetId = -1;
};

#endif
