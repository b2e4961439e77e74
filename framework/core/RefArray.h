#ifndef QUORVEL_REFARRAY_H
#define QUORVEL_REFARRAY_H

#include <cstdio>
#include <cstdlib>

#include "framework/core/Ref.h"
#include "framework/core/TArray.h"

// Ordered array of references owned by the array. With removeOnDelete on
// (the default) the cell of an element that dies leaves the array.
template <class T>
class RefArray : public Lobject {
public:
    RefArray() = default;
    RefArray(const RefArray<T> &other) : Lobject() { copyCells(other); }
    RefArray &operator=(const RefArray<T> &other)
    {
        if (&other != this) {
            empty();
            copyCells(other);
        }
        return *this;
    }
    ~RefArray() override { empty(); }

    unsigned getSize() const { return count; }

    void add(T *t)
    {
        if (!t) {
            fputs("Fatal error: RefArray: try to add a NULL\n", stderr);
            return;
        }
        place(new Ref<T>(t, this), count);
    }

    void insert(T *t, T *before)
    {
        if (!before) {
            add(t);
            return;
        }
        if (!t) {
            fputs("Fatal error: RefArray: try to insert a NULL\n", stderr);
            return;
        }
        unsigned at = 0;
        while (at < count && !(*items[at] == before))
            at++;
        place(new Ref<T>(t, this), at);
    }

    int remove(T *t)
    {
        for (unsigned i = 0; i < count; i++) {
            if (*items[i] == t) {
                dropCell(i);
                return 1;
            }
        }
        return 0;
    }

    Ref<T> &operator[](unsigned i)
    {
        if (i >= count) {
            fprintf(stderr, "bound checking: %d >= %d\n", (int)i, (int)count);
            return nilCell();
        }
        return *items[i];
    }

    void empty()
    {
        Ref<T> **old = items;
        unsigned n = count;
        items = nullptr;
        count = 0;
        for (unsigned i = 0; i < n; i++)
            delete old[i];
        free(old);
    }

    void setRemoveOnDelete(int on) { removeOnDelete = on; }

    void delNotify(BaseRef *ref) override
    {
        if (!removeOnDelete)
            return;
        for (unsigned i = 0; i < count; i++) {
            if (items[i] == ref) {
                dropCell(i);
                return;
            }
        }
    }

protected:
    // Told after the cell at index left through remove or its element's
    // death; the later cells have moved down by one.
    virtual void cellDropped(unsigned) {}

private:
    void copyCells(const RefArray<T> &other)
    {
        for (unsigned i = 0; i < other.count; i++)
            place(new Ref<T>((T *)*other.items[i], this), count);
    }

    void place(Ref<T> *cell, unsigned at)
    {
        items = growInsert(items, count, cell, at);
        count++;
    }

    void dropCell(unsigned i)
    {
        Ref<T> *cell = items[i];
        for (unsigned j = i + 1; j < count; j++)
            items[j - 1] = items[j];
        count--;
        delete cell;
        cellDropped(i);
    }

    // Handed out, nil, for a bad index; one for all arrays of T, so that an
    // array (every model holds one for its views) stays small.
    static Ref<T> &nilCell()
    {
        static Ref<T> *cell = new Ref<T>;
        *cell = nullptr;
        return *cell;
    }

    Ref<T> **items = nullptr;
    unsigned count = 0;
    int removeOnDelete = 1;
};

#endif
