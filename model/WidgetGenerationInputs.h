#ifndef QUORVEL_WIDGETGENERATIONINPUTS_H
#define QUORVEL_WIDGETGENERATIONINPUTS_H

#include <cstddef>
#include <utility>
#include <vector>

class InterfaceInfo;
class Lresource;
class Lwidget;
class WidgetInfo;

// What code generation needs of a widget tree: each widget's class,
// resources, quick help, callbacks and relations added to an interface's
// generation records as plain inputs.
class WidgetGenerationInputs {
public:
    // Adds top's subtree to the records in pre-order.
    static void fillInterfaceInfo(InterfaceInfo *info, Lwidget *top);
    // Adds those widgets, in that order, to the records; a relation is
    // added when it names one of them. With atCreation, a relation naming a
    // widget that comes before its source is given to the source when it is
    // made instead: setting it later costs the window round trips to the
    // server (a cascade's pane, a form attachment). Answers how many
    // relations were resolved.
    static size_t fillInterfaceInfo(InterfaceInfo *info, const std::vector<Lwidget *> &widgets,
                                    bool atCreation = false);

private:
    // w's own records; its set relations are kept in relations for the
    // caller to resolve.
    static WidgetInfo *addRecords(Lwidget *w, InterfaceInfo *info,
                                  std::vector<std::pair<Lwidget *, Lresource *>> &relations);
};

#endif
