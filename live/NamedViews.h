#ifndef QUORVEL_NAMEDVIEWS_H
#define QUORVEL_NAMEDVIEWS_H

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <X11/Intrinsic.h>

class WidgetView;

// The views of a tree of live views by the name of their widget, taken in
// one walk, so that giving every widget-valued resource of a large
// interface its live widget costs no walk per resource. The tree must not
// change while this is in use.
class NamedViews {
public:
    explicit NamedViews(WidgetView *top);

    // The live widget of the first view in pre-order of under's subtree
    // (under included) whose widget bears name, as
    // WidgetView::findNamedWidget finds it; null when none.
    Widget find(WidgetView *under, const char *name) const;

private:
    // Each view's number in pre-order and the number after its subtree's.
    std::unordered_map<WidgetView *, std::pair<size_t, size_t>> spans;
    // The views bearing each name, in pre-order, with their numbers.
    std::unordered_map<std::string, std::vector<std::pair<size_t, WidgetView *>>> byName;
};

#endif
