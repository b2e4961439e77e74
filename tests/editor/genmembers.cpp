// Writes the lists through which the tests reach the members of the editor's
// generated windows by name, read from the design files under editor/, so
// that a change of a design is made in the design alone. Per window (named
// MainWindow -> MAIN_WINDOW): <NAME>_WIDGETS(M), each widget below the root
// in creation order, and <NAME>_DIALOGS(D), each dialog the window makes when
// first needed, with the name its make function carries.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "tests/editor/WindowDesign.h"

namespace {

std::string macroName(const std::string &window)
{
    std::string name;
    for (char c : window) {
        if (std::isupper((unsigned char)c) && !name.empty())
            name += '_';
        name += (char)std::toupper((unsigned char)c);
    }
    return name;
}

// Made by one of the toolkit's dialog functions (XmCreateFormDialog, ...).
bool isDialog(const std::string &className)
{
    const std::string prefix = "XmCreate", suffix = "Dialog";
    return className.size() > prefix.size() + suffix.size() && className.compare(0, prefix.size(), prefix) == 0 &&
           className.compare(className.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The two lists of one window; a dialog inside a dialog is made with it.
bool lists(const std::string &window, std::string &text)
{
    WindowDesign design(window);
    if (!design.error().empty()) {
        std::fprintf(stderr, "genmembers: %s: %s\n", design.path().c_str(), design.error().c_str());
        return false;
    }
    std::string widgets, dialogs;
    std::set<std::string> inDialog;
    for (const WindowDesign::Placed &w : design.widgets()) {
        widgets += " M(" + w.name + ")";
        if (inDialog.count(w.parent)) {
            inDialog.insert(w.name);
        } else if (isDialog(w.className)) {
            inDialog.insert(w.name);
            std::string made = w.name;
            made[0] = (char)std::toupper((unsigned char)made[0]);
            dialogs += " D(" + w.name + ", " + made + ")";
        }
    }
    const std::string name = macroName(window);
    text += "#define " + name + "_WIDGETS(M)" + widgets + "\n";
    text += "#define " + name + "_DIALOGS(D)" + dialogs + "\n";
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: genmembers <output file>\n");
        return 2;
    }
    std::string text = "// Written by genmembers from the editor/*/*.i designs.\n";
    for (const std::string &window : WindowDesign::windows())
        if (!lists(window, text))
            return 1;
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "genmembers: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
