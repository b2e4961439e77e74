#include "help/HelpNodeLink.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "help/HelpNode.h"

namespace {

// One decimal number as a scanf conversion reads it (white space, a sign,
// digits), held within low..high; null when there is none, otherwise the
// place after it.
const char *readNumber(const char *p, long low, long high, long &value, bool &held)
{
    while (isspace((unsigned char)*p))
        p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        p++;
    if (*p < '0' || *p > '9')
        return nullptr;
    // Digits beyond any range asked for only keep the number beyond it.
    long n = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        if (n <= (LONG_MAX - 9) / 10)
            n = n * 10 + (*p - '0');
    if (negative)
        n = -n;
    value = n < low ? low : n > high ? high : n;
    held = held || value != n;
    return p;
}

// The three numbers of a link; the place after them, or null.
const char *readLink(const char *text, long &targetId, long &begin, long &end, bool &held)
{
    held = false;
    text = readNumber(text, INT_MIN, INT_MAX, targetId, held);
    if (text)
        text = readNumber(text, 0, INT_MAX, begin, held);
    if (text)
        text = readNumber(text, 0, INT_MAX, end, held);
    return text;
}

}  // namespace

HelpNodeLink::HelpNodeLink(const char *text)
{
    long id = -1;
    bool held;
    const char *after = readLink(text, id, begin, end, held);
    targetId = int(id);
    while (isspace((unsigned char)*text))
        text++;
    if (after && held)
        fprintf(stderr, "Warning: hypertext link \"%.*s\" out of range; read as %d %ld %ld.\n",
                int(after - text), text, targetId, begin, end);
}

bool HelpNodeLink::startsALink(const char *text)
{
    long id, begin, end;
    bool held;
    return readLink(text, id, begin, end, held) != nullptr;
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
    target = targetId < 0 ? nullptr : root->find((unsigned int)targetId);
}

void HelpNodeLink::resolveRefers(const HelpNodesById &nodes)
{
    auto found = targetId < 0 ? nodes.end() : nodes.find((unsigned int)targetId);
    target = found == nodes.end() ? nullptr : found->second;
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
