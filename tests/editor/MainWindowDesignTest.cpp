// The main window's design file against the table of its tree.
#include <gtest/gtest.h>

#include <X11/xpm.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "designfile/YReader.h"
#include "designfile/YWriter.h"
#include "tests/designfile/Records.h"
#include "tests/editor/MainWindowTree.h"
#include "tests/support/Capture.h"
#include "tests/support/TempDir.h"

namespace {

namespace tree = mainWindowTree;

std::string sourcePath(const std::string &relative)
{
    return std::string(QUORVEL_SOURCE_DIR) + "/" + relative;
}

struct Placed {
    const _YWidget *widget;
    std::string parent;
};

struct Resource {
    std::string widget, name, value, attribute;
};

class MainWindowDesign : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Captured c = capture([] { design.reset(parse(sourcePath("editor/ui/MainWindow.i").c_str())); });
        stray = c.out + c.err;
    }

    void SetUp() override
    {
        ASSERT_EQ(design->error, 0);
        ASSERT_STREQ(design->parseError, "");
        ASSERT_NE(design->root, nullptr);
    }

    // Every widget below the root in creation order (pre-order) with its parent.
    static std::vector<Placed> placed()
    {
        std::vector<Placed> out;
        walk(design->root, out);
        return out;
    }

    // The resources of the file that `keep` accepts (all without it), in
    // creation order of the widgets, root included.
    static std::vector<Resource> resources(const std::function<bool(const Resource &)> &keep = nullptr)
    {
        std::vector<Resource> out;
        auto add = [&](const _YWidget *w) {
            for (const _YResource *r = w->resources; r; r = r->next) {
                Resource found{w->name, r->name, r->value, r->type};
                if (!keep || keep(found))
                    out.push_back(found);
            }
        };
        add(design->root);
        for (const Placed &p : placed())
            add(p.widget);
        return out;
    }

    static ResultPtr design;
    static std::string stray;

private:
    static void walk(const _YWidget *parent, std::vector<Placed> &out)
    {
        for (const _YWidget *c = parent->child; c; c = c->next) {
            out.push_back({c, parent->name});
            walk(c, out);
        }
    }
};

ResultPtr MainWindowDesign::design;
std::string MainWindowDesign::stray;

bool isRelation(const std::string &resource)
{
    static const char *const names[] = {"topWidget", "bottomWidget", "leftWidget", "rightWidget", "subMenuId",
                                        "menuHelpWidget", "defaultButton", "cancelButton", "initialFocus"};
    for (const char *n : names)
        if (resource == n)
            return true;
    return false;
}

const Resource *find(const std::vector<Resource> &all, const std::string &widget, const std::string &name)
{
    for (const Resource &r : all)
        if (r.widget == widget && r.name == name)
            return &r;
    return nullptr;
}

const tree::Row *row(const std::string &name)
{
    for (const tree::Row &r : tree::widgets)
        if (name == r.name)
            return &r;
    return nullptr;
}

// A reader that prints nothing saw no character outside strings that it had
// to skip (a digit or underscore in a resource name splits that name).
TEST_F(MainWindowDesign, ReadsWithoutStrayText)
{
    EXPECT_EQ(stray, "");
}

// The file is kept as the builder itself saves it, so that loading and saving
// it there changes nothing.
TEST_F(MainWindowDesign, SavedBackUnchanged)
{
    TempDir dir;
    ASSERT_EQ(writeFile(dir.file("MainWindow.i").c_str(), design.get()), 0);
    EXPECT_EQ(readText(dir.file("MainWindow.i")), readText(sourcePath("editor/ui/MainWindow.i")));
}

TEST_F(MainWindowDesign, WidgetsInCreationOrder)
{
    const _YWidget *root = design->root;
    EXPECT_STREQ(root->name, tree::root);
    EXPECT_STREQ(root->className, "TopLevelShell");
    EXPECT_STREQ(root->managed, "TRUE");
    EXPECT_EQ(root->next, nullptr);
    EXPECT_EQ(design->methods, nullptr);

    std::vector<Placed> all = placed();
    ASSERT_EQ(all.size(), std::size(tree::widgets));
    for (size_t i = 0; i < all.size(); i++) {
        const _YWidget *w = all[i].widget;
        const tree::Row &want = tree::widgets[i];
        SCOPED_TRACE(std::to_string(i) + " " + want.name);
        EXPECT_STREQ(w->name, want.name);
        EXPECT_EQ(all[i].parent, want.parent);
        EXPECT_STREQ(w->className, want.classWord);
        EXPECT_STREQ(w->managed, want.managed ? "TRUE" : "FALSE");
        EXPECT_EQ(w->helpid, want.helpId);
    }
}

TEST_F(MainWindowDesign, ConnectionsAndHandlerSlots)
{
    std::vector<Resource> callbacks =
        resources([](const Resource &r) { return r.attribute == "method" || r.attribute == "manage"; });
    ASSERT_EQ(callbacks.size(), std::size(tree::connections));

    std::vector<std::string> slots;
    for (size_t i = 0; i < callbacks.size(); i++) {
        const Resource &got = callbacks[i];
        const tree::Connection &want = tree::connections[i];
        SCOPED_TRACE(std::to_string(i) + " " + want.widget);
        EXPECT_EQ(got.widget, want.widget);
        EXPECT_EQ(got.name, want.callback);
        EXPECT_EQ(got.value, want.target);
        EXPECT_EQ(got.attribute, want.kind == tree::Manages ? "manage" : "method");
        if (want.kind == tree::Manages) {
            // Only a widget that nothing else shows is worth a manage connection.
            const tree::Row *target = row(want.target);
            ASSERT_NE(target, nullptr);
            EXPECT_FALSE(target->managed);
        } else if (std::find(slots.begin(), slots.end(), got.value) == slots.end()) {
            slots.push_back(got.value);
        }
    }
    EXPECT_EQ(slots, std::vector<std::string>(std::begin(tree::handlers), std::end(tree::handlers)));
}

TEST_F(MainWindowDesign, RelationsAndTheirAttachments)
{
    std::vector<Resource> relations = resources([](const Resource &r) { return isRelation(r.name); });
    ASSERT_EQ(relations.size(), std::size(tree::relations));
    for (size_t i = 0; i < relations.size(); i++) {
        const Resource &got = relations[i];
        const tree::Relation &want = tree::relations[i];
        SCOPED_TRACE(std::to_string(i) + " " + want.widget + "." + want.resource);
        EXPECT_EQ(got.widget, want.widget);
        EXPECT_EQ(got.name, want.resource);
        EXPECT_EQ(got.value, want.target);
        EXPECT_EQ(got.attribute, "private");
        EXPECT_NE(row(want.target), nullptr);
    }

    // A side attached to a widget names it, and only such a side does: the
    // form takes a side without its widget as attached to the form itself.
    std::vector<Resource> all = resources();
    for (const tree::Row &w : tree::widgets)
        for (const std::string side : {"top", "bottom", "left", "right"}) {
            const Resource *attachment = find(all, w.name, side + "Attachment");
            bool toWidget = attachment && (attachment->value == "XmATTACH_WIDGET" ||
                                           attachment->value == "XmATTACH_OPPOSITE_WIDGET");
            EXPECT_EQ(toWidget, find(all, w.name, side + "Widget") != nullptr) << w.name << " " << side;
        }
}

TEST_F(MainWindowDesign, ValuesSetInCode)
{
    std::vector<Resource> all = resources();
    for (const tree::Value &want : tree::codeValues) {
        const Resource *got = find(all, want.widget, want.resource);
        ASSERT_NE(got, nullptr) << want.widget << "." << want.resource;
        EXPECT_EQ(got->value, want.value) << want.widget << "." << want.resource;
        EXPECT_EQ(got->attribute, "private") << want.widget << "." << want.resource;
    }
    // Dialogs close by themselves only where no handler has to look first:
    // the product information, by the toolkit's default, and the file
    // boxes, which this toolkit leaves open unless told.
    for (const tree::Row &w : tree::widgets) {
        const Resource *autoUnmanage = find(all, w.name, "autoUnmanage");
        if (std::string(w.classWord) == "XmCreateFileSelectionDialog") {
            ASSERT_NE(autoUnmanage, nullptr) << w.name;
            EXPECT_EQ(autoUnmanage->value, "1") << w.name;
        } else if (std::string(w.name) == "ProductInfoDialog") {
            EXPECT_EQ(autoUnmanage, nullptr);
        }
    }
}

TEST_F(MainWindowDesign, PicturesAreReadFromReadableFiles)
{
    std::vector<Resource> pictures =
        resources([](const Resource &r) { return r.attribute == "load" || r.attribute == "include"; });
    ASSERT_EQ(pictures.size(), std::size(tree::pictures));
    for (size_t i = 0; i < pictures.size(); i++) {
        const Resource &got = pictures[i];
        const tree::Value &want = tree::pictures[i];
        SCOPED_TRACE(std::string(want.widget) + " " + want.value);
        EXPECT_EQ(got.widget, want.widget);
        EXPECT_EQ(got.name, want.resource);
        EXPECT_EQ(got.value, want.value);
        EXPECT_EQ(got.attribute, "load");

        XpmImage image;
        ASSERT_EQ(XpmReadFileToXpmImage(const_cast<char *>(sourcePath("data/pixmaps/" + got.value).c_str()),
                                        &image, nullptr),
                  XpmSuccess);
        EXPECT_GT(image.width, 0u);
        XpmFreeXpmImage(&image);
    }
}

// The lines a resource file gets from the design: each public value, then
// the quick-help line, widget by widget in creation order.
TEST_F(MainWindowDesign, PublicTextsAreTheBuiltInResourceLines)
{
    std::vector<std::string> lines;
    auto add = [&](const _YWidget *w) {
        std::string prefix = std::strcmp(w->name, tree::root) == 0
                                 ? std::string("*") + tree::root + "."
                                 : std::string("*") + tree::root + "*" + w->name + ".";
        for (const _YResource *r = w->resources; r; r = r->next)
            if (std::strcmp(r->type, "public") == 0) {
                std::string value;
                for (const char *c = r->value; *c; c++)
                    value += *c == '\n' ? std::string("\\n") : std::string(1, *c);
                lines.push_back(prefix + r->name + ": " + value);
            }
        if (w->quickhelp[0])
            lines.push_back(prefix + "quickHelpLabel: " + w->quickhelp);
    };
    add(design->root);
    for (const Placed &p : placed())
        add(p.widget);
    EXPECT_EQ(lines, std::vector<std::string>(std::begin(tree::resourceLines), std::end(tree::resourceLines)));
}

}  // namespace
