#ifndef QUORVEL_TEST_WINDOWTABLE_H
#define QUORVEL_TEST_WINDOWTABLE_H

#include <cstddef>
#include <string>
#include <vector>

class WindowDesign;

// What a user sees of one of the editor's windows and what its code relies
// on, as a short table that a test holds the window's design file against.
// The window's structure (its widgets, their order, parents and geometry) is
// the design file's alone: the tests that walk a window read it from there.
namespace WindowTable {

// The label of a widget (its "labelString", a dialog's "dialogTitle", the
// shell's "title"), its mnemonic and accelerator; null where there is none.
struct Text {
    const char *widget, *label, *mnemonic, *accelerator;
};

// A designed value that decides what a user can do with the window.
struct Setting {
    const char *widget, *resource, *value;
};

struct Table {
    std::vector<std::string> handlers;  // the handlers the callbacks call, in any order
    const Text *texts;
    size_t textCount;
    const Setting *settings;
    size_t settingCount;
};

// Adds a test failure for each difference between the design and the table.
// Mnemonics and accelerators of the design that the table lacks count too.
void expectDesign(const WindowDesign &design, const Table &table);

}  // namespace WindowTable

#endif
