/*
 * Delivers model changes to views either directly or, between transactionBegin and transactionEnd,
 * through a process-wide queue that gives each view one update with its flags OR-ed. Refresh
 * requests are gathered in a second queue, which runs after each direct update and at each
 * transaction's end. Each queue is emptied before its views run.
 */
#include "framework/core/View.h"

char View::waitForUpdate = 0;

RefArray<View> &View::pendingUpdateViews()
{
    static RefArray<View> *queue = new RefArray<View>;
    return *queue;
}

RefArray<View> &View::refreshViews()
{
    static RefArray<View> *queue = new RefArray<View>;
    return *queue;
}

namespace {

void addOnce(RefArray<View> &queue, View *v)
{
    // A linear search, so a view gets one refresh however often it calls needRefresh before the
    // queue runs.
    for (unsigned i = 0; i < queue.getSize(); i++)
        if (queue[i] == v)
            return;
    queue.add(v);
}

}  // namespace

View::View(Model *m) : model(m)
{
    if (m)
        m->view_opened(this);
}

void View::changeModel(Model *m)
{
    if (Model *old = model)
        old->view_closed(this);
    model = m;
    if (m)
        m->view_opened(this);
}

void View::updateFromModel(unsigned long flags)
{
    if (waitForUpdate) {
        pendingFlags |= flags;
        // queued keeps the view in the list once, while its flags still add up in pendingFlags.
        if (!queued) {
            queued = 1;
            pendingUpdateViews().add(this);
        }
        return;
    }
    update(flags);
    runRefreshes();
}

void View::needRefresh()
{
    addOnce(refreshViews(), this);
}

void View::transactionBegin()
{
    waitForUpdate = 1;
}

void View::transactionEnd()
{
    // Cleared first, so updates caused by the deliveries reach their views at once instead of
    // being queued again.
    waitForUpdate = 0;
    // Work on a copy: an update may delete views that are still queued.
    RefArray<View> due(pendingUpdateViews());
    due.setRemoveOnDelete(0);
    pendingUpdateViews().empty();
    for (unsigned i = 0; i < due.getSize(); i++) {
        View *v = due[i];
        // A transaction run inside an update may have delivered it already.
        if (!v || !v->queued)
            continue;
        unsigned long flags = v->pendingFlags;
        v->pendingFlags = 0;
        v->queued = 0;
        v->update(flags);
    }
    runRefreshes();
}

void View::runRefreshes()
{
    RefArray<View> due(refreshViews());
    due.setRemoveOnDelete(0);
    refreshViews().empty();
    for (unsigned i = 0; i < due.getSize(); i++)
        if (View *v = due[i])
            v->refresh();
}
