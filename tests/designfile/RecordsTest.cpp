/*
 * Checks the record layer on its own: new records start empty, freeing copes with whole trees and
 * with null, m_strcpy replaces its target, and cpyAndReplace substitutes each occurrence of a
 * pattern from left to right.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/designfile/Records.h"
#include "designfile/YRecords.h"

namespace {

TEST(Records, NewRecordsAreEmptyAndWidgetsHaveNoHelpId)
{
    _YWidget *w = new_widget();
    EXPECT_EQ(w->helpid, -1);
    EXPECT_STREQ(w->name, "");
    // A new widget's viewdata is a null pointer, not an empty string, while its fixed arrays start
    // empty.
    EXPECT_EQ(w->viewdata, nullptr);
    EXPECT_EQ(w->resources, nullptr);
    EXPECT_EQ(w->child, nullptr);
    free_YWidget(w);
    _YResource *r = new_resource();
    EXPECT_EQ(r->value, nullptr);
    EXPECT_STREQ(r->type, "");
    free(r);
}

TEST(Records, FreeingReleasesWholeTreesAndLongSiblingLists)
{
    // Under the sanitizer build a leak or a recursion per sibling shows here.
    ResultPtr r = newResult();
    r->root = makeWidget("top", "TopLevelShell");
    _YWidget *last = nullptr;
    for (int i = 0; i < 200000; i++) {
        _YWidget *w = new_widget();
        addResource(w, "width", "1", "private");
        (last ? last->next : r->root->child) = w;
        last = w;
    }
    r->methods = new_method();
    m_strcpy(&r->methods->text, "text");
    r->interfaces = new_interface();
    r->interfaces->next = new_interface();
    r->modules = new_module();
    r.reset();
    // Both free functions accept null.
    free_YResult(nullptr);
    free_YWidget(nullptr);
}

TEST(Records, StrcpyReplacesTheOldCopyEvenWithItself)
{
    char *s = nullptr;
    EXPECT_STREQ(m_strcpy(&s, "first"), "first");
    char *old = s;
    m_strcpy(&s, "second");
    EXPECT_STREQ(s, "second");
    EXPECT_NE(s, old);
    // The source is the very buffer being replaced, and the text must still come out whole.
    m_strcpy(&s, s);
    EXPECT_STREQ(s, "second");
    free(s);
}

TEST(Records, CpyAndReplace)
{
    struct Case {
        const char *s, *pattern, *text, *expected;
    } cases[] = {
        {"Say \"hi\"", "\"", "\\\"", "Say \\\"hi\\\""},
        {"a\\\"b\\\"", "\\\"", "\"", "a\"b\""},
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "xyz", "xyza"},  // left to right, not overlapping
        {"none here", "\"", "\\\"", "none here"},
        {"", "x", "y", ""},
        {"$(A)$(A)", "$(A)", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(cpyAndReplace(c.s, c.pattern, c.text), c.expected) << c.s;
}

TEST(Records, CpyAndReplaceAcceptsItsOwnLastResult)
{
    char *first = cpyAndReplace("a-b-c", "-", "--");
    // The source here is a result of cpyAndReplace itself: "a--b--c" becomes "a+b+c".
    EXPECT_STREQ(cpyAndReplace(first, "--", "+"), "a+b+c");
}

}  // namespace
