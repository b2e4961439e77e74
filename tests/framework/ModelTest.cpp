/*
 * Checks how a Model tells its Views of changes and owns them, through Probe views that write each
 * update, refresh and destruction into the shared journal. Probes created with new join their
 * model, which deletes them when it dies unless they refuse, so most tests never delete them.
 * Hooks on a probe let a test delete views or models, move views or change models in the middle of
 * a delivery. The expected journals then pin who is told, how often and with which flags. Later
 * tests cover view data, a text of typed entries keyed by view name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/Capture.h"
#include "framework/core/View.h"

namespace {

std::vector<std::string> journal;

// destroyFromModel answers dieWithModel: a probe built with false outlives its model, and the
// model's deletion only sets the probe's model to null.
class Probe : public View {
public:
    Probe(Model *m, const char *name, bool dieWithModel = true)
        : View(m), name(name), dieWithModel(dieWithModel) {}
    ~Probe() override
    {
        journal.push_back("~" + name);
        if (onDestroy)
            onDestroy();
    }

    // The expected journals show CHANGE_SELECT as 1, CHANGE_NAME as 2, CHANGE_CHILDREN as 4 and
    // CHANGE_VALUE as 32.
    void update(unsigned long flags) override
    {
        journal.push_back(name + ":" + std::to_string(flags));
        if (onUpdate)
            onUpdate();
    }
    void refresh() override { journal.push_back(name + ":refresh"); }
    const char *getName() override { return name.c_str(); }
    bool destroyFromModel() override { return dieWithModel; }
    Model *getModel() { return model; }

    std::string name;
    bool dieWithModel;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;
};

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(ModelTest, OnlySelectAloneLeavesTheModelSaved)
{
    // Only CHANGE_SELECT by itself leaves the changed flag at 0; a flag word of 0 still marks the
    // model.
    struct { unsigned long flags; bool marks; } cases[] = {
        {CHANGE_SELECT, false}, {0, true}, {CHANGE_SELECT | CHANGE_NAME, true},
        {CHANGE_CHILDREN, true}, {CHANGE_VALUE | CHANGE_GEOMETRY, true},
    };
    for (auto &c : cases) {
        Model m;
        m.changed(c.flags);
        EXPECT_EQ(m.getChangedFlag() != 0, c.marks) << c.flags;
        m.resetChangedFlag();
        EXPECT_EQ(m.getChangedFlag(), 0);
    }
}

TEST_F(ModelTest, ChangesReachEveryViewInOrder)
{
    Model m;
    new Probe(&m, "a");
    new Probe(&m, "b");
    m.changed(CHANGE_NAME);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST_F(ModelTest, TransactionDeliversOnceWithFlagsOred)
{
    Model m1, m2;
    auto *a = new Probe(&m1, "a");
    new Probe(&m2, "b");
    a->onUpdate = [a] { a->needRefresh(); a->needRefresh(); };
    View::transactionBegin();
    View::transactionBegin();  // transactions do not nest
    m2.changed(CHANGE_NAME);
    m1.changed(CHANGE_CHILDREN);
    m1.changed(CHANGE_VALUE);
    m2.changed(CHANGE_SELECT);
    EXPECT_TRUE(journal.empty());
    View::transactionEnd();
    // Flags are ored per view: a gets 4 | 32 = 36 and b gets 2 | 1 = 3, and b, whose model changed
    // first, is told first. a's two needRefresh calls give a single refresh after its update.
    EXPECT_EQ(journal, (std::vector<std::string>{"b:3", "a:36", "a:refresh"}));
    journal.clear();
    m1.changed(CHANGE_SELECT);  // delivered at once again
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:refresh"}));
}

TEST_F(ModelTest, ViewKilledDuringDeliveryIsSkipped)
{
    Model m;
    auto *a = new Probe(&m, "a");
    auto *b = new Probe(&m, "b");
    new Probe(&m, "c");
    // The journal shows b destroyed inside a's update and never told, while c still is; the second
    // half repeats this inside a transaction.
    a->onUpdate = [&b] { delete b; b = nullptr; };
    m.changed(CHANGE_VALUE);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:32", "~b", "c:32"}));

    journal.clear();
    auto *d = new Probe(&m, "d");
    a->onUpdate = [&d] { delete d; d = nullptr; };
    View::transactionBegin();
    m.changed(CHANGE_NAME);
    View::transactionEnd();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "~d", "c:2"}));
}

// Each view still in the list is told once, whatever earlier views do to
// the list or to the model while they are told.
TEST_F(ModelTest, DeliveryFollowsTheListAsItChanges)
{
    struct Case {
        const char *what;
        std::function<void(Model &m, Model &other, Probe *a, Probe *b)> arrange;
        std::vector<std::string> journal;
    } cases[] = {
        {"an earlier view killed",
         [](Model &, Model &, Probe *a, Probe *b) { b->onUpdate = [a] { delete a; }; },
         {"a:32", "b:32", "~a", "c:32"}},
        {"a view leaving for another model",
         [](Model &, Model &other, Probe *a, Probe *) { a->onUpdate = [a, &other] { a->changeModel(&other); }; },
         {"a:32", "b:32", "c:32"}},
        {"the same model changed again",
         [](Model &m, Model &, Probe *a, Probe *) {
             // The nested changed runs a whole CHANGE_NAME delivery to a, b and c before the outer
             // one goes on to b and c. Clearing the hook first keeps it from recursing.
             a->onUpdate = [a, &m] {
                 a->onUpdate = nullptr;
                 m.changed(CHANGE_NAME);
             };
         },
         {"a:32", "a:2", "b:2", "c:2", "b:32", "c:32"}},
    };
    for (auto &c : cases) {
        Model m, other;
        auto *a = new Probe(&m, "a");
        auto *b = new Probe(&m, "b");
        new Probe(&m, "c");
        c.arrange(m, other, a, b);
        // Drops the "~name" entries written when the previous case's models were destroyed, so
        // only this delivery is compared.
        journal.clear();
        m.changed(CHANGE_VALUE);
        EXPECT_EQ(journal, c.journal) << c.what;
    }
}

TEST_F(ModelTest, ViewJoiningDuringDeliveryIsToldToo)
{
    Model m;
    auto *a = new Probe(&m, "a");
    a->onUpdate = [&m, a] {
        a->onUpdate = nullptr;
        new Probe(&m, "late");
    };
    m.changed(CHANGE_CHILDREN);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:4", "late:4"}));
}

TEST_F(ModelTest, TransactionInsideAnUpdateDeliversEachViewOnce)
{
    Model m1, m2, m3;
    auto *a = new Probe(&m1, "a");
    new Probe(&m2, "b");
    new Probe(&m3, "c");
    bool nested = false;
    a->onUpdate = [&] {
        if (nested)
            return;
        nested = true;
        View::transactionBegin();
        m2.changed(CHANGE_NAME);
        m3.changed(CHANGE_VALUE);
        View::transactionEnd();
    };
    View::transactionBegin();
    m1.changed(CHANGE_CHILDREN);
    m2.changed(CHANGE_CHILDREN);
    // In a's update the inner transaction delivers c's change at once, while b's CHANGE_NAME joins
    // its pending CHANGE_CHILDREN, so b is told once with 4 | 2 = 6.
    View::transactionEnd();
    // b, still waiting in the outer delivery, gets its flags once, all of them.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:4", "c:32", "b:6"}));
}

TEST_F(ModelTest, ModelDeletedByAViewUpdateStopsTheDelivery)
{
    Model *m = new Model;
    auto *keeper = new Probe(m, "keeper", false);
    new Probe(m, "other");
    // Deleting m inside keeper's update destroys other before it is told and ends the delivery;
    // keeper, which refuses to die with the model, is deleted by hand.
    keeper->onUpdate = [&m] { delete m; };
    m->changed(CHANGE_VALUE);
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper:32", "~other"}));
    keeper->onUpdate = nullptr;
    delete keeper;
}

TEST_F(ModelTest, DestroyingTheModelDeletesItsViewsLastFirst)
{
    Model *m = new Model;
    new Probe(m, "a");
    auto *keeper = new Probe(m, "keeper", false);
    new Probe(m, "c");
    // Views die in reverse order of joining; keeper is skipped and left with a null model.
    delete m;
    EXPECT_EQ(journal, (std::vector<std::string>{"~c", "~a"}));
    EXPECT_EQ(keeper->getModel(), nullptr);
    delete keeper;
}

TEST_F(ModelTest, AViewThatTakesAnotherAlongWhenTheModelDiesDiesOnce)
{
    Model *m = new Model;
    auto *a = new Probe(m, "a");
    new Probe(m, "b");
    auto *c = new Probe(m, "c");
    c->onDestroy = [a] { delete a; };
    // c's destructor deletes a while the model is destroying its views. The model goes on to b,
    // never reaches a twice, and nothing reaches the error output.
    Captured out = capture([&] { delete m; });
    EXPECT_EQ(journal, (std::vector<std::string>{"~c", "~a", "~b"}));
    EXPECT_EQ(out.err, "");
}

TEST_F(ModelTest, ChangeModelMovesTheView)
{
    Model m1, m2;
    auto *v = new Probe(&m1, "v");
    v->changeModel(&m2);
    m1.changed(CHANGE_NAME);
    m2.changed(CHANGE_CHILDREN);
    EXPECT_EQ(journal, (std::vector<std::string>{"v:4"}));
    EXPECT_EQ(m2.view_with_name("v").getSize(), 1u);
    EXPECT_EQ(m1.view_with_name("v").getSize(), 0u);
}

TEST_F(ModelTest, ViewDataIsKeyedByViewNameKeyAndKind)
{
    Model m;
    Probe tree(&m, "Tree"), other(&m, "Other");
    long number = 7;
    char flag = 9;
    EXPECT_FALSE(m.getVDLong(&tree, "x", number));
    EXPECT_EQ(number, 7);
    m.setVDLong(&tree, "x", 600);
    // Setting the same kind, view and key again replaces the value. A BOOLEAN under the same key
    // is a separate entry, and the text lists entries in the order they were first set.
    m.setVDLong(&tree, "x", 601);
    m.setVDBoolean(&tree, "x", 1);
    EXPECT_TRUE(m.getVDLong(&tree, "x", number));
    EXPECT_EQ(number, 601);
    EXPECT_TRUE(m.getVDBoolean(&tree, "x", flag));
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(m.getVDLong(&other, "x", number));
    EXPECT_EQ(std::string(m.getViewData()), "LONG Tree x 601 BOOLEAN Tree x TRUE ");
}

TEST_F(ModelTest, ViewDataTextRoundTrip)
{
    Model m;
    Probe tree(&m, "Tree"), main(&m, "MainWindow");
    EXPECT_EQ(std::string(m.getViewData()), "");
    // Any blanks, newlines included, separate words; a boolean other than TRUE, like this
    // lowercase true, is written back as FALSE.
    m.parseViewData("  BOOLEAN Tree WithChildren TRUE\nLONG MainWindow width -5 BOOLEAN Tree lower true ");
    EXPECT_EQ(std::string(m.getViewData()),
              "BOOLEAN Tree WithChildren TRUE LONG MainWindow width -5 BOOLEAN Tree lower FALSE ");
    long width = 0;
    EXPECT_TRUE(m.getVDLong(&main, "width", width));
    EXPECT_EQ(width, -5);
}

TEST_F(ModelTest, ViewDataParseErrorsSkipTheEntry)
{
    Model m;
    Probe v(&m, "V");
    Captured c = capture([&] {
        // One error line names the words after the unknown keyword. Only the well-formed entry is
        // kept; the malformed number and the cut-off entry leave nothing.
        m.parseViewData("STRING V a b LONG V n 12 LONG V bad 1x2 LONG V cut");
    });
    EXPECT_EQ(c.err, "parse error: near V a b LONG V n 12 LONG V bad 1x2 LONG V cut\n");
    EXPECT_EQ(std::string(m.getViewData()), "LONG V n 12 ");
    // Parsing replaces the data: the earlier entry is gone and a lone keyword adds nothing.
    m.parseViewData("LONG");
    EXPECT_EQ(std::string(m.getViewData()), "");
}

TEST_F(ModelTest, ViewDataWordsAreReadWithinTheirLimits)
{
    // Over-long words are cut at their limit, each with one warning line,
    // and the rest of the word is skipped with it, so the entries after
    // them are read as written.
    Model m;
    std::string name(300, 'v'), key(300, 'k'), value(100, 'T');
    // The 100-character value cut at 63 is no longer TRUE and reads back as FALSE. The
    // 21-character keyword cut at 15 is unknown, which gives the parse error, and LONG V n 7 after
    // it is still read.
    std::string text = "LONG " + name + " width 5 BOOLEAN V " + key + " TRUE BOOLEAN V b " + value +
                       " BOOLEANBOOLEANBOOLEAN a b c LONG V n 7";
    Captured c = capture([&] { m.parseViewData(text.c_str()); });
    EXPECT_EQ(c.err, "Warning: view data: view name cut at 255 characters.\n"
                     "Warning: view data: key cut at 255 characters.\n"
                     "Warning: view data: value cut at 63 characters.\n"
                     "Warning: view data: keyword cut at 15 characters.\n"
                     "parse error: near a b c LONG V n 7\n");
    EXPECT_EQ(std::string(m.getViewData()),
              "LONG " + name.substr(0, 255) + " width 5 BOOLEAN V " + key.substr(0, 255) +
                  " TRUE BOOLEAN V b FALSE LONG V n 7 ");
}

TEST_F(ModelTest, ViewDataTextGrowsBeyondItsFirstBuffer)
{
    Model m;
    Probe v(&m, "AVeryLongViewNameThatFillsTheBuffer_abcdefghij");
    std::string expected;
    for (int i = 0; i < 40; i++) {
        std::string key = "key" + std::to_string(i);
        m.setVDLong(&v, key.c_str(), 1000000L * i);
        expected += "LONG " + v.name + " " + key + " " + std::to_string(1000000L * i) + " ";
    }
    std::string text = m.getViewData();
    EXPECT_EQ(text, expected);
    Model copy;
    copy.parseViewData(text.c_str());
    EXPECT_EQ(std::string(copy.getViewData()), expected);
}

}  // namespace
