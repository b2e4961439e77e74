/*
 * Keeps directed links between interface names, either built from the link widgets of a whole
 * project or added one by one. path finds whether the links lead from one interface to another.
 * closesCycle uses it before a link is made, and cycles reports loops already present.
 */
#include "model/LinkGraph.h"

#include <set>

#include "model/Linterface.h"
#include "model/Lproject.h"
#include "model/Lwidget.h"

// Null interfaces and interfaces without a shell add nothing; each widget that names a linked
// interface adds one link.
LinkGraph::LinkGraph(Lproject &project)
{
    Container<Linterface> &all = *project.getInterfaces();
    for (unsigned i = 0; i < all.getSize(); i++)
        if (Linterface *interface = all[i])
            if (Lwidget *top = interface->getShell())
                for (Lwidget *w : top->subtree())
                    if (const char *linked = w->getNameOfLinkedInterface())
                        add(interface->getName(), linked);
}

void LinkGraph::add(const std::string &holder, const std::string &linked)
{
    links[holder].push_back(linked);
}

bool LinkGraph::closesCycle(const std::string &holder, const std::string &linked) const
{
    // Example: with B -> A recorded, adding A -> B closes a cycle, because path(B, A) gives B, A.
    return holder == linked || !path(linked, holder).empty();
}

std::vector<std::string> LinkGraph::path(const std::string &from, const std::string &to) const
{
    // Depth first without recursion: each step remembers the next link to
    // try; an interface is entered once.
    std::vector<std::pair<std::string, size_t>> stack{{from, 0}};
    std::set<std::string> entered{from};
    while (!stack.empty()) {
        // next is advanced before any push_back, which may move the stack's elements and leave at
        // and next dangling.
        auto &[at, next] = stack.back();
        auto out = links.find(at);
        if (out == links.end() || next >= out->second.size()) {
            stack.pop_back();
            continue;
        }
        const std::string &linked = out->second[next++];
        // The stack holds the chain walked so far. With A -> B and B -> C, path(A, C) returns A,
        // B, C.
        if (linked == to) {
            std::vector<std::string> found;
            for (const auto &step : stack)
                found.push_back(step.first);
            found.push_back(to);
            return found;
        }
        // Each interface is entered at most once, so a loop among the links ends the walk instead
        // of repeating it.
        if (entered.insert(linked).second)
            stack.push_back({linked, 0});
    }
    return {};
}

std::vector<std::string> LinkGraph::cycles(const std::vector<std::string> &interfaces) const
{
    std::vector<std::string> lines;
    std::set<std::string> told;
    for (const std::string &interface : interfaces) {
        if (told.count(interface))
            continue;
        std::vector<std::string> cycle;
        auto out = links.find(interface);
        if (out != links.end())
            for (const std::string &linked : out->second) {
                if (linked == interface) {
                    cycle = {interface, interface};
                } else if (std::vector<std::string> back = path(linked, interface); !back.empty()) {
                    cycle = {interface};
                    cycle.insert(cycle.end(), back.begin(), back.end());
                }
                if (!cycle.empty())
                    break;
            }
        if (cycle.empty())
            continue;
        // Every member of a reported cycle is marked told, so one loop gives one line however many
        // of its interfaces are asked about.
        told.insert(cycle.begin(), cycle.end());
        lines.push_back(interface + ": its links lead back to it (" + shown(cycle) + "); remove one of them.");
    }
    return lines;
}

std::string LinkGraph::shown(const std::vector<std::string> &path)
{
    std::string text;
    for (const std::string &step : path)
        text += (text.empty() ? "" : " -> ") + step;
    return text;
}
