#include "designfile/YRecords.h"

#include <cstdlib>
#include <cstring>

#include "framework/core/ReplaceAll.h"

namespace {

template <class T>
T *zeroed()
{
    return static_cast<T *>(calloc(1, sizeof(T)));
}

}  // namespace

_YResource *new_resource() { return zeroed<_YResource>(); }
_YMethod *new_method() { return zeroed<_YMethod>(); }
_YInterface *new_interface() { return zeroed<_YInterface>(); }
_YModule *new_module() { return zeroed<_YModule>(); }

_YWidget *new_widget()
{
    _YWidget *w = zeroed<_YWidget>();
    if (w)
        w->helpid = -1;
    return w;
}

void free_YWidget(_YWidget *w)
{
    // No recursion and no memory of its own, however deep the tree. A widget
    // with children gives its place to its first child: the widget becomes
    // that child's next sibling and takes the child's siblings as its own
    // children. A widget without children is freed and its next one follows.
    // A widget gives its place once per child it has: the time is linear.
    while (w) {
        if (_YWidget *first = w->child) {
            w->child = first->next;
            first->next = w;
            w = first;
            continue;
        }
        for (_YResource *r = w->resources; r;) {
            _YResource *next = r->next;
            free(r->value);
            free(r);
            r = next;
        }
        _YWidget *next = w->next;
        free(w->viewdata);
        free(w);
        w = next;
    }
}

void free_YResult(_YResult *r)
{
    if (!r)
        return;
    free_YWidget(r->root);
    for (_YMethod *m = r->methods; m;) {
        _YMethod *next = m->next;
        free(m->text);
        free(m);
        m = next;
    }
    for (_YInterface *i = r->interfaces; i;) {
        _YInterface *next = i->next;
        free(i);
        i = next;
    }
    for (_YModule *m = r->modules; m;) {
        _YModule *next = m->next;
        free(m);
        m = next;
    }
    free(r);
}

char *m_strcpy(char **dst, const char *src)
{
    // Copy before freeing: src may be *dst itself.
    char *copy = strdup(src);
    free(*dst);
    *dst = copy;
    return copy;
}

char *cpyAndReplace(const char *s, const char *pattern, const char *text)
{
    static char *result = nullptr;
    char *out = replaceAll(s, pattern, text);
    if (!out)
        return nullptr;
    // Freed only now: s may be the previous result.
    free(result);
    result = out;
    return result;
}
