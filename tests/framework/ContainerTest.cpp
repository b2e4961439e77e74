/*
 * Tests Container: insertion order, removal, that elements stay owned by their callers, and how a
 * destroyed element leaves the container. Such an element leaves with a single update whose flags
 * are journaled as "4", after which the changed flag is set. They also test the changed flag and
 * the type-independent ContainerBase face with its error output. Probe and EarlyWatcher are views
 * on a container: Probe writes each update's flags to the file-wide journal, which SetUp clears
 * before each test, and EarlyWatcher records whether an earlier reference still reaches the
 * element.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Capture.h"
#include "framework/core/Container.h"
#include "framework/core/View.h"

namespace {

// Shared by all tests in this file; emptied in SetUp.
std::vector<std::string> journal;

class Elem : public Iconable {
public:
    explicit Elem(const char *name) : name(name) {}
    const char *getName() override { return name.c_str(); }
    const char *getClassName() override { return "Elem"; }
    std::string name;
};

class Other : public Iconable {
public:
    const char *getClassName() override { return "Other"; }
};

class Probe : public View {
public:
    explicit Probe(Model *m) : View(m) {}
    void update(unsigned long flags) override { journal.push_back(std::to_string(flags)); }
};

// Names in index order, joined by single spaces, read through the base class's at.
std::string names(ContainerBase &c)
{
    std::string s;
    for (unsigned i = 0; i < c.getSize(); i++)
        s += std::string(i ? " " : "") + c.at(i)->getName();
    return s;
}

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(ContainerTest, DeadElementLeavesWithOneChangeChildren)
{
    auto *c = new Container<Elem>;
    // The probe is a view on c through its View base and journals every update c sends.
    new Probe(c);
    Elem a("a"), b("b");
    Elem *x = new Elem("x");
    c->add(&a);
    c->add(&b);
    // insert puts x before b.
    c->insert(x, &b);
    EXPECT_EQ(names(*c), "a x b");
    // Removing an element that is no longer there returns 0 and changes nothing.
    EXPECT_EQ(c->remove(&a), 1);
    EXPECT_EQ(c->remove(&a), 0);
    c->insert(&a, &a);  // not an element: appended
    EXPECT_EQ(names(*c), "x b a");
    EXPECT_TRUE(journal.empty());  // the callers announce their own changes
    EXPECT_FALSE(c->getChangedFlag());

    // The container drops the dead element itself and sends exactly one update.
    delete x;
    EXPECT_EQ(journal, std::vector<std::string>{"4"});
    EXPECT_EQ(names(*c), "b a");
    EXPECT_TRUE(c->getChangedFlag());
    EXPECT_EQ((*c)[1], &a);

    delete c;  // the elements are not the container's
    EXPECT_STREQ(a.getName(), "a");
    EXPECT_STREQ(b.getName(), "b");
}

// The container announces a death while the dying element is still being
// destroyed: by then no reference reaches it, also one made before it
// joined (an older reference is told later).
class EarlyWatcher : public View {
public:
    EarlyWatcher(Model *m, Elem *e) : View(m), early(e) {}
    // Records, at each update, whether the reference taken before the element joined still reaches
    // it.
    void update(unsigned long) override { reachable.push_back(!early.isNil()); }
    Ref<Elem> early;
    std::vector<bool> reachable;
};

TEST_F(ContainerTest, ADeadElementIsUnreachableWhenItsDeathIsAnnounced)
{
    Container<Elem> c;
    Elem *x = new Elem("x");
    EarlyWatcher watcher(&c, x);
    c.add(x);
    delete x;
    EXPECT_EQ(watcher.reachable, std::vector<bool>{false});
}

TEST_F(ContainerTest, ChangedFlagCoversTheElements)
{
    Container<Elem> c;
    Elem a("a"), b("b");
    c.add(&a);
    c.add(&b);
    // A selection change of an element leaves the container's flag clear, while a name change sets
    // it. Resetting the container clears the elements' flags as well.
    b.changed(CHANGE_SELECT);
    EXPECT_FALSE(c.getChangedFlag());
    b.changed(CHANGE_NAME);
    EXPECT_TRUE(c.getChangedFlag());
    c.changed(CHANGE_NAME);
    c.resetChangedFlag();
    EXPECT_FALSE(c.getChangedFlag());
    EXPECT_FALSE(b.getChangedFlag());
}

TEST_F(ContainerTest, TypeIndependentFaceRefusesForeignElementsAndBadIndices)
{
    Container<Elem> c;
    ContainerBase &base = c;
    Elem a("a");
    Other o;
    base.cb_add(&a);
    // An element of another class is refused with the message for a null element, and the
    // container is left unchanged.
    Captured out = capture([&] { base.cb_add(&o); });
    EXPECT_EQ(out.err, "Fatal error: RefArray: try to add a NULL\n");
    EXPECT_EQ(names(c), "a");
    Iconable *beyond = &a;
    // An index past the end prints the bound check and yields null.
    out = capture([&] { beyond = base.at(1); });
    EXPECT_EQ(out.err, "bound checking: 1 >= 1\n");
    EXPECT_EQ(beyond, nullptr);
    EXPECT_STREQ(c.getClassName(), "Container");
}

}  // namespace
