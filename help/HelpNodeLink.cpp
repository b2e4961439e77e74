#include "help/HelpNodeLink.h"

#include <cstdio>
#include <cstring>

#include "help/HelpNode.h"

HelpNodeLink::HelpNodeLink(const char *text)
{
    sscanf(text, "%d %ld %ld", &targetId, &begin, &end);
}

HelpNodeLink::HelpNodeLink(HelpNode *target, long begin, long end)
    : begin(begin), end(end)
{
    this->target = target;
    if (target)
        targetId = (int)target->getId();
}

HelpNodeLink::~HelpNodeLink() = default;

void HelpNodeLink::delNotify(BaseRef *ref)
{
    if (ref == &target)
        delete this;  // a link dies with its target; its array drops the cell
}

void HelpNodeLink::resolveRefers(HelpNode *root)
{
    target = root->find((unsigned int)targetId);
}

int HelpNodeLink::getTargetId() const
{
    // An unresolved link keeps the id it was read with, so saving keeps it.
    HelpNode *node = target;
    return node ? (int)node->getId() : targetId;
}

void HelpNodeLink::getString(char *buffer, unsigned int &length) const
{
    char text[80];
    int n = snprintf(text, sizeof text, "%d %ld %ld ", getTargetId(), begin, end);
    if (buffer && length >= (unsigned int)n + 1)
        memcpy(buffer, text, n + 1);
    length = n + 1;
}

bool HelpNodeLink::update(long start, long end, int length)
{
    long d = length - (end - start);
    long &b = begin, &e = this->end;
    if (start >= e)
        return false;  // typing at or after the link's end stays outside it
    if (start <= b && end >= e)
        return true;
    if (end < b) {
        b += d;
        e += d;
    } else if (start <= b) {
        b = start + length;
        e += d;
    } else if (end < e) {
        e += d;
    } else {
        e = start;
    }
    return false;
}
