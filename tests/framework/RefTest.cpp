/*
 * These tests pin down how Ref ties a reference to its target and what happens when the target
 * dies. Each Ref links into its target's list, and deleting the target nils every reference and
 * calls delNotify on each owner. Owner appends its name to a shared log, so the log shows which
 * owners were told and in what order. Owners may also delete references while being told.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Capture.h"
#include "framework/core/Ref.h"

namespace {

// A target with nothing of its own, so only Lobject's reference handling is exercised.
struct Thing : Lobject {};

// Owner of references that logs, and may react to, each notification.
struct Owner : Lobject {
    explicit Owner(std::vector<std::string> &log, const char *name) : log(log), name(name) {}
    // The name is logged before the reaction runs, so the log keeps notification order even when
    // the reaction deletes references.
    void delNotify(BaseRef *ref) override
    {
        log.push_back(name);
        if (onNotify)
            onNotify(ref);
    }
    std::vector<std::string> &log;
    std::string name;
    std::function<void(BaseRef *)> onNotify;
};

// older links first, so newest-first order logs "b" then "a". ownerless has no owner and logs
// nothing, but is still nilled.
TEST(Ref, DeathMakesEveryReferenceNilAndTellsOwnersNewestFirst)
{
    std::vector<std::string> log;
    Owner a(log, "a"), b(log, "b");
    Thing *t = new Thing;
    Ref<Thing> older(t, &a), newer(t, &b), ownerless(t, nullptr);
    delete t;
    EXPECT_TRUE(older.isNil());
    EXPECT_TRUE(newer.isNil());
    EXPECT_TRUE(ownerless.isNil());
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
}

// third is told first and deletes r3 and r2. The log then lacks "second", so the walk must not
// reach the deleted r2. first then deletes r1.
TEST(Ref, OwnerMayDeleteThisOrAnotherReferenceWhileTold)
{
    std::vector<std::string> log;
    Owner first(log, "first"), second(log, "second"), third(log, "third");
    Thing *t = new Thing;
    auto *r1 = new Ref<Thing>(t, &first);
    auto *r2 = new Ref<Thing>(t, &second);
    auto *r3 = new Ref<Thing>(t, &third);
    // r3 is told first: it deletes itself and r2, which is still linked.
    third.onNotify = [&](BaseRef *ref) {
        delete ref;
        delete r2;
        r2 = nullptr;
    };
    first.onNotify = [&](BaseRef *ref) { delete ref; };
    delete t;
    EXPECT_EQ(log, (std::vector<std::string>{"third", "first"}));
    EXPECT_EQ(r2, nullptr);
    (void)r1;
    (void)r3;
}

// ra already points at t. The log "a", "b" shows the reassignment puts ra back at the head, so it
// is told before rb.
TEST(Ref, ReassigningTheSameTargetKeepsOneLinkAtTheHead)
{
    std::vector<std::string> log;
    Owner a(log, "a"), b(log, "b");
    Thing *t = new Thing;
    Ref<Thing> ra(t, &a), rb(t, &b);
    ra = t;
    delete t;
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

// After r = other, r has left t1's list, so deleting t1 tells o nothing. r = nullptr unlinks r
// from t2 as well, so o stays silent when t2 dies.
TEST(Ref, AssignmentMovesBetweenTargets)
{
    std::vector<std::string> log;
    Owner o(log, "o");
    Thing *t1 = new Thing, *t2 = new Thing;
    Ref<Thing> r(t1, &o), other(t2, nullptr);
    r = other;
    EXPECT_TRUE(r == t2);
    EXPECT_TRUE(r == other);
    delete t1;
    EXPECT_TRUE(log.empty());
    r = nullptr;
    delete t2;
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(other.isNil());
}

// Only operator-> warns, once per call, giving two lines. Conversion, isNil, comparison and Delete
// on a nil Ref stay silent.
TEST(Ref, NilReferenceWarnsOnlyWhenCalledThrough)
{
    Ref<Thing> r;
    Captured c = capture([&] {
        EXPECT_EQ(r.operator->(), nullptr);
        EXPECT_EQ(r.operator->(), nullptr);
        Thing *p = r;
        EXPECT_EQ(p, nullptr);
        EXPECT_TRUE(r.isNil());
        EXPECT_TRUE(r == nullptr);
        r.Delete();
    });
    EXPECT_EQ(c.err, "Warning: Ref is nil\nWarning: Ref is nil\n");
    EXPECT_EQ(c.out, "");
}

// Delete through the ownerless r destroys t, which nils both references; only watcher's owner is
// told.
TEST(Ref, DeleteDestroysTargetAndNilsAllReferences)
{
    std::vector<std::string> log;
    Owner o(log, "o");
    Thing *t = new Thing;
    Ref<Thing> r(t, nullptr), watcher(t, &o);
    r.Delete();
    EXPECT_TRUE(r.isNil());
    EXPECT_TRUE(watcher.isNil());
    EXPECT_EQ(log, (std::vector<std::string>{"o"}));
}

// addRelation refuses a reference already in a list, whether it is the last of a list or the head.
TEST(Lobject, RefusesAReferenceThatIsAlreadyLinked)
{
    std::vector<std::string> log;
    Owner o(log, "o");
    Thing *t1 = new Thing, *t2 = new Thing;
    Ref<Thing> only(t1, &o);          // last (and only) of t1's list: next is null
    Ref<Thing> tail(t2, nullptr);
    Ref<Thing> head(t2, nullptr);     // head of t2's list: next is non-null
    Captured c = capture([&] {
        t2->addRelation(&only);
        t1->addRelation(&only);  // its own list again: would link it to itself
        t1->addRelation(&head);
    });
    EXPECT_EQ(c.err,
              "Fatal Error: Ref already in a list\nFatal Error: Ref already in a list\n"
              "Fatal Error: Ref already in a list\n");
    // delRelation ignores a reference that is not in the list and ignores nullptr. t2's death then
    // reaches only head and tail.
    t2->delRelation(&only);  // not in t2's list: ignored
    t2->delRelation(nullptr);
    delete t2;
    EXPECT_TRUE(head.isNil());
    EXPECT_TRUE(tail.isNil());
    EXPECT_TRUE(only == t1);
    EXPECT_TRUE(log.empty());
    delete t1;
    EXPECT_TRUE(only.isNil());
    EXPECT_EQ(log, (std::vector<std::string>{"o"}));
}

// A Ref outliving its target must not touch it when it is destroyed.
TEST(Ref, DestroyingAReferenceAfterItsTargetDoesNotTouchIt)
{
    auto *t = new Thing;
    auto *r = new Ref<Thing>(t, nullptr);
    delete t;
    EXPECT_TRUE(r->isNil());
    delete r;  // AddressSanitizer reports any access to the freed target
}

}  // namespace
