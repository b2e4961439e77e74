/*
 * Holds the links of one help node in a reference array and handles four jobs: finding the link
 * under a click, joining the links' texts, reading links back from a saved string and applying
 * edits of the owning text. Each link reads and writes its own text, while the array does the
 * sizing and the skipping between entries.
 */
#include "help/LinkArray.h"

#include "help/HelpNode.h"

#include <cctype>
#include <cstdio>
#include <cstring>

LinkArray::~LinkArray()
{
    // Each link's death drops its cell.
    while (getSize())
        (*this)[0].Delete();
}

HelpNode *LinkArray::getClickedHelpNode(long position)
{
    for (unsigned i = 0; i < getSize(); i++) {
        HelpNodeLink *link = (*this)[i];
        if (link->isIn(position))
            return link->getHelpNode();
    }
    return nullptr;
}

// This works in two passes. First each link reports its size with a null buffer, where n counts
// its terminating null and so adds n - 1. Then the texts are written, each over the previous one's
// null. For example, links of 5 and 7 characters give n of 6 and 8, a total of 12 and a length of
// 13.
void LinkArray::getString(char *buffer, unsigned int &length)
{
    unsigned int total = 0;
    for (unsigned i = 0; i < getSize(); i++) {
        unsigned int n = 0;
        (*this)[i]->getString(nullptr, n);
        total += n - 1;
    }
    // When buffer is null or too small, nothing is written and only the needed length comes back.
    if (buffer && length >= total + 1) {
        char *at = buffer;
        *at = '\0';
        for (unsigned i = 0; i < getSize(); i++) {
            unsigned int n = total + 1 - (unsigned int)(at - buffer);
            (*this)[i]->getString(at, n);
            at += n - 1;
        }
    }
    length = total + 1;
}

static const char *skipSpace(const char *p)
{
    while (*p && isspace((unsigned char)*p))
        p++;
    return p;
}

static const char *skipWord(const char *p)
{
    while (*p && !isspace((unsigned char)*p))
        p++;
    return p;
}

void LinkArray::restoreFromString(const char *text)
{
    while (HelpNodeLink::startsALink(text)) {
        add(new HelpNodeLink(text));
        // Each link occupies three blank-separated words, which are skipped after the constructor
        // has read them.
        for (int i = 0; i < 3; i++)
            text = skipWord(skipSpace(text));
        text = skipSpace(text);
    }
}

void LinkArray::update(long start, long end, int length)
{
    TArray<HelpNodeLink> covered;
    for (unsigned i = 0; i < getSize(); i++) {
        HelpNodeLink *link = (*this)[i];
        if (link->update(start, end, length))
            covered.add(link);
    }
    // Covered links are deleted only after the scan, because a link's death drops its cell and
    // would shift the indices being walked.
    for (unsigned i = 0; i < covered.getSize(); i++)
        delete covered[i];
}
