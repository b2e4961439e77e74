#ifndef QUORVEL_VIEW_H
#define QUORVEL_VIEW_H

#include "framework/core/Model.h"

// Observer of one model. Inside an update transaction the updates of a view
// are collected and delivered once, with the flags OR-ed, at its end.
class View : public Lobject {
public:
    explicit View(Model *m);
    View(const View &) = delete;
    View &operator=(const View &) = delete;
    ~View() override = default;

    void changeModel(Model *m);

    virtual void updateFromModel(unsigned long flags);
    virtual void update(unsigned long flags) = 0;
    virtual void refresh() {}
    virtual const char *getName() { return "unnamed"; }
    virtual bool destroyFromModel() { return true; }

    void needRefresh();

    static void transactionBegin();
    static void transactionEnd();

protected:
    Ref<Model> model;

private:
    static void runRefreshes();
    // The queues live until the process ends: models held in static objects
    // are changed as they die at exit.
    static RefArray<View> &pendingUpdateViews();
    static RefArray<View> &refreshViews();

    static char waitForUpdate;

    unsigned long pendingFlags = 0;
    char queued = 0;  // in pendingUpdateViews, not yet delivered
};

#endif
