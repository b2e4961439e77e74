#ifndef QUORVEL_WIDGETNAMING_H
#define QUORVEL_WIDGETNAMING_H

#include <functional>
#include <string>

// The naming rule of widgets, apart from any tree: at most 32 ASCII letters,
// digits and '_', not beginning with a digit, not empty; and the sequence of
// candidates tried when a widget needs a free name.
namespace WidgetNaming {

constexpr unsigned maxLength = 32;

// Whether name obeys the rule's form (length, characters, first character).
bool wellFormed(const char *name);

// The first candidate that is well formed and not taken: name itself, then
// name followed by "_" and 1, 2, ... A candidate of 32 characters or more is
// replaced by "widget", whose numbered forms continue with the counter where it
// stood. A name whose characters can never be valid (empty, a leading digit,
// a character outside the rule) starts at "widget" at once, so the sequence
// always ends.
std::string freeName(const char *name, const std::function<bool(const std::string &)> &taken);

}  // namespace WidgetNaming

#endif
