#ifndef QUORVEL_WIDGETTREEVIEW_H
#define QUORVEL_WIDGETTREEVIEW_H

#include "framework/TreeView.h"

class Lwidget;

// A tree of widgets: each node's popup menu and double click are those of
// a WidgetController.
class WidgetTreeView : public TreeView {
public:
    // A null prototype means plain node rows.
    WidgetTreeView(Lwidget *root, Widget parent, TreeNodeView *prototype);

    Controller *getController(SensitiveRec *item) override;
};

#endif
