#ifndef QUORVEL_HELPFILEREADER_H
#define QUORVEL_HELPFILEREADER_H

#include <string>
#include <unordered_set>

class HelpNode;
class HelpSource;

// One read of a help document from its resources, five per node: where the
// resources come from, and the ids read so far, so that a sections list
// naming an id twice or one of its own ancestors cannot add a node twice or
// recurse without end.
class HelpFileReader {
public:
    explicit HelpFileReader(HelpSource &source) : source(source) {}

    // root and its whole document, links resolved, the next free number
    // above every one read or named by the root's "nextId".
    void readDocument(HelpNode *root);
    // node, whose id is set, and its subtree under a node of the document
    // of top, whose ids are taken already; links are resolved by the root.
    void readSection(HelpNode *node, HelpNode *top);
    // The node's own resources, not its sections.
    void readOwn(HelpNode *node);

private:
    void read(HelpNode *node);
    void getResources(HelpNode *node);
    void createSections(HelpNode *node);
    bool nextSection(HelpNode *node, const std::string &list, size_t &at, unsigned int &childId);

    HelpSource &source;
    std::unordered_set<unsigned int> ids;
};

#endif
