/*
 * Checks the process-wide DragRegistry, which gives each object and class name a nonzero token and
 * resolves it back only for that name, a matching C++ type and a live object. Tests share the
 * singleton, so counts are compared before and after rather than taken as absolute.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/core/DragRegistry.h"

namespace {

struct Widgetish : Lobject {};
struct Creatorish : Lobject {};

TEST(DragRegistry, TokenRoundTripsOnlyForItsClassAndLiveObject)
{
    DragRegistry &r = DragRegistry::instance();
    // Read first, so the check after the delete holds whatever earlier tests left in the shared
    // registry.
    unsigned before = r.getSize();
    Widgetish *w = new Widgetish;
    uint32_t token = r.enter(w, "Lwidget");
    ASSERT_NE(token, 0u);
    EXPECT_EQ(r.enter(w, "Lwidget"), token) << "an object keeps its token";

    EXPECT_EQ(r.resolve(token, "Lwidget"), w);
    EXPECT_EQ(r.resolveAs<Widgetish>(token, "Lwidget"), w);
    EXPECT_EQ(r.resolveAs<Creatorish>(token, "Lwidget"), nullptr) << "wrong C++ type";
    EXPECT_EQ(r.resolve(token, "Lcreator"), nullptr) << "wrong class name";
    EXPECT_EQ(r.resolve(token, nullptr), nullptr);
    EXPECT_EQ(r.resolve(0, "Lwidget"), nullptr);
    EXPECT_EQ(r.resolve(token ^ 1u, "Lwidget"), nullptr) << "a neighbouring token is unknown";

    // No removal call is made: deleting the object alone must make its token stale and drop its
    // entry.
    delete w;
    EXPECT_EQ(r.resolve(token, "Lwidget"), nullptr) << "stale token";
    EXPECT_EQ(r.getSize(), before) << "a dead object's entry leaves";
}

TEST(DragRegistry, TokensAreDistinctPerObjectAndClass)
{
    DragRegistry &r = DragRegistry::instance();
    EXPECT_EQ(r.enter(nullptr, "Lwidget"), 0u);
    Widgetish w;
    EXPECT_EQ(r.enter(&w, nullptr), 0u);

    // The objects sit side by side in one vector, so tokens must differ even for neighbouring
    // addresses.
    std::vector<Widgetish> objects(200);
    std::set<uint32_t> tokens;
    for (Widgetish &o : objects)
        tokens.insert(r.enter(&o, "Lwidget"));
    // The same object under a second class name gets a token of its own, resolvable only under
    // that name.
    uint32_t other = r.enter(&objects[0], "HelpNode");
    EXPECT_EQ(tokens.size(), objects.size());
    EXPECT_EQ(tokens.count(0u), 0u);
    EXPECT_EQ(tokens.count(other), 0u);
    EXPECT_EQ(r.resolve(other, "HelpNode"), &objects[0]);
    EXPECT_EQ(r.resolve(other, "Lwidget"), nullptr);
}

}  // namespace
