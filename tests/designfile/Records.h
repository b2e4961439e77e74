/*
 * Hand-built design-file records for tests. ResultPtr frees a _YResult with free_YResult, and
 * setField fills the fixed char arrays. makeWidget, addResource and addChild build widgets and
 * append to their lists in call order.
 */
#ifndef QUORVEL_TEST_RECORDS_H
#define QUORVEL_TEST_RECORDS_H

#include <cstring>
#include <memory>
#include <string>

#include "designfile/YRecords.h"

struct ResultFree {
    void operator()(_YResult *r) const { free_YResult(r); }
};
using ResultPtr = std::unique_ptr<_YResult, ResultFree>;

inline ResultPtr newResult()
{
    return ResultPtr(static_cast<_YResult *>(calloc(1, sizeof(_YResult))));
}

template <size_t N>
void setField(char (&field)[N], const std::string &text)
{
    /* Writes at most N-1 characters plus the terminator, cutting longer text; the "%s" format
       keeps any percent sign in text literal. */
    snprintf(field, N, "%s", text.c_str());
}

inline _YWidget *makeWidget(const char *name, const char *className, int helpid = -1,
                            const char *quickhelp = "", const char *viewdata = "")
{
    _YWidget *w = new_widget();
    setField(w->name, name);
    setField(w->className, className);
    setField(w->managed, "TRUE");
    setField(w->quickhelp, quickhelp);
    w->helpid = helpid;
    m_strcpy(&w->viewdata, viewdata);
    return w;
}

inline _YResource *addResource(_YWidget *w, const char *name, const char *value, const char *type)
{
    _YResource *r = new_resource();
    setField(r->name, name);
    m_strcpy(&r->value, value);
    setField(r->type, type);
    /* Walking the next pointers by address appends to an empty list and to a long one alike. */
    _YResource **tail = &w->resources;
    while (*tail)
        tail = &(*tail)->next;
    *tail = r;
    return r;
}

inline void addChild(_YWidget *parent, _YWidget *child)
{
    _YWidget **tail = &parent->child;
    while (*tail)
        tail = &(*tail)->next;
    *tail = child;
}

#endif
