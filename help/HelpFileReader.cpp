#include "help/HelpFileReader.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <vector>

#include "help/HelpNode.h"
#include "help/HelpSource.h"

namespace {

const char *const missingTitle = "Warning: Inconsistent Help resources.";
const char *const missingText =
    "Warning: Inconsistent Help resources.\nCheck the resources file entries.";

enum class SectionToken { id, notPositive, outOfRange };

// A sections token read as atoi reads it (white space, a sign, digits, and
// whatever follows ignored), so that a carriage return or other tail after
// the number keeps the section; ids above INT_MAX could not be written back.
SectionToken sectionId(const char *token, unsigned int &id)
{
    const char *p = token;
    while (isspace((unsigned char)*p))
        p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    unsigned long value = 0;
    for (; *p >= '0' && *p <= '9' && value <= INT_MAX; p++)
        value = value * 10 + (unsigned long)(*p - '0');
    if (negative || value == 0)
        return SectionToken::notPositive;
    if (value > INT_MAX)
        return SectionToken::outOfRange;
    id = (unsigned int)value;
    return SectionToken::id;
}

}  // namespace

void HelpFileReader::readDocument(HelpNode *root)
{
    read(root);
    root->resolveLinks(root);
    unsigned int id;
    if (root->resources.nextId && sectionId(root->resources.nextId, id) == SectionToken::id)
        root->nextFree = id;
    root->newID(root->nextFree);
}

void HelpFileReader::readSection(HelpNode *node, HelpNode *top)
{
    HelpNode::preOrder(top, [this](HelpNode *each) {
        ids.insert(each->id);
        return true;
    });
    read(node);
}

void HelpFileReader::read(HelpNode *node)
{
    readOwn(node);
    createSections(node);
}

void HelpFileReader::readOwn(HelpNode *node)
{
    ids.insert(node->id);
    node->buildPath();
    getResources(node);
}

// The node's own resources; its sections list is kept for createSections.
void HelpFileReader::getResources(HelpNode *node)
{
    HelpResources &resources = node->resources;
    source.getResources(node->path, resources);
    HelpNode::replace(node->title, HelpNode::oneLine(resources.title ? resources.title : missingTitle).c_str());
    HelpNode::replace(node->ident, resources.ident);
    HelpNode::replace(node->text, resources.text ? resources.text : missingText);
    if (resources.hypertextLinks)
        node->links.restoreFromString(resources.hypertextLinks);
}

// The whole subtree, depth first in the order of the lists: a stack holds
// the nodes whose lists are still being read, where a recursion would take
// one frame per level. A node joins its parent once its own subtree is
// complete: the parent is then not yet under its own parent, so that the
// tree's check against cycles has no chain of ancestors to walk.
void HelpFileReader::createSections(HelpNode *node)
{
    struct Open {
        HelpNode *node;
        std::string list;
        size_t at;
    };
    std::vector<Open> open;
    open.push_back({node, node->resources.sections ? node->resources.sections : "", 0});
    while (!open.empty()) {
        Open &top = open.back();
        unsigned int childId;
        if (nextSection(top.node, top.list, top.at, childId)) {
            HelpNode *child = new HelpNode(top.node, childId, *this);
            open.push_back({child, child->resources.sections ? child->resources.sections : "", 0});
            continue;
        }
        HelpNode *complete = top.node;
        open.pop_back();
        if (!open.empty())
            open.back().node->add(complete);
    }
}

// The next id of list from at on that may be read, skipping with a warning
// each token that is not a positive number or names an id read already.
bool HelpFileReader::nextSection(HelpNode *node, const std::string &list, size_t &at, unsigned int &childId)
{
    const char *path = node->path;
    while (at < list.size()) {
        // Only blanks separate ids.
        size_t stop = list.find(' ', at);
        if (stop == std::string::npos)
            stop = list.size();
        std::string token = list.substr(at, stop - at);
        at = stop + 1;
        if (token.empty())
            continue;
        switch (sectionId(token.c_str(), childId)) {
        case SectionToken::notPositive:
            fprintf(stderr, "Warning: %s: section \"%s\" is not a positive number; skipped.\n",
                    path, token.c_str());
            continue;
        case SectionToken::outOfRange:
            fprintf(stderr, "Warning: %s: section \"%s\" is out of range; skipped.\n", path,
                    token.c_str());
            continue;
        case SectionToken::id:
            break;
        }
        if (ids.count(childId)) {
            fprintf(stderr, "Warning: %s: section %u is read already; skipped.\n", path, childId);
            continue;
        }
        return true;
    }
    return false;
}
