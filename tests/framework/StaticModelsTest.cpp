#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/core/Container.h"
#include "framework/core/View.h"

namespace {

class Element : public Iconable {
public:
    const char *getClassName() override { return "Element"; }
};

class Refresher : public View {
public:
    explicit Refresher(Model *m) : View(m) {}
    void update(unsigned long) override { needRefresh(); }
};

// Models held in static objects die at exit, after the framework's own
// statics when this file's are made first: a selected element leaves the
// selection then, and its death is queued for the shelf's views.
Container<Element> shelf;
Element element;

TEST(StaticModels, LeaveTheSelectionAndTheQueuesAtExit)
{
    EXPECT_EXIT(
        {
            shelf.add(&element);
            new Refresher(&shelf);
            element.select(0);
            View::transactionBegin();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
