#ifndef QUORVEL_WIDGETBROWSE_H
#define QUORVEL_WIDGETBROWSE_H

#include "framework/KivView.h"
#include "framework/core/Ref.h"
#include "framework/core/RefArray.h"

class Lwidget;
class TreeView;

// The window that shows the subtree of one widget in a widget tree, titled
// with the widget's name and class. There is at most one per widget; it is
// a view of the widget, so it goes with it, and its size is kept in the
// widget's view settings.
class WidgetBrowse : public KivView {
public:
    // Builds the window (not opened) and joins the browsers.
    explicit WidgetBrowse(Lwidget *w);
    WidgetBrowse(const WidgetBrowse &) = delete;
    WidgetBrowse &operator=(const WidgetBrowse &) = delete;
    // Closes the window and deletes the tree.
    ~WidgetBrowse() override;

    // CHANGE_NAME retitles the window.
    void update(unsigned long flags) override;
    // "BrowseClose": closes the window and deletes the browser.
    void act(const char *name) override;
    char saveSize() override { return 1; }

    // The browser of w (made when there is none), opened and raised.
    static WidgetBrowse *showBrowser(Lwidget *w);

    Lwidget *getLwidget() { return lwidget; }
    TreeView *getTreeView() { return treeView; }

    // The window's lines of the built-in resource text.
    static const char *const builtInResources;

private:
    static RefArray<WidgetBrowse> &allViews();

    Lwidget *lwidget;
    Ref<TreeView> treeView;  // owned
    Widget button = nullptr;
};

#endif
