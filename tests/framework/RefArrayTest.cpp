#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/Capture.h"
#include "framework/core/RefArray.h"
#include "framework/core/TArray.h"

namespace {

struct Item : Lobject {
    explicit Item(int id) : id(id) {}
    int id;
    static int compare(const void *a, const void *b)
    {
        return (*static_cast<Item *const *>(a))->id - (*static_cast<Item *const *>(b))->id;
    }
};

std::string ids(RefArray<Item> &a)
{
    std::string s;
    for (unsigned i = 0; i < a.getSize(); i++)
        s += a[i].isNil() ? "-" : std::to_string(a[i]->id);
    return s;
}

TEST(RefArray, DeadElementLeavesEveryArray)
{
    Item *one = new Item(1), *two = new Item(2), *three = new Item(3);
    RefArray<Item> a, b;
    for (Item *i : {one, two, three}) {
        a.add(i);
        b.insert(i, one);  // 2 3 1... each before one
    }
    EXPECT_EQ(ids(a), "123");
    EXPECT_EQ(ids(b), "231");
    delete two;
    EXPECT_EQ(ids(a), "13");
    EXPECT_EQ(ids(b), "31");
    delete one;
    delete three;
    EXPECT_EQ(a.getSize(), 0u);
}

TEST(RefArray, DeleteThroughACellDropsTheCellItCameFrom)
{
    RefArray<Item> a, watcher;
    Item *one = new Item(1), *two = new Item(2);
    a.add(one);
    a.add(two);
    watcher.add(two);
    a[1].Delete();  // the cell is deleted while its own Delete runs
    EXPECT_EQ(ids(a), "1");
    EXPECT_EQ(watcher.getSize(), 0u);
    a[0].Delete();
    EXPECT_EQ(a.getSize(), 0u);
}

TEST(RefArray, WithoutRemoveOnDeleteADeadElementLeavesANilCell)
{
    Item *one = new Item(1), two(2);
    RefArray<Item> a;
    a.setRemoveOnDelete(0);
    a.add(one);
    a.add(&two);
    delete one;
    EXPECT_EQ(ids(a), "-2");

    RefArray<Item> copy(a);  // a copy removes on delete again
    EXPECT_EQ(ids(copy), "-2");
    Item *three = new Item(3);
    copy.add(three);
    a.add(three);
    delete three;
    EXPECT_EQ(ids(copy), "-2");
    EXPECT_EQ(ids(a), "-2-");
}

TEST(RefArray, InsertAndRemove)
{
    Item one(1), two(2), three(3), four(4);
    RefArray<Item> a;
    a.insert(&one, nullptr);   // a null "before" appends
    a.insert(&two, &one);      // before the first: index 0
    a.insert(&three, &four);   // absent "before": appended
    a.add(&two);
    EXPECT_EQ(ids(a), "2132");
    EXPECT_EQ(a.remove(&two), 1);  // the first occurrence only
    EXPECT_EQ(ids(a), "132");
    EXPECT_EQ(a.remove(&four), 0);
    EXPECT_EQ(ids(a), "132");
}

TEST(RefArray, BadAddsAndIndexesAreReportedAndChangeNothing)
{
    Item one(1);
    RefArray<Item> a;
    a.add(&one);
    Captured c = capture([&] {
        a.add(nullptr);
        a.insert(nullptr, &one);
        a.insert(nullptr, nullptr);
        EXPECT_TRUE(a[1].isNil());
        EXPECT_TRUE(a[7].isNil());
    });
    EXPECT_EQ(c.err,
              "Fatal error: RefArray: try to add a NULL\n"
              "Fatal error: RefArray: try to insert a NULL\n"
              "Fatal error: RefArray: try to add a NULL\n"
              "bound checking: 1 >= 1\n"
              "bound checking: 7 >= 1\n");
    EXPECT_EQ(ids(a), "1");
}

TEST(RefArray, AssignmentCopiesTargetsAndSurvivesSelfAssignment)
{
    Item one(1), two(2);
    RefArray<Item> a, b;
    a.add(&one);
    a.add(&two);
    b.add(&two);
    b.setRemoveOnDelete(0);
    b = a;
    EXPECT_EQ(ids(b), "12");
    RefArray<Item> &alias = b;
    b = alias;
    EXPECT_EQ(ids(b), "12");
    Item *three = new Item(3);
    b.add(three);
    delete three;  // assignment kept b's own removeOnDelete
    EXPECT_EQ(ids(b), "12-");
}

// Records the index each dropped cell had.
struct DropLog : RefArray<Item> {
    std::vector<unsigned> dropped;
    void cellDropped(unsigned index) override { dropped.push_back(index); }
};

std::vector<int> idList(RefArray<Item> &a)
{
    std::vector<int> list;
    for (unsigned i = 0; i < a.getSize(); i++)
        list.push_back(a[i].isNil() ? -1 : a[i]->id);
    return list;
}

// Cells join and leave anywhere, by death and by remove, in a long mixed
// sequence that lets the array grow and shrink, so that its storage grows
// and is compacted: the order and the indexes told stay those of a plain
// list.
TEST(RefArray, CellsJoinAndLeaveAnywhereInOrder)
{
    unsigned seed = 12345;
    auto random = [&seed](unsigned below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    DropLog a;
    std::vector<int> expected;
    std::vector<unsigned> droppedExpected;
    for (int step = 0; step < 4000; step++) {
        unsigned size = unsigned(expected.size());
        // Grows to about 60 cells and shrinks back, over and over.
        bool growing = step / 500 % 2 == 0;
        bool joins = size == 0 || random(10) < (growing ? 7u : 3u);
        // Ends are where trees die and grow: half the cases there.
        unsigned at = random(2) ? random(size + 1) : random(2) ? 0 : size;
        if (joins) {
            Item *item = new Item(step);
            if (at >= size)
                a.add(item);
            else
                a.insert(item, a[at]);
            expected.insert(expected.begin() + std::min(at, size), step);
            continue;
        }
        at = std::min(at, size - 1);
        Item *item = a[at];
        if (random(2)) {
            EXPECT_EQ(a.remove(item), 1);
        }
        delete item;  // drops the cell unless removed before
        expected.erase(expected.begin() + at);
        droppedExpected.push_back(at);
        ASSERT_EQ(idList(a), expected) << "step " << step;
    }
    EXPECT_EQ(a.dropped, droppedExpected);
    while (a.getSize() > 0)
        delete (Item *)a[0];
}

TEST(TArray, GrowsInsertsAndRemovesByMovingTheLast)
{
    Item one(1), two(2), three(3), four(4);
    TArray<Item> a;
    EXPECT_EQ(a[0], nullptr);
    a.add(&one);
    a.add(nullptr);
    a.add(&three);
    a.insert(&two, &three);
    a.insert(&four, &two);
    EXPECT_EQ(a.getSize(), 5u);
    EXPECT_EQ(a[1], nullptr);
    EXPECT_EQ(a[2], &four);
    EXPECT_EQ(a[3], &two);
    EXPECT_EQ(a[5], nullptr);
    EXPECT_EQ(a.remove(&one), 1);
    EXPECT_EQ(a[0], &three);
    EXPECT_EQ(a.getSize(), 4u);
    EXPECT_EQ(a.remove(&one), 0);
    Item absent(0);
    a.insert(&one, nullptr);  // appends, even with a null element present
    a.insert(&two, &absent);  // appends
    EXPECT_EQ(a[1], nullptr);
    EXPECT_EQ(a[4], &one);
    EXPECT_EQ(a[5], &two);

    TArray<Item> copy;
    copy = a;
    copy = copy;
    EXPECT_EQ(copy.getSize(), 6u);
    EXPECT_EQ(copy[0], &three);
}

TEST(TSortArray, SortsWithTheElementCompare)
{
    Item one(1), two(2), three(3);
    TSortArray<Item> a;
    a.sort();
    EXPECT_EQ(a.getSize(), 0u);
    a.add(&three);
    a.add(&one);
    a.add(&two);
    a.sort();
    EXPECT_EQ(a[0], &one);
    EXPECT_EQ(a[1], &two);
    EXPECT_EQ(a[2], &three);
}

}  // namespace
