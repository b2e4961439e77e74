#ifndef QUORVEL_TARRAY_H
#define QUORVEL_TARRAY_H

#include <cstdlib>

// Returns new storage of exactly count + 1 slots holding the old slots with
// value placed at index at; frees the old storage. Arrays here are short and
// keep their storage minimal.
template <class P>
P *growInsert(P *items, unsigned count, P value, unsigned at)
{
    P *grown = static_cast<P *>(malloc((count + 1) * sizeof(P)));
    for (unsigned i = 0; i < at; i++)
        grown[i] = items[i];
    grown[at] = value;
    for (unsigned i = at; i < count; i++)
        grown[i + 1] = items[i];
    free(items);
    return grown;
}

// Plain growable array of T pointers; never deletes its elements.
template <class T>
class TArray {
public:
    TArray() = default;
    TArray(const TArray<T> &other) { copyFrom(other); }
    TArray &operator=(const TArray<T> &other)
    {
        if (&other != this) {
            empty();
            copyFrom(other);
        }
        return *this;
    }
    ~TArray() { free(items); }

    unsigned getSize() const { return count; }

    void add(T *t) { place(t, count); }

    void insert(T *t, T *before)
    {
        unsigned at = 0;
        if (before)
            while (at < count && items[at] != before)
                at++;
        else
            at = count;
        place(t, at);
    }

    // Order is not kept: the last element takes the removed one's place.
    int remove(T *t)
    {
        for (unsigned i = 0; i < count; i++) {
            if (items[i] == t) {
                items[i] = items[--count];
                return 1;
            }
        }
        return 0;
    }

    T *operator[](unsigned i) const { return i < count ? items[i] : nullptr; }

    void empty()
    {
        free(items);
        items = nullptr;
        count = 0;
    }

protected:
    T **items = nullptr;
    unsigned count = 0;

private:
    void copyFrom(const TArray<T> &other)
    {
        for (unsigned i = 0; i < other.count; i++)
            add(other.items[i]);
    }

    void place(T *t, unsigned at)
    {
        items = growInsert(items, count, t, at);
        count++;
    }
};

// A TArray that sorts itself with T's static compare(const void *, const void *).
template <class T>
class TSortArray : public TArray<T> {
public:
    void sort()
    {
        if (this->count)
            qsort(this->items, this->count, sizeof(T *), T::compare);
    }
};

#endif
