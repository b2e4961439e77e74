#ifndef QUORVEL_WIDGETNAMEINDEX_H
#define QUORVEL_WIDGETNAMEINDEX_H

#include <string>
#include <unordered_map>
#include <vector>

class Lwidget;

// The widgets of one tree by name, kept by the tree's root (Lwidget) and
// told of every rename, join, departure and death, so that testing a name
// or finding the widget that bears it costs no walk over a tree of
// thousands of widgets. A tree outside an interface may repeat a name.
class WidgetNameIndex {
public:
    void add(Lwidget *w, const std::string &name);
    // Nothing when w is not listed under name.
    void remove(Lwidget *w, const std::string &name);
    // How many widgets bear name.
    size_t count(const std::string &name) const;
    // The one widget that bears name; null when none or several do.
    Lwidget *only(const std::string &name) const;

private:
    std::unordered_map<std::string, std::vector<Lwidget *>> byName;
};

#endif
