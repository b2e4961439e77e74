/*
 * Keeps the visited help nodes in a RefArray whose drop hook shares the position, so the place
 * follows its entry as nodes die.
 */
#include "help/HelpHistory.h"

#include "help/HelpNode.h"

void HelpHistory::Entries::cellDropped(unsigned index)
{
    // Position 3, entry 1 dies: the place becomes 2, still on the same node; at position 0 it
    // stays at 0.
    if (index <= position && position > 0)
        position--;
}

void HelpHistory::visit(HelpNode *node)
{
    if (entries.getSize()) {
        RefArray<HelpNode> kept;
        // Keeps only the entries up to and including the place, so what lay ahead is dropped.
        for (unsigned i = 0; i <= position; i++)
            kept.add(entries[i]);
        entries.empty();
        for (unsigned i = 0; i < kept.getSize(); i++)
            entries.add(kept[i]);
    }
    if (!entries.getSize() || entries[entries.getSize() - 1] != node)
        entries.add(node);
    position = entries.getSize() - 1;
}

bool HelpHistory::back()
{
    if (!canBack())
        return false;
    position--;
    return true;
}

bool HelpHistory::forward()
{
    if (!canForward())
        return false;
    position++;
    return true;
}

HelpNode *HelpHistory::current() { return entries.getSize() ? (HelpNode *)entries[position] : nullptr; }
