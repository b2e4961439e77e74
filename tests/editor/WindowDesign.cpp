/*
 * Reads one design file of the editor's windows with parse, catching what the reader prints, and
 * flattens its widget tree into rows of widget, resource name, value and attribute, filled once by
 * the constructor into `all`. Every query that takes rows (resources and its filters connections,
 * relations and pictures, then handlers, resourceLines and value) reads those rows, while widgets
 * walks the parsed tree again. When error() is not empty the rows stay empty, so these queries
 * answer nothing. The static helpers find the .i files by walking editor/ under the source folder.
 */
#include "tests/editor/WindowDesign.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "designfile/YReader.h"
#include "tests/support/Capture.h"

namespace {

// Pre-order, a parent before its children, as the windows create them.
template <class Visit>
void walk(const _YWidget *parent, const Visit &visit)
{
    // Each child is visited before its own children, and siblings are reached through next; the
    // parent passed in is never visited itself, so a caller that wants the root must handle it
    // apart.
    for (const _YWidget *c = parent->child; c; c = c->next) {
        visit(c, parent);
        walk(c, visit);
    }
}

}  // namespace

std::string WindowDesign::sourcePath(const std::string &relative)
{
    // The folder comes in as a compile-time macro; sourcePath("") gives that folder followed by
    // "/".
    return std::string(QUORVEL_SOURCE_DIR) + "/" + relative;
}

std::vector<std::string> WindowDesign::windows()
{
    std::vector<std::string> names;
    // Any .i file at any depth counts, named by its stem; sorting makes the order independent of
    // the order the directory iteration yields.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(sourcePath("editor")))
        if (entry.path().extension() == ".i")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string WindowDesign::folderOf(const std::string &name)
{
    // The first file of that name found wins; its folder is given relative to the source root with
    // forward slashes, such as "editor/main".
    const std::filesystem::path root = sourcePath("");
    for (const auto &entry : std::filesystem::recursive_directory_iterator(sourcePath("editor")))
        if (entry.path().filename() == name + ".i")
            return entry.path().parent_path().lexically_relative(root).generic_string();
    return "";
}

WindowDesign::WindowDesign(const std::string &name) : file(sourcePath(folderOf(name) + "/" + name + ".i"))
{
    // The reader's printing to both streams is caught rather than shown, and stray() answers it
    // with standard output before standard error.
    Captured c = capture([this] { design.reset(parse(file.c_str())); });
    printed = c.out + c.err;
    // On a failed read `all` stays empty, so every row-based query answers empty or null.
    if (!error().empty())
        return;
    auto add = [this](const _YWidget *w) {
        for (const _YResource *r = w->resources; r; r = r->next)
            all.push_back({w->name, r->name, r->value, r->type});
        // The quick help is kept as a row too, under the name value() looks it up by; its
        // attribute "quickhelp" lets resources() drop it again.
        if (w->quickhelp[0])
            all.push_back({w->name, "quickHelpLabel", w->quickhelp, "quickhelp"});
    };
    // The root's rows come first because walk never visits the root.
    add(design->root);
    walk(design->root, [&](const _YWidget *w, const _YWidget *) { add(w); });
}

std::string WindowDesign::error() const
{
    // The checks run in this order: no result at all, then a system error number, then the
    // parser's message, then a result without a root widget.
    if (!design)
        return "out of memory";
    if (design->error)
        return std::strerror(design->error);
    if (design->parseError[0])
        return design->parseError;
    return design->root ? "" : "no widget";
}

std::vector<WindowDesign::Placed> WindowDesign::widgets() const
{
    std::vector<Placed> out;
    if (design && design->root)
        walk(design->root, [&](const _YWidget *w, const _YWidget *parent) {
            // managed is kept as text in the result, so only the exact string "TRUE" counts as
            // managed.
            out.push_back({w->name, parent->name, w->className, std::strcmp(w->managed, "TRUE") == 0, w->helpid});
        });
    return out;
}

std::vector<WindowDesign::Resource> WindowDesign::resources(const std::function<bool(const Resource &)> &keep) const
{
    std::vector<Resource> out;
    // Quick-help rows are always left out, whatever keep says; a null keep keeps every other row.
    for (const Resource &r : all)
        if (r.attribute != "quickhelp" && (!keep || keep(r)))
            out.push_back(r);
    return out;
}

std::vector<WindowDesign::Resource> WindowDesign::connections() const
{
    return resources([](const Resource &r) { return r.attribute == "method" || r.attribute == "manage"; });
}

bool WindowDesign::isRelation(const std::string &resource)
{
    static const char *const names[] = {"topWidget", "bottomWidget", "leftWidget", "rightWidget", "subMenuId",
                                        "menuHelpWidget", "defaultButton", "cancelButton", "initialFocus"};
    for (const char *n : names)
        if (resource == n)
            return true;
    return false;
}

std::vector<WindowDesign::Resource> WindowDesign::relations() const
{
    return resources([](const Resource &r) { return isRelation(r.name); });
}

std::vector<WindowDesign::Resource> WindowDesign::pictures() const
{
    return resources([](const Resource &r) { return r.attribute == "load" || r.attribute == "include"; });
}

std::vector<std::string> WindowDesign::handlers() const
{
    std::vector<std::string> slots;
    // A handler used by several callbacks appears once, at the place of its first use.
    for (const Resource &c : connections())
        if (c.attribute == "method" && std::find(slots.begin(), slots.end(), c.value) == slots.end())
            slots.push_back(c.value);
    return slots;
}

std::vector<std::string> WindowDesign::resourceLines() const
{
    std::vector<std::string> lines;
    if (!design || !design->root)
        return lines;
    const std::string root = design->root->name;
    for (const Resource &r : all) {
        // Only public values and quick help make lines; private values stay out.
        if (r.attribute != "public" && r.attribute != "quickhelp")
            continue;
        // With root "MainWindow", a row of widget "fileMenu" and resource "labelString" gives
        // "*MainWindow*fileMenu.labelString: ", while a row of the root itself gives
        // "*MainWindow.labelString: ".
        std::string line = "*" + root + (r.widget == root ? "." : "*" + r.widget + ".") + r.name + ": ";
        // A newline becomes the two characters backslash and n, so each value stays on its one
        // line.
        for (char c : r.value)
            line += c == '\n' ? std::string("\\n") : std::string(1, c);
        lines.push_back(line);
    }
    return lines;
}

const std::string *WindowDesign::value(const std::string &widget, const std::string &resource) const
{
    // The first matching row wins, in the same order that resources() answers.
    for (const Resource &r : all)
        if (r.widget == widget && r.name == resource)
            return &r.value;
    return nullptr;
}
