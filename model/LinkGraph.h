#ifndef QUORVEL_LINKGRAPH_H
#define QUORVEL_LINKGRAPH_H

#include <map>
#include <string>
#include <vector>

class Lproject;

// Which interfaces the link widgets of each interface name. A link must not
// lead back to its own interface, directly or through other interfaces:
// each interface's code would make the other inside it without end (C does
// not even compile, each type holding the other).
class LinkGraph {
public:
    LinkGraph() = default;
    // The links of every interface of the project.
    explicit LinkGraph(Lproject &project);

    // A link from the interface holder to the interface linked.
    void add(const std::string &holder, const std::string &linked);
    // Whether a link from holder to linked would lead back to holder.
    bool closesCycle(const std::string &holder, const std::string &linked) const;
    // The interfaces from `from` to `to` along links, both ends included;
    // empty when the links do not lead there.
    std::vector<std::string> path(const std::string &from, const std::string &to) const;
    // For each cycle of links, one line "<interface>: its links lead back
    // to it (a -> b -> a); remove one of them.", told for the first of its
    // interfaces in the order given.
    std::vector<std::string> cycles(const std::vector<std::string> &interfaces) const;

    // "a -> b -> a" of a path.
    static std::string shown(const std::vector<std::string> &path);

private:
    std::map<std::string, std::vector<std::string>> links;
};

#endif
