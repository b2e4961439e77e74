#ifndef QUORVEL_TARRAY_H
#define QUORVEL_TARRAY_H

#include <cstdlib>
#include <cstring>

// The storage an array of count slots holds: none for an empty array, else
// the next power of two from 4. Arrays never shrink their storage but to
// nothing, so a full array by this rule is one whose storage must grow:
// appending n elements then costs time linear in n.
inline unsigned arrayCapacity(unsigned count)
{
    unsigned capacity = count ? 4 : 0;
    while (capacity < count)
        capacity *= 2;
    return capacity;
}

// Places value at index at of the count slots of items, growing the storage
// (which may move) when it is full; returns the storage.
template <class P>
P *growInsert(P *items, unsigned count, P value, unsigned at)
{
    if (count == arrayCapacity(count))
        items = static_cast<P *>(realloc(items, arrayCapacity(count + 1) * sizeof(P)));
    memmove(items + at + 1, items + at, (count - at) * sizeof(P));
    items[at] = value;
    return items;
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
