#include "framework/core/Model.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/core/View.h"

Model::~Model()
{
    if (!own)
        return;
    // A copy, so that a view whose destructor takes other views along
    // cannot shift the walk.
    RefArray<View> doomed(own->views);
    doomed.setRemoveOnDelete(0);
    for (unsigned i = doomed.getSize(); i-- > 0;) {
        View *v = doomed[i];
        if (v && v->destroyFromModel())
            delete v;
    }
    clearViewData();
    free(own->viewDataText);
    delete own;
}

Model::Parts &Model::parts()
{
    if (!own)
        own = new Parts(this);
    return *own;
}

namespace {

// A delivery of a change in progress: the model's index of the next view to
// tell. Deliveries nest when an update changes a model, the same or another.
struct Delivery {
    Model *model;
    unsigned next;
    Delivery *outer;
};

Delivery *deliveries = nullptr;

}  // namespace

void Model::changed(unsigned long flags)
{
    if (flags != CHANGE_SELECT)
        changedFlag = 1;
    if (!own)
        return;
    // Views may die, leave or join while others are updated: the cursor
    // follows the list as it changes, and a view that joins comes at its
    // end. A view's update may also delete this model: then stop.
    Ref<Model> alive(this);
    Delivery delivery = {this, 0, deliveries};
    deliveries = &delivery;
    while (!alive.isNil() && delivery.next < own->views.getSize()) {
        View *v = own->views[delivery.next++];
        if (v)
            v->updateFromModel(flags);
    }
    deliveries = delivery.outer;
}

void Model::ViewList::cellDropped(unsigned index)
{
    for (Delivery *d = deliveries; d; d = d->outer)
        if (d->model == model && index < d->next)
            d->next--;
}

void Model::view_opened(View *v)
{
    parts().views.add(v);
}

int Model::view_closed(View *v)
{
    return own ? own->views.remove(v) : 0;
}

RefArray<View> Model::view_with_name(const char *name)
{
    RefArray<View> found;
    for (unsigned i = 0; own && i < own->views.getSize(); i++) {
        View *v = own->views[i];
        if (v && strcmp(v->getName(), name) == 0)
            found.add(v);
    }
    return found;
}

Model::ViewData *Model::findViewData(View *v, const char *key, ViewDataType type)
{
    const char *viewName = v->getName();
    for (unsigned i = 0; own && i < own->viewData.getSize(); i++) {
        ViewData *d = own->viewData[i];
        if (d->type == type && strcmp(d->key, key) == 0 && strcmp(d->viewName, viewName) == 0)
            return d;
    }
    return nullptr;
}

void Model::appendViewData(const char *viewName, const char *key, ViewDataType type, long value)
{
    ViewData *d = new ViewData;
    d->viewName = strdup(viewName);
    d->key = strdup(key);
    d->type = type;
    d->size = 0;
    if (type == BOOLEAN)
        d->value.boolean = (char)value;
    else
        d->value.number = value;
    parts().viewData.add(d);
}

char Model::getVDBoolean(View *v, const char *key, char &value)
{
    ViewData *d = findViewData(v, key, BOOLEAN);
    if (d)
        value = d->value.boolean;
    return d != nullptr;
}

char Model::getVDLong(View *v, const char *key, long &value)
{
    ViewData *d = findViewData(v, key, LONG);
    if (d)
        value = d->value.number;
    return d != nullptr;
}

void Model::setVDBoolean(View *v, const char *key, char value)
{
    if (ViewData *d = findViewData(v, key, BOOLEAN))
        d->value.boolean = value;
    else
        appendViewData(v->getName(), key, BOOLEAN, value);
}

void Model::setVDLong(View *v, const char *key, long value)
{
    if (ViewData *d = findViewData(v, key, LONG))
        d->value.number = value;
    else
        appendViewData(v->getName(), key, LONG, value);
}

void Model::clearViewData()
{
    if (!own)
        return;
    for (unsigned i = 0; i < own->viewData.getSize(); i++) {
        ViewData *d = own->viewData[i];
        free(d->viewName);
        free(d->key);
        delete d;
    }
    own->viewData.empty();
}

// Appends to the view-data text, growing its buffer as needed.
void Model::appendText(const char *format, ...)
{
    char *&viewDataText = own->viewDataText;
    size_t &viewDataTextSize = own->viewDataTextSize;
    size_t used = strlen(viewDataText);
    for (;;) {
        va_list args;
        va_start(args, format);
        int n = vsnprintf(viewDataText + used, viewDataTextSize - used, format, args);
        va_end(args);
        if (n < 0)
            return;
        if (used + (size_t)n < viewDataTextSize)
            return;
        viewDataText[used] = '\0';
        viewDataTextSize = (used + n + 1) * 2;
        viewDataText = static_cast<char *>(realloc(viewDataText, viewDataTextSize));
    }
}

char *Model::getViewData()
{
    Parts &p = parts();
    if (!p.viewDataText) {
        p.viewDataTextSize = 256;
        p.viewDataText = static_cast<char *>(malloc(p.viewDataTextSize));
    }
    p.viewDataText[0] = '\0';
    for (unsigned i = 0; i < p.viewData.getSize(); i++) {
        ViewData *d = p.viewData[i];
        if (d->type == BOOLEAN)
            appendText("BOOLEAN %s %s %s ", d->viewName, d->key, d->value.boolean ? "TRUE" : "FALSE");
        else if (d->type == LONG)
            appendText("LONG %s %s %ld ", d->viewName, d->key, d->value.number);
    }
    return p.viewDataText;
}

namespace {

const char *skipSpace(const char *p)
{
    while (*p && isspace((unsigned char)*p))
        p++;
    return p;
}

// Copies the word at p (at most limit characters of it) into word and
// returns the position after the whole word; an empty word means the end.
// A word cut at its limit is told in one line naming the field.
const char *readWord(const char *p, char *word, size_t limit, const char *field)
{
    size_t n = 0;
    bool cut = false;
    while (*p && !isspace((unsigned char)*p)) {
        if (n < limit)
            word[n++] = *p;
        else
            cut = true;
        p++;
    }
    word[n] = '\0';
    if (cut)
        fprintf(stderr, "Warning: view data: %s cut at %zu characters.\n", field, limit);
    return p;
}

bool readNumber(const char *word, long &value)
{
    if (!*word)
        return false;
    char *end;
    errno = 0;
    value = strtol(word, &end, 10);
    return *end == '\0' && errno == 0;
}

}  // namespace

void Model::parseViewData(const char *text)
{
    clearViewData();
    if (!text)
        return;
    const char *p = skipSpace(text);
    while (*p) {
        char keyword[16], viewName[256], key[256], value[64];
        p = skipSpace(readWord(p, keyword, 15, "keyword"));
        if (!*p)
            break;  // a keyword with nothing after it
        const char *rest = p;
        p = skipSpace(readWord(p, viewName, 255, "view name"));
        p = skipSpace(readWord(p, key, 255, "key"));
        p = skipSpace(readWord(p, value, 63, "value"));
        bool complete = value[0] != '\0';
        long number;
        if (strcmp(keyword, "BOOLEAN") == 0) {
            if (complete)
                appendViewData(viewName, key, BOOLEAN, strcmp(value, "TRUE") == 0);
        } else if (strcmp(keyword, "LONG") == 0) {
            if (complete && readNumber(value, number))
                appendViewData(viewName, key, LONG, number);
        } else {
            fprintf(stderr, "parse error: near %s\n", rest);
        }
    }
}
