#ifndef QUORVEL_RECORDLIST_H
#define QUORVEL_RECORDLIST_H

#include <cstdlib>

// An ordered list that owns its elements and deletes them with itself. It
// takes one element per widget of an interface, so it grows geometrically.
template <class T>
class RecordList {
public:
    RecordList() = default;
    RecordList(const RecordList &) = delete;
    RecordList &operator=(const RecordList &) = delete;
    ~RecordList()
    {
        for (unsigned i = 0; i < count; i++)
            delete items[i];
        std::free(items);
    }

    // Appends t, which the list then owns.
    void add(T *t)
    {
        if (count == capacity) {
            capacity = capacity ? 2 * capacity : 16;
            items = static_cast<T **>(std::realloc(items, capacity * sizeof(T *)));
        }
        items[count++] = t;
    }

    unsigned getSize() const { return count; }
    T *operator[](unsigned i) const { return i < count ? items[i] : nullptr; }
    T *const *begin() const { return items; }
    T *const *end() const { return items + count; }

private:
    T **items = nullptr;
    unsigned count = 0;
    unsigned capacity = 0;
};

#endif
