#include "live/NamedViews.h"

#include <algorithm>

#include "live/WidgetView.h"
#include "model/Lwidget.h"

NamedViews::NamedViews(WidgetView *top)
{
    // No recursion: a tree may be as deep as a file allows. A view is
    // pushed twice: to be numbered, then, once its subtree is, to close it.
    std::vector<std::pair<WidgetView *, bool>> stack{{top, false}};
    size_t next = 0;
    while (!stack.empty()) {
        auto [view, closing] = stack.back();
        stack.pop_back();
        if (closing) {
            spans[view].second = next;
            continue;
        }
        spans[view].first = next;
        byName[view->getLwidget()->getName()].emplace_back(next, view);
        next++;
        stack.push_back({view, true});
        RefArray<WidgetView> &children = view->getChildren();
        for (unsigned i = children.getSize(); i-- > 0;)
            if (WidgetView *c = children[i])
                stack.push_back({c, false});
    }
}

Widget NamedViews::find(WidgetView *under, const char *name) const
{
    auto span = spans.find(under);
    auto bearers = name ? byName.find(name) : byName.end();
    if (span == spans.end() || bearers == byName.end())
        return nullptr;
    const auto &views = bearers->second;
    auto first = std::lower_bound(views.begin(), views.end(), span->second.first,
                                  [](const auto &view, size_t number) { return view.first < number; });
    return first != views.end() && first->first < span->second.second ? first->second->getWidget() : nullptr;
}
