#ifndef QUORVEL_TEST_WINDOWDESIGN_H
#define QUORVEL_TEST_WINDOWDESIGN_H

#include <functional>
#include <string>
#include <vector>

#include "tests/designfile/Records.h"

// One of the editor's windows as its design file under editor/ says it is,
// read into plain rows: the tests hold the generated windows and the
// committed files against it instead of against a second copy of the design.
class WindowDesign {
public:
    struct Placed {
        std::string name, parent, className;
        bool managed;
        int helpId;  // -1: none
    };
    struct Resource {
        std::string widget, name, value, attribute;
    };

    // Reads <name>.i of its folder under editor/.
    explicit WindowDesign(const std::string &name);

    // The names of every window designed under editor/, sorted.
    static std::vector<std::string> windows();
    // The folder of the window's design and generated files, from the
    // source root ("editor/main"); "" when no design has that name.
    static std::string folderOf(const std::string &name);
    // A file of the source tree.
    static std::string sourcePath(const std::string &relative);

    const std::string &path() const { return file; }
    const _YResult *result() const { return design.get(); }
    // "" when the file was read, else why not.
    std::string error() const;
    // What the reader printed while reading.
    const std::string &stray() const { return printed; }

    // Every widget below the root in creation order (pre-order).
    std::vector<Placed> widgets() const;
    // The resources that keep accepts (all without it), the root's first,
    // then widget by widget in creation order.
    std::vector<Resource> resources(const std::function<bool(const Resource &)> &keep = nullptr) const;
    // Callbacks: attribute "method" (a handler) or "manage" (a widget shown).
    std::vector<Resource> connections() const;
    // Resources that name another widget.
    std::vector<Resource> relations() const;
    // Pixmaps read from a file or compiled in.
    std::vector<Resource> pictures() const;
    // The handler names in order of first use.
    std::vector<std::string> handlers() const;
    // The window's lines of the built-in resource text: each public value,
    // then the quick-help line, widget by widget in creation order.
    std::vector<std::string> resourceLines() const;
    // The designed value of widget.resource ("quickHelpLabel" is the quick
    // help); null when there is none.
    const std::string *value(const std::string &widget, const std::string &resource) const;

    static bool isRelation(const std::string &resource);

private:
    std::string file;
    ResultPtr design;
    std::string printed;
    std::vector<Resource> all;  // resources() unfiltered, quick help included
};

#endif
