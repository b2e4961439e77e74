#ifndef QUORVEL_REFARRAY_H
#define QUORVEL_REFARRAY_H

#include <cstdio>
#include <cstdlib>

#include "framework/core/Ref.h"
#include "framework/core/TArray.h"

// Ordered array of references owned by the array. With removeOnDelete on
// (the default) the cell of an element that dies leaves the array. A cell
// knows its place and a cell leaves or joins by moving the shorter side of
// the array, so that the elements of a large tree dying one by one, from
// either end, leave their arrays in constant time each.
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
        place(new Cell(t, this), count);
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
        while (at < count && !(*store[first + at] == before))
            at++;
        place(new Cell(t, this), at);
    }

    int remove(T *t)
    {
        for (unsigned i = 0; i < count; i++) {
            if (*store[first + i] == t) {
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
        return *store[first + i];
    }

    void empty()
    {
        Cell **old = store;
        unsigned from = first, n = count;
        store = nullptr;
        first = count = capacity = 0;
        for (unsigned i = 0; i < n; i++)
            delete old[from + i];
        free(old);
    }

    void setRemoveOnDelete(int on) { removeOnDelete = on; }

    void delNotify(BaseRef *ref) override
    {
        if (!removeOnDelete)
            return;
        // Only the array's own cells tell it.
        Cell *cell = static_cast<Cell *>(ref);
        unsigned i = cell->slot - first;
        if (cell->slot >= first && i < count && store[cell->slot] == cell)
            dropCell(i);
    }

protected:
    // Told after the cell at index left through remove or its element's
    // death; the later cells have moved down by one.
    virtual void cellDropped(unsigned) {}

private:
    // A reference that knows its slot in the storage.
    struct Cell : Ref<T> {
        Cell(T *t, Lobject *owner) : Ref<T>(t, owner) {}
        unsigned slot = 0;
    };

    void copyCells(const RefArray<T> &other)
    {
        for (unsigned i = 0; i < other.count; i++)
            place(new Cell((T *)*other.store[other.first + i], this), count);
    }

    static void put(Cell **to, unsigned slot, Cell *cell)
    {
        to[slot] = cell;
        cell->slot = slot;
    }

    void place(Cell *cell, unsigned at)
    {
        if (at < count / 2 && first > 0) {
            for (unsigned s = first; s < first + at; s++)
                put(store, s - 1, store[s]);
            first--;
        } else {
            if (first + count == capacity)
                makeRoom();
            for (unsigned s = first + count; s-- > first + at;)
                put(store, s + 1, store[s]);
        }
        put(store, first + at, cell);
        count++;
    }

    void dropCell(unsigned i)
    {
        Cell *cell = store[first + i];
        if (i < count / 2) {
            for (unsigned s = first + i; s-- > first;)
                put(store, s + 1, store[s]);
            first++;
        } else {
            for (unsigned s = first + i + 1; s < first + count; s++)
                put(store, s - 1, store[s]);
        }
        count--;
        delete cell;
        cellDropped(i);
    }

    // Room after the last cell: the cells move to the start of the storage,
    // which doubles unless the cells that left the front freed half of it
    // (so that cells joining at the end and leaving at the front keep it
    // bounded).
    void makeRoom()
    {
        unsigned size = capacity == 0 ? 4 : first >= capacity / 2 ? capacity : capacity * 2;
        Cell **to = size == capacity ? store : static_cast<Cell **>(malloc(size * sizeof(Cell *)));
        for (unsigned i = 0; i < count; i++)
            put(to, i, store[first + i]);
        if (to != store)
            free(store);
        store = to;
        capacity = size;
        first = 0;
    }

    // Handed out, nil, for a bad index; one for all arrays of T, so that an
    // array (every model holds one for its views) stays small.
    static Ref<T> &nilCell()
    {
        static Ref<T> *cell = new Ref<T>;
        *cell = nullptr;
        return *cell;
    }

    Cell **store = nullptr;
    unsigned first = 0;     // the slot of the first cell
    unsigned count = 0;
    unsigned capacity = 0;  // slots in store
    int removeOnDelete = 1;
};

#endif
