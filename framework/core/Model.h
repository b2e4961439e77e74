#ifndef QUORVEL_MODEL_H
#define QUORVEL_MODEL_H

#include "framework/core/ChangeFlags.h"
#include "framework/core/RefArray.h"
#include "framework/core/TArray.h"

class View;

// Observable object: announces changes to its views and keeps per-view
// settings (view data) that are saved with it as text.
class Model : public Lobject {
public:
    enum ViewDataType { BOOLEAN = 0, LONG = 1, STRING = 2, BYTES = 3 };

    struct ViewData {
        char *viewName;
        char *key;
        ViewDataType type;
        unsigned long size;
        union {
            char boolean;
            long number;
        } value;
    };

    Model() = default;
    Model(const Model &) = delete;
    Model &operator=(const Model &) = delete;
    ~Model() override;

    virtual void changed(unsigned long flags);
    virtual char getChangedFlag() { return changedFlag; }
    virtual void resetChangedFlag() { changedFlag = 0; }

    void view_opened(View *v);
    int view_closed(View *v);
    RefArray<View> view_with_name(const char *name);

    char getVDBoolean(View *v, const char *key, char &value);
    char getVDLong(View *v, const char *key, long &value);
    void setVDBoolean(View *v, const char *key, char value);
    void setVDLong(View *v, const char *key, long value);

    // Text form of all settings, valid until the next call.
    char *getViewData();
    void parseViewData(const char *text);

private:
    // The views in the order they joined. Each delivery of a change walks it
    // with a cursor of its own, which a cell dropped before it moves back.
    class ViewList : public RefArray<View> {
    public:
        explicit ViewList(Model *model) : model(model) {}

    protected:
        void cellDropped(unsigned index) override;

    private:
        Model *model;
    };
    // The views and the view data, made when the first is added: most models
    // (every resource of every widget) never get either, and stay small.
    struct Parts {
        explicit Parts(Model *model) : views(model) {}
        ViewList views;
        TArray<ViewData> viewData;
        char *viewDataText = nullptr;
        size_t viewDataTextSize = 0;
    };
    Parts &parts();

    ViewData *findViewData(View *v, const char *key, ViewDataType type);
    void appendViewData(const char *viewName, const char *key, ViewDataType type, long value);
    void clearViewData();
    void appendText(const char *format, ...);

    Parts *own = nullptr;
    char changedFlag = 0;
};

#endif
