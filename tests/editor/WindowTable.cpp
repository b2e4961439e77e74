/*
 * Compares a window's design against a hand-written table and reports each difference as a test
 * failure. Handlers are compared as sorted lists, texts widget by widget, and every mnemonic or
 * accelerator in the design must have a row in the table; settings are checked value by value.
 */
#include "tests/editor/WindowTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/editor/WindowDesign.h"

namespace WindowTable {

namespace {

// A missing value and a null table entry both turn into "(none)", so they compare equal.
std::string designed(const WindowDesign &design, const char *widget, const char *resource)
{
    const std::string *value = design.value(widget, resource);
    return value ? *value : "(none)";
}

std::string expected(const char *value)
{
    return value ? value : "(none)";
}

std::string label(const WindowDesign &design, const char *widget)
{
    // The first of these resources the widget has is taken as its label.
    for (const char *resource : {"labelString", "dialogTitle", "title"})
        if (const std::string *value = design.value(widget, resource))
            return *value;
    return "(none)";
}

}  // namespace

void expectDesign(const WindowDesign &design, const Table &table)
{
    // Their order follows the widgets': the design file's alone.
    std::vector<std::string> inDesign = design.handlers(), inTable = table.handlers;
    // Sorting both lists drops the order, which the table does not promise.
    std::sort(inDesign.begin(), inDesign.end());
    std::sort(inTable.begin(), inTable.end());
    EXPECT_EQ(inDesign, inTable) << "handlers";

    for (size_t i = 0; i < table.textCount; i++) {
        const Text &t = table.texts[i];
        SCOPED_TRACE(t.widget);
        EXPECT_EQ(label(design, t.widget), expected(t.label));
        EXPECT_EQ(designed(design, t.widget, "mnemonic"), expected(t.mnemonic));
        EXPECT_EQ(designed(design, t.widget, "accelerator"), expected(t.accelerator));
    }
    for (const WindowDesign::Resource &r :
         design.resources([](const WindowDesign::Resource &r) { return r.name == "mnemonic" || r.name == "accelerator"; })) {
        bool listed = false;
        for (size_t i = 0; i < table.textCount; i++)
            listed = listed || table.texts[i].widget == r.widget;
        EXPECT_TRUE(listed) << r.widget << "." << r.name << " is not in the table";
    }
    for (size_t i = 0; i < table.settingCount; i++) {
        const Setting &s = table.settings[i];
        // The table's value must not be null, since it is turned into a string.
        EXPECT_EQ(designed(design, s.widget, s.resource), s.value) << s.widget << "." << s.resource;
    }
}

}  // namespace WindowTable
